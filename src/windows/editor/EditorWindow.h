#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/dialogs/FileNameRule.h"
#include "core/link/FileRequestPoll.h"
#include "core/link/TransferEngine.h"
#include "windows/shell/AppContext.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace orvex {

class FileDialog;
class TextBox;

// What sets one editor window's frame apart from the others.
struct EditorFrameProfile {
    struct ButtonCaptions {
        Bilingual read;
        Bilingual write;
        Bilingual open;
        Bilingual save;
        Bilingual close;
    };

    // The window's objectName.
    const char* name;
    Bilingual caption;
    // "Command_Write" in most editors.
    const char* writeButtonName;
    // The window is the main window's size divided by these, centred in its client area.
    double widthDivisor;
    double heightDivisor;
    ButtonCaptions buttons;
    // The button row from left to right, by the buttons' names: the frame's five and the
    // editor's own (made with addButton()).
    std::vector<std::string_view> buttonRow;
    // Its message title is also the busy refusals' title.
    EngineSettings engine;
    // What the Close button says while a transfer runs.
    Bilingual closeRefusal;
    // The dialogs that Open and Save show; without one the button only refuses while busy.
    std::optional<FileDialogKind> openDialog;
    std::optional<FileDialogKind> saveDialog;
    // Dialogs of these kinds that the Close button also closes, whichever editor showed them.
    std::vector<FileDialogKind> closesDialogsOf = {};
    // A file request confirmed while a transfer runs waits until the transfer has ended.
    bool filesWaitForTransfers = false;
};

// What an editor's parameter file says to the user, in the editor's own texts.
struct ParameterFileTexts {
    // Label_tr_count while a file is saved and once it is.
    struct SaveLabels {
        Bilingual saving;
        Bilingual saved;
    };

    Bilingual title;
    Bilingual saved;
    Bilingual saveFailed;
    Bilingual loaded;
    Bilingual loadFailed;
    // With them, Label_tr_count follows the save and the status row is reset after it;
    // without them the status row stays as it was.
    std::optional<SaveLabels> saveLabels = std::nullopt;
};

// The frame every editor window stands on: its transfer engine with the progress bar and
// Label_tr_count as the engine's view, the status row and the button row below the editor's
// controls, the Read, Write, Open, Save and Close buttons with their busy refusals, the Close
// rules, the file dialogs and the Timer4 file poll, loading and saving parameter files, and
// the window's size and place. An editor adds its controls, its texts, its plan and its
// codec: it builds its plan, calls installEngine(), lays out its controls in bodyLayout(),
// and overrides the hooks it needs.
//
// Captions are fixed when the window is built, from the language of that moment; messages
// follow the language at the moment they appear.
class EditorWindow : public QWidget, private TransferView {
    Q_OBJECT

  public:
    ~EditorWindow() override;

    [[nodiscard]] const TransferEngine& engine() const { return *engine_; }
    [[nodiscard]] int editorId() const { return editorId_; }

    void Command_read_Click();
    void Command_Write_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();

  protected:
    // `mainWindow` is the frame the editor is sized against.
    EditorWindow(AppContext& context, QWidget& mainWindow, const EditorFrameProfile& profile,
                 QWidget* parent);

    // The engine that moves the editor's plan; called once, by the editor's constructor.
    void installEngine(BlockPlan& plan);

    // A further button of the editor, captioned in the language of the moment, in its place
    // in the button row.
    QPushButton* addButton(const char* name, const Bilingual& caption);
    // Where the editor lays out its controls: above the status row and the button row, taking
    // the height they leave.
    [[nodiscard]] QVBoxLayout& bodyLayout() const { return *body_; }
    // A text in the language of the moment, for captions.
    [[nodiscard]] QString caption(const Bilingual& text) const;

    // A warning box in the language of the moment.
    void warn(const Bilingual& title, const Bilingual& text, std::string_view detail = {});
    // While a transfer runs: `text` with the engine's message title, and true.
    bool refuseWhileBusy(const Bilingual& text);
    // Progress bar at 0 and hidden, label empty.
    void resetProgress();
    void closeFileDialogs();

