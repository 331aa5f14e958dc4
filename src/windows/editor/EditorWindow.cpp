/*
 * Provides the frame that each editor window is built on. The constructor makes the five standard
 * buttons, the progress bar and Label_tr_count, lays out the body, the status row and the button
 * row, registers an editor id with fileRequests, and starts a FileRequestPoll that calls the
 * loadFile() and saveFile() hooks. The subclass must call installEngine() before any button is
 * used, because the handlers use engine_ without testing it. A write runs the busy test,
 * confirmWrite(), prepareWrite() and then the transfer. Closing shuts the engine down and drops
 * this editor's file requests.
 */
#include "windows/editor/EditorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/link/LinkTexts.h"
#include "platform/files/SafeFileWriter.h"
#include "windows/dialogs/FileDialog.h"
#include "windows/editor/TextBox.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/QtText.h"

namespace orvex {

EditorWindow::EditorWindow(AppContext& context, QWidget& mainWindow,
                           const EditorFrameProfile& profile, QWidget* parent)
    : QWidget(parent),
      context_(context),
      state_(context.state),
      Command_read(makeButton("Command_read", profile.buttons.read)),
      Command_Write(makeButton(profile.writeButtonName, profile.buttons.write)),
      Command_open(makeButton("Command_open", profile.buttons.open)),
      Command_save(makeButton("Command_save", profile.buttons.save)),
      Command_close(makeButton("Command_close", profile.buttons.close)),
      ProgressBar1(new QProgressBar(this)),
      Label_tr_count(new QLabel(this)),
      mainWindow_(mainWindow),
      profile_(profile),
      editorId_(context.state.fileRequests.registerEditor()) {
    setObjectName(profile.name);
    // Once closed, the window is deleted as well.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(profile.caption));
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    Label_tr_count->setObjectName("Label_tr_count");
    layOutFrame();

    connect(Command_read, &QPushButton::clicked, this, &EditorWindow::Command_read_Click);
    connect(Command_Write, &QPushButton::clicked, this, &EditorWindow::Command_Write_Click);
    connect(Command_open, &QPushButton::clicked, this, &EditorWindow::Command_open_Click);
    connect(Command_save, &QPushButton::clicked, this, &EditorWindow::Command_save_Click);
    connect(Command_close, &QPushButton::clicked, this, &EditorWindow::Command_close_Click);

    // holdOff stays empty unless the profile asks file requests to wait for transfers; with it,
    // the poll is told when a transfer or retry is pending.
    std::function<bool()> holdOff;
    if (profile.filesWaitForTransfers) holdOff = [this] { return transferOrRetryPending(); };
    poll_ = std::make_unique<FileRequestPoll>(
        context.clock, state_.fileRequests, editorId_, [this] { loadFile(); },
        [this] { saveFile(); }, std::move(holdOff));
}

EditorWindow::~EditorWindow() {
    // The controls go after the editor's own part is gone; nothing they signal may reach it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // This editor's file requests are dropped on destruction as well as in closeEvent().
    state_.fileRequests.dropFor(editorId_);
}

void EditorWindow::installEngine(BlockPlan& plan) {
    // The engine reports progress through this window's TransferView overrides, showProgress() and
    // setTransferLabel().
    engine_ = std::make_unique<TransferEngine>(state_, context_.clock, context_.prompt,
                                               context_.panels, context_.makePort(), plan,
                                               profile_.engine, static_cast<TransferView*>(this));
}

QPushButton* EditorWindow::makeButton(const char* name, const Bilingual& text) {
    auto* button = new QPushButton(caption(text), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QPushButton* EditorWindow::addButton(const char* name, const Bilingual& text) {
    QPushButton* button = makeButton(name, text);
    placeInButtonRow(button);
    return button;
}

// The editor's controls, then the progress bar beside Label_tr_count, then the buttons.
void EditorWindow::layOutFrame() {
    auto* column = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    column->addLayout(body_, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(ProgressBar1, 2);
    status->addWidget(Label_tr_count, 3);
    column->addLayout(status);
    buttonRow_ = new QHBoxLayout;
    column->addLayout(buttonRow_);
    for (QPushButton* button :
         {Command_read, Command_Write, Command_open, Command_save, Command_close})
        placeInButtonRow(button);
}

// Buttons are kept in the order of profile_.buttonRow, and a name not in the row counts as past
// its end. With frm_dtmf's row (read, write, def, save, open, close), the frame's five land as
// read, write, save, open, close. Command_def, at place 2, counts read and write at or before it
// and is inserted at 2.
void EditorWindow::placeInButtonRow(QPushButton* button) {
    const std::vector<std::string_view>& row = profile_.buttonRow;
    const auto placeOf = [&row](const QPushButton* b) {
        const std::string name = b->objectName().toStdString();
        return std::find(row.begin(), row.end(), name) - row.begin();
    };
    const auto place = placeOf(button);
    // Counting places at or before this one puts a new button after any existing button with the
    // same place. rowButtons_ mirrors buttonRow_ exactly, so the same index serves both.
    const auto before = std::count_if(rowButtons_.begin(), rowButtons_.end(),
                                      [&](const QPushButton* b) { return placeOf(b) <= place; });
    rowButtons_.insert(rowButtons_.begin() + before, button);
    buttonRow_->insertWidget(static_cast<int>(before), button);
}

QString EditorWindow::caption(const Bilingual& text) const {
    // Reads Language_Flag at call time; a caption does not change afterwards when the language
    // does.
    return qt(text.pick(context_.state.Language_Flag));
}

void EditorWindow::warn(const Bilingual& title, const Bilingual& text, std::string_view detail) {
    const int language = state_.Language_Flag;
    context_.prompt.warning(title.pick(language), text.pick(language), detail);
}

bool EditorWindow::refuseWhileBusy(const Bilingual& text) {
    if (!engine_->isBusy()) return false;
    warn(profile_.engine.messageTitle, text);
    return true;
}

bool EditorWindow::transferOrRetryPending() const {
    // False before installEngine(), since the poll's holdOff can ask before the engine exists.
    return engine_ && (engine_->isBusy() || engine_->retryPending());
}

void EditorWindow::resetProgress() {
    ProgressBar1->setValue(0);
    Label_tr_count->clear();
    ProgressBar1->hide();
}

void EditorWindow::showProgress(int value) {
    ProgressBar1->setValue(value);
    ProgressBar1->show();
}

void EditorWindow::setTransferLabel(std::string_view text) {
    Label_tr_count->setText(qt(text));
}

void EditorWindow::returnFocus(QWidget* box) {
    // The flag is set only for the duration of setFocus(). Suppose box A fails after the focus
    // moved to B: A takes the focus back, B loses it, and B's check is skipped.
    returningFocus_ = true;
    box->setFocus();
    returningFocus_ = false;
}

void EditorWindow::checkWhenLeft(TextBox* box, std::function<void()> check) {
    connect(box, &TextBox::lostFocus, this, [this, check = std::move(check)] {
        if (!returningFocus_) check();
    });
}

// ---------------------------------------------------------------------------------------
// Buttons

void EditorWindow::Command_read_Click() {
    engine_->startByButton(TransferMode::Read);
}

void EditorWindow::Command_Write_Click() {
    // The order is busy test, confirmWrite(), prepareWrite(), and only then the transfer.
    if (refuseWhileBusy(link_texts::kBusy) || !confirmWrite()) return;
    prepareWrite();
    engine_->startByButton(TransferMode::Write);
}

void EditorWindow::Command_open_Click() {
    if (refuseWhileBusy(link_texts::kBusy)) return;
    if (profile_.openDialog) showFileDialog(*profile_.openDialog);
}

void EditorWindow::Command_save_Click() {
    if (refuseWhileBusy(link_texts::kBusy)) return;
    if (profile_.saveDialog) showFileDialog(*profile_.saveDialog);
}

void EditorWindow::Command_close_Click() {
    if (refuseWhileBusy(profile_.closeRefusal)) return;
    // Marks the close as coming from the button, so closeEvent() does not warn about a transfer
    // the button has already refused.
    closingByButton_ = true;
    closeFileDialogs();
    CloseChildWindow(this);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Closed by its close box or by the main window: a running transfer is only warned
    // about, and the window closes all the same.
    if (!closingByButton_ && engine_->isBusy())
        warn(profile_.engine.messageTitle, link_texts::kBusyCloseOtherwise);
    // Whatever the state, the engine is shut down, file requests are dropped, and the close is
    // accepted.
    engine_->shutDown();
    state_.fileRequests.dropFor(editorId_);
    event->accept();
}

// ---------------------------------------------------------------------------------------
// File dialogs

void EditorWindow::showFileDialog(FileDialogKind kind) {
    // The kind picks the slot: the open dialog's kind uses openDialog_, any other kind uses
    // saveDialog_. Each QPointer goes null once its dialog is destroyed, so a later click builds a
    // new dialog.
    const bool opening = profile_.openDialog == kind;
    QPointer<FileDialog>& dialog = opening ? openDialog_ : saveDialog_;
    if (dialog) {
        // A dialog shown inside a frame window is raised through that frame.
        QWidget* frame = dialog->parentWidget() ? dialog->parentWidget() : dialog.data();
        frame->show();
        frame->raise();
        dialog->activateWindow();
        return;
    }
    dialog = new FileDialog(kind, state_, context_.prompt, editorId_);
    // The dialog becomes a child window when the context provides showChild; otherwise it is shown
    // on its own.
    if (context_.showChild) {
        context_.showChild(dialog);
    } else {
        dialog->show();
    }
}

void EditorWindow::closeFileDialogs() {
    // The window's own dialogs, plus every existing dialog of a kind in closesDialogsOf. Each
    // pointer is tested before closing, because a dialog may already be gone.
    std::vector<QPointer<FileDialog>> closing{openDialog_, saveDialog_};
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* dialog = qobject_cast<FileDialog*>(widget);
        if (dialog && std::find(profile_.closesDialogsOf.begin(), profile_.closesDialogsOf.end(),
                                dialog->kind()) != profile_.closesDialogsOf.end())
            closing.emplace_back(dialog);
    }
    for (const QPointer<FileDialog>& dialog : closing)
        if (dialog) CloseChildWindow(dialog);
}

// ---------------------------------------------------------------------------------------
// Parameter files

void EditorWindow::saveParameterFile(const ParameterFileTexts& texts,
                                     const std::function<std::string()>& format,
                                     const std::function<void()>& written) {
    const int language = state_.Language_Flag;
    // The label is kept so that a failed save can restore it.
    const QString before = Label_tr_count->text();
    if (texts.saveLabels) Label_tr_count->setText(caption(texts.saveLabels->saving));
    const std::string text = format();
    QString error;
    if (!WriteFileSafely(qt(state_.fileRequests.filePath()), QByteArray::fromStdString(text),
                         &error, language)) {
        if (texts.saveLabels) Label_tr_count->setText(before);
        warn(texts.title, texts.saveFailed, utf8(error));
        return;
    }
    // The callback runs before the saved label and message, and only when the file was written.
    if (written) written();
    if (texts.saveLabels) Label_tr_count->setText(caption(texts.saveLabels->saved));
    warn(texts.title, texts.saved);
    if (texts.saveLabels) resetProgress();
}

std::optional<std::string> EditorWindow::readRequestedFile(const ParameterFileTexts& texts) {
    QByteArray bytes;
    QString error;
    // A failed read warns with the error text as detail and yields nothing.
    if (!ReadWholeFile(qt(state_.fileRequests.filePath()), &bytes, &error, state_.Language_Flag)) {
        warn(texts.title, texts.loadFailed, utf8(error));
        return std::nullopt;
    }
    return bytes.toStdString();
}

void EditorWindow::refuseRequestedFile(const ParameterFileTexts& texts, const std::string& why) {
    // why is already in the user's language; the file path goes out as the detail.
    context_.prompt.warning(texts.title.pick(state_.Language_Flag), why,
                            state_.fileRequests.filePath());
}

void EditorWindow::tellFileLoaded(const ParameterFileTexts& texts) {
    warn(texts.title, texts.loaded);
    resetProgress();
}

// ---------------------------------------------------------------------------------------
// Size and place

void EditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show places the window and connects the activation signal.
    if (placed_) return;
    placed_ = true;
    placeWindow();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Form_Activate() runs only when the frame becomes active, not on every state
                    // change.
                    if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) Form_Activate();
                });
    }
}

void EditorWindow::placeWindow() {
    // A 1300×1000 main window with frm_dtmf's divisors of 1.3 and 1.25 gives 1000×800. In a
    // 1200×900 viewport it is placed at (100, 50).
    const QSize size(static_cast<int>(mainWindow_.width() / profile_.widthDivisor),
                     static_cast<int>(mainWindow_.height() / profile_.heightDivisor));
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && frame->mdiArea()) {
        const QSize client = frame->mdiArea()->viewport()->size();
        frame->setGeometry((client.width() - size.width()) / 2,
                           (client.height() - size.height()) / 2, size.width(), size.height());
    } else {
        resize(size);
    }
}

}  // namespace orvex
