#pragma once

#include "core/channels/ChannelPlan.h"
#include "core/channels/ChannelRecord.h"
#include "windows/channels/ChannelGridHost.h"
#include "windows/channels/ChannelHistory.h"
#include "windows/editor/EditorWindow.h"

class QLabel;

namespace orvex {

class CellEditing;
class ChannelGridTools;
struct ChannelFileContents;
class FlexGrid;
struct CellCommit;
enum class CellCommitKey;
class OverlayDropDown;
class OverlayTextBox;

// The channel editor: one grid row per channel, edited through a text box (frequencies) or
// a drop-down (everything else) laid over the cell, read from and written to the radio,
// saved to and loaded from ".chann" files. Every change of the channels can be undone; the
// grid's context menu and keys add clipboard, row and CSV tools (ChannelGridTools).
class frm_chann : public EditorWindow, private ChannelGridAccess, private ChannelGridHost {
    Q_OBJECT

  public:
    // `mainWindow` is the frame the editor is sized against.
    frm_chann(AppContext& context, QWidget& mainWindow, QWidget* parent = nullptr);

    [[nodiscard]] FlexGrid* grid() const { return MSF_Chann; }
    [[nodiscard]] ChannelGridTools& tools() const { return *tools_; }
    [[nodiscard]] QUndoStack& history() { return history_.stack(); }

    void Command_clear_Click();

    // The window's activation: the grid follows the channel count.
    void Form_Activate() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Grid and cell editors.
    void declareColumns();
    [[nodiscard]] CellCommit commitCell(int row, int col, const QString& text, CellCommitKey key);
    void MSF_Chann_LostFocus();
    // The channel numbers select whole channels for the row tools.
    void MSF_Chann_RowHeadingPress();
    void MSF_Chann_RowHeadingDrag();
    void selectChannels(int anchor, int other);

    void emptyRow(int row);
    [[nodiscard]] QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    [[nodiscard]] int lastRow() const;
    void warn(const Bilingual& text);

    // Transfers and files.
    [[nodiscard]] ChannelRow gridRow(int n) const;
    [[nodiscard]] ChannelRecord encodeGridRow(int n) const;
    void decodeIntoRow(int n, const ChannelRecord& record, DecodeStyle style);
    void encodeRow(int n) override;
    void decodeRow(int n, const std::array<std::uint8_t, 16>& record) override;
    void decodeBegins() override;
    void decodeEnds() override;
    void loadFile() override;
    void showFile(const ChannelFileContents& contents);
    void saveFile() override;
    // Asks before channels outside the radio's band are written.
    bool confirmWrite() override;

    void setGridCaptions();
    void showContextMenu(const QPoint& position);

    // ChannelGridHost
    FlexGrid& channelGrid() override { return *MSF_Chann; }
    SharedState& sharedState() override { return state_; }
    void encodeChannel(int n) override { encodeRow(n); }
    void followChannelCount() override { Form_Activate(); }
    void finishEditing() override;
    void abandonEditing() override;
    [[nodiscard]] bool transferRunning() const override;
    void warnUser(const std::string& text) override;

    FlexGrid* MSF_Chann;
    OverlayTextBox* Text_Edit;
    OverlayDropDown* Combo_edit;
    QPushButton* Command_clear;
    QLabel* Label_chann;

    ChannelPlan plan_;
    ChannelHistory history_;
    ChannelGridTools* tools_;
    CellEditing* editing_ = nullptr;
    // The channel whose number the held mouse button pressed; 0 when none.
    int channelAnchor_ = 0;
};

}  // namespace orvex