    // Gives the focus back to `box` after a failed check. The box that was about to take
    // the focus loses it again on the way; its check (see checkWhenLeft()) does not run
    // meanwhile.
    void returnFocus(QWidget* box);
    // Runs `check` whenever `box` loses the focus to another control of the window, except
    // while returnFocus() gives the focus back to a box.
    void checkWhenLeft(TextBox* box, std::function<void()> check);

    // Saves the requested file: `format` gives its text, written safely, so that a file that
    // cannot be written stays as it was; then `written` runs and the user is told.
    void saveParameterFile(const ParameterFileTexts& texts,
                           const std::function<std::string()>& format,
                           const std::function<void()>& written = {});
    // Loads the requested file: `parse` reads its text; a file that cannot be read or parsed
    // changes nothing and the user is told why; otherwise `apply` shows what it holds.
    template <typename Value, typename Fault>
    void loadParameterFile(const ParameterFileTexts& texts,
                           std::variant<Value, Fault> (*parse)(std::string_view),
                           std::string (*faultText)(const Fault&, int),
                           const std::type_identity_t<std::function<void(const Value&)>>& apply);

    // Hooks.
    // Write, after the busy test: false when the write is not to start (nothing sent).
    virtual bool confirmWrite() { return true; }
    // Write, once confirmed, before the transfer.
    virtual void prepareWrite() {}
    // The load request of this editor's open dialog.
    virtual void loadFile() {}
    // The save request of this editor's save dialog.
    virtual void saveFile() {}
    // The window became the active child window.
    virtual void Form_Activate() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    AppContext& context_;
    SharedState& state_;

    QPushButton* Command_read;
    QPushButton* Command_Write;
    QPushButton* Command_open;
    QPushButton* Command_save;
    QPushButton* Command_close;
    QProgressBar* ProgressBar1;
    QLabel* Label_tr_count;

  private:
    void showProgress(int value) override;
    void setTransferLabel(std::string_view text) override;
    // A transfer runs, or waits to be tried again (engine().isBusy() is the first only).
    [[nodiscard]] bool transferOrRetryPending() const;
    QPushButton* makeButton(const char* name, const Bilingual& caption);
    void placeInButtonRow(QPushButton* button);
    void layOutFrame();
    // The requested file's text, or nothing when it cannot be read (the user is told).
    [[nodiscard]] std::optional<std::string> readRequestedFile(const ParameterFileTexts& texts);
    void refuseRequestedFile(const ParameterFileTexts& texts, const std::string& why);
    void tellFileLoaded(const ParameterFileTexts& texts);
    void showFileDialog(FileDialogKind kind);
    void placeWindow();

    QWidget& mainWindow_;
    const EditorFrameProfile& profile_;
    QVBoxLayout* body_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
    std::vector<QPushButton*> rowButtons_;
    int editorId_;
    std::unique_ptr<TransferEngine> engine_;
    std::unique_ptr<FileRequestPoll> poll_;
    QPointer<FileDialog> openDialog_;
    QPointer<FileDialog> saveDialog_;
    bool placed_ = false;
    bool closingByButton_ = false;
    bool returningFocus_ = false;
};

template <typename Value, typename Fault>
void EditorWindow::loadParameterFile(
    const ParameterFileTexts& texts, std::variant<Value, Fault> (*parse)(std::string_view),
    std::string (*faultText)(const Fault&, int),
    const std::type_identity_t<std::function<void(const Value&)>>& apply) {
    const std::optional<std::string> text = readRequestedFile(texts);
    if (!text) return;
    const std::variant<Value, Fault> parsed = parse(*text);
    if (const Fault* fault = std::get_if<Fault>(&parsed)) {
        refuseRequestedFile(texts, faultText(*fault, state_.Language_Flag));
        return;
    }
    apply(std::get<Value>(parsed));
    tellFileLoaded(texts);
}

}  // namespace orvex
