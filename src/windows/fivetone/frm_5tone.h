#pragma once

#include <array>

#include "core/fivetone/FiveToneImage.h"
#include "core/fivetone/FiveTonePlan.h"
#include "windows/editor/EditorWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabBar;

namespace orvex {

class CellEditing;
class FlexGrid;
struct CellCommit;
class ListBox;
class OverlayDropDown;
class OverlayTextBox;

// The five-tone editor: the settings of the fifteen standards with the digit frequencies of
// one of them, fifteen encode codes with their timings, and fifteen decode codes with their
// functions, actions and reset time, on three tabs; read from and written to the radio. The
// reply settings are kept in hidden controls: a read sets them, a write sends them.
class frm_5tone : public EditorWindow {
    Q_OBJECT

  public:
    // `mainWindow` is the frame the editor is sized against.
    frm_5tone(AppContext& context, QWidget& mainWindow, QWidget* parent = nullptr);

    void Command_def_Click();

    // What the controls hold, and showing settings in them (the decode actions included).
    [[nodiscard]] FiveToneSettings settings() const;
    void showSettings(const FiveToneSettings& settings);

    // The action check boxes show the actions of decode code `code` (0 to 14).
    void ShowDecodeActions(int code);
    // The action check boxes into the actions of the selected decode code; runs on every click
    // of one of them.
    void StoreDecodeActions();
    [[nodiscard]] int selectedDecodeCode() const { return SelectedDecodeCode; }

  private:
    void buildControls();
    void buildStandardFrame();
    void buildEncodeFrame();
    void buildDecodeFrame();
    void layOutControls();

    // The lists filled and the defaults shown (SetFiveToneDefaults); the decode code 1 selected.
    void showDefaults();
    void TabStrip1_Click(int index);
    void selectDecodeCode(int code);
    void showFrequencies();

    void declareColumns();
    // A code's commit rule: stored, the cell kept, or refused with `lengthMessage`.
    [[nodiscard]] static CellCommit commitCode(const FlexGrid& grid, int row, int col,
                                               const QString& text, const Bilingual& lengthMessage);
    [[nodiscard]] static CellCommit emptyRowWithout(FlexGrid& grid, int row, int col,
                                                    CellCommit commit, int first, int last);
    void MSF_Encode_DblClick();
    void MSF_Decode_DblClick();
    // The code box's checks after every change of its text.
    void codeTextChanged(const QLineEdit* box, const Bilingual& lengthMessage);
    void hideCellEditors();

    void prepareWrite() override;

    QTabBar* TabStrip1;
    QGroupBox* Frame_std;
    QGroupBox* Frame_encode;
    QGroupBox* Frame_decode;
    QGroupBox* Frame_Dec_xx;

    FlexGrid* MSF_Chann;
    OverlayDropDown* Combo_edit;
    ListBox* Combo_stxh;
    std::array<QLabel*, kFiveToneDigits> Label_freq{};
    std::array<QLabel*, kFiveToneDigits> Label_code{};

    FlexGrid* MSF_Encode;
    OverlayTextBox* Text_Encode;
    OverlayDropDown* Combo_Encode;
    std::array<ListBox*, 4> encodeTimings_{};

    FlexGrid* MSF_Decode;
    OverlayTextBox* Text_Decode;
    OverlayDropDown* Combo_Decode;
    std::array<QCheckBox*, kCodeFrames> Check_Disp{};
    std::array<QCheckBox*, kCodeFrames> Check_Led{};
    std::array<QCheckBox*, kCodeFrames> Check_Kz{};
    std::array<QCheckBox*, kCodeFrames> Check_Ts{};
    std::array<std::array<QCheckBox*, kCodeFrames>, kCodeDigits> Check_zh{};
    ListBox* Combo_Dec_Res_Time;

    QCheckBox* Check_Dec_back;
    QCheckBox* Check_Dec_Bcl;
    ListBox* Combo_Dec_Back_Time;

    QPushButton* Command_def;

    CellEditing* standardsEditing_ = nullptr;
    CellEditing* encodeEditing_ = nullptr;
    CellEditing* decodeEditing_ = nullptr;
    std::array<DecodeActionValues, kFiveToneCodes> DecodeActions{};
    int SelectedDecodeCode = 0;  // 0 to 14, the decode code whose actions the boxes show
    bool showingActions_ = false;

    FiveTonePlan plan_;
};

}  // namespace orvex
