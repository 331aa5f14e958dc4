/*
 * Builds the grid's actions once, attaches them to the grid with their keys, and builds a fresh
 * menu from them on every right click, enabling each entry by whether a transfer runs and by what
 * the undo stack allows. Each changing action reads the grid's channels as rows through the
 * history, edits that copy with the core edit functions and hands the result to
 * ChannelHistory::apply, which writes only the differing cells as one undo step. An event filter
 * on the cell editors sends multi-cell pastes and right clicks to the grid. Dialogs are reached
 * through replaceable function members set in the constructor.
 */
#include "windows/channels/ChannelGridTools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "platform/files/SafeFileWriter.h"
#include "windows/channels/ImportPreviewDialog.h"
#include "windows/grid/FlexGrid.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = channel_editing_texts;

namespace {

constexpr int kReportedLines = 20;  // a longer report puts the rest into the details

// One line of a refusal report: the row, then the column's name, the refused text and the reason,
// filled into the caption's placeholders in that order.
QString CellLine(const RefusedCell& cell, int language) {
    return qt(texts::kCellLine.pick(language))
        .arg(cell.row)
        .arg(qt(ChannelColumnName(cell.col, language)), qt(cell.text),
             qt(CellRefusalReason(cell.reason).pick(language)));
}

// Reads the clipboard anew on each call, so menus and key presses see its content at that moment.
CellBlock ClipboardCells() {
    return ParseCellBlock(utf8(QApplication::clipboard()->text()));
}

// False for an empty clipboard and for a single cell, which leaves Ctrl+V to the editor itself.
bool HoldsSeveralCells(const CellBlock& block) {
    return !block.empty() && !IsOneCell(block);
}

// The exported file's name with ".csv" added when its own name (not its folder's) holds no
// dot, the rule of the save dialog's default suffix: "export1" and "a.b/c" gain it, while
// "x." and "plan.txt" keep the suffix the user wrote, even an empty one.
QString WithCsvSuffix(const QString& path) {
    if (QFileInfo(path).fileName().contains('.')) return path;
    return path + ".csv";
}

}  // namespace

// The actions are created in menu order; addGridEntries puts separators after redo, paste, move
// down and set column, so reordering these calls regroups the menu.
ChannelGridTools::ChannelGridTools(ChannelGridHost& host, ChannelHistory& history, int languageFlag,
                                   QObject* parent)
    : QObject(parent), host_(host), history_(history), captionLanguage_(languageFlag) {
    // undo_ and redo_ are kept so that menus can enable them from the stack's canUndo and canRedo.
    undo_ = addAction("Action_undo", texts::kUndo, {QKeySequence::Undo}, &ChannelGridTools::undo);
    redo_ = addAction(
        "Action_redo", texts::kRedo,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        &ChannelGridTools::redo);
    addAction("Action_cut", texts::kCut, {QKeySequence::Cut}, &ChannelGridTools::cut);
    addAction("Action_copy", texts::kCopy, {QKeySequence::Copy}, &ChannelGridTools::copy);
    addAction("Action_paste", texts::kPaste, {QKeySequence::Paste}, &ChannelGridTools::paste);
    addAction("Action_insert_channel", texts::kInsertChannel,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus)}, &ChannelGridTools::insertChannel);
    addAction("Action_delete_channels", texts::kDeleteChannels,
              {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ChannelGridTools::deleteChannels);
    addAction("Action_move_up", texts::kMoveUp, {QKeySequence(Qt::ALT | Qt::Key_Up)},
              &ChannelGridTools::moveUp);
    addAction("Action_move_down", texts::kMoveDown, {QKeySequence(Qt::ALT | Qt::Key_Down)},
              &ChannelGridTools::moveDown);
    addAction("Action_set_column", texts::kSetColumn, {}, &ChannelGridTools::setColumn);
    addAction("Action_import_csv", texts::kImportCsv, {}, &ChannelGridTools::importCsv);
    addAction("Action_export_csv", texts::kExportCsv, {}, &ChannelGridTools::exportCsv);

    // The default dialogs are parented to the grid so they open over it; a test may assign its own
    // functions afterwards.
    askCsvFile = [this](bool save) {
        QFileDialog dialog(&host_.channelGrid(), QString(), QString(),
                           qt(texts::kCsvFilter.pick(captionLanguage_)));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // So that the question whether to replace a file names the file that is written.
        if (save) dialog.setDefaultSuffix("csv");
        // With no file selected, value(0) gives an empty string, which callers read as a cancel.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // A column with items gets a non-editable choice preselecting the first item, one without gets
    // free text; an accepted empty text is still a value, only a cancel gives nothing.
    askColumnValue = [this](int col, const QStringList& items) -> std::optional<QString> {
        QWidget* parent = &host_.channelGrid();
        const QString title = qt(ChannelColumnName(col, captionLanguage_));
        const QString label = qt(texts::kSetColumnLabel.pick(captionLanguage_));
        bool ok = false;
        const QString value =
            items.isEmpty()
                ? QInputDialog::getText(parent, title, label, QLineEdit::Normal, {}, &ok)
                : QInputDialog::getItem(parent, title, label, items, 0, false, &ok);
        if (!ok) return std::nullopt;
        return value;
    };
    confirmImport = [this](const ChannelImportPreview& preview) {
        ImportPreviewDialog dialog(preview, captionLanguage_, host_.sharedState().Language_Flag,
                                   &host_.channelGrid());
        return dialog.exec() == QDialog::Accepted;
    };
}

// The action is owned by the grid, listed in actions_ for the menus, and its triggered signal runs
// `handler` on this object.
QAction* ChannelGridTools::addAction(const char* name, const Bilingual& caption,
                                     const QList<QKeySequence>& keys,
                                     void (ChannelGridTools::*handler)()) {
    FlexGrid& grid = host_.channelGrid();
    auto* action = new QAction(qt(caption.pick(captionLanguage_)), &grid);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The keys work while the grid or an editor laid over it has the focus; a text box's own
    // editing keys win over them.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid.addAction(action);
    connect(action, &QAction::triggered, this, handler);
    actions_ << action;
    return action;
}

// A new menu on each call, owned by `parent`; the caller shows it and disposes of it.
QMenu* ChannelGridTools::contextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("Menu_channel_grid");
    addGridEntries(*menu, false);
    return menu;
}

QMenu* ChannelGridTools::editorMenu(QWidget* parent, QLineEdit* textBox) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("Menu_channel_grid");
    if (textBox != nullptr) {
        addTextEntries(*menu, *textBox);
        menu->addSeparator();
    }
    addGridEntries(*menu, true);
    return menu;
}

// Entries are rebuilt on each call so their enabled state reflects the moment. Each entry triggers
// its action, so keys and menu run the same handler, except Paste over an editor.
void ChannelGridTools::addGridEntries(QMenu& menu, bool overEditor) {
    const bool idle = !host_.transferRunning();
    for (QAction* action : actions_) {
        const QString name = action->objectName();
        const bool clipboardEntry =
            name == "Action_cut" || name == "Action_copy" || name == "Action_paste";
        auto* entry = menu.addAction(action->text());
        entry->setObjectName(name);
        // In an editor these keys are the editor's own (but for a block of cells pasted).
        if (!(overEditor && clipboardEntry)) entry->setShortcuts(action->shortcuts());
        // Copy and Export only read the grid, so they stay enabled while a transfer runs.
        bool enabled = idle || name == "Action_copy" || name == "Action_export_csv";
        if (action == undo_) enabled = idle && history_.stack().canUndo();
        if (action == redo_) enabled = idle && history_.stack().canRedo();
        entry->setEnabled(enabled);
        if (overEditor && name == "Action_paste") {
            connect(entry, &QAction::triggered, this, &ChannelGridTools::pasteOverEditor);
        } else {
            connect(entry, &QAction::triggered, action, &QAction::trigger);
        }
        // The separators close the groups undo and redo, clipboard, channel insert, delete and
        // move, and set column, leaving the CSV entries last.
        if (name == "Action_redo" || name == "Action_paste" || name == "Action_move_down" ||
            name == "Action_set_column")
            menu.addSeparator();
    }
}

// Entries that act on the text box's own text; each is connected with the box as context object,
// so the connection ends if the box is destroyed.
void ChannelGridTools::addTextEntries(QMenu& menu, QLineEdit& textBox) {
    const auto add = [&](const char* name, const Bilingual& caption, QKeySequence::StandardKey key,
                         bool enabled, const std::function<void()>& edit) {
        auto* entry = menu.addAction(qt(caption.pick(captionLanguage_)));
        entry->setObjectName(name);
        entry->setShortcut(key);
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, &textBox, edit);
    };
    // Cutting or copying text needs a selection in the box.
    const bool selected = textBox.hasSelectedText();
    add("Action_cut_text", texts::kCutText, QKeySequence::Cut, selected,
        [&textBox] { textBox.cut(); });
    add("Action_copy_text", texts::kCopyText, QKeySequence::Copy, selected,
        [&textBox] { textBox.copy(); });
    // A block of several cells in one text box is never a frequency; the grid's Paste takes it.
    add("Action_paste_text", texts::kPasteText, QKeySequence::Paste, IsOneCell(ClipboardCells()),
        [&textBox] { textBox.paste(); });
}

// The filter also goes on the combo box's line edit, where key presses and right clicks arrive
// while an editable drop-down has the focus; textBox_ is kept so the filter can tell the text box
// apart.
void ChannelGridTools::serveCellEditors(QLineEdit* textBox, QComboBox* dropDown) {
    textBox_ = textBox;
    for (QObject* editor : {static_cast<QObject*>(textBox), static_cast<QObject*>(dropDown),
                            static_cast<QObject*>(dropDown->lineEdit())})
        editor->installEventFilter(this);
}

// Ctrl+V with several cells on the clipboard is consumed here and never reaches the editor; with
// one cell or none it falls through to the editor's own paste.
bool ChannelGridTools::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        HoldsSeveralCells(ClipboardCells())) {
        pasteOverEditor();
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // Only the text box gets the text entries; the drop-down and its line edit get the grid
        // entries alone.
        QMenu* menu = editorMenu(&host_.channelGrid(), watched == textBox_ ? textBox_ : nullptr);
        // popup() returns at once and nothing else holds the menu, so it deletes itself once
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Clamps the selection to channel cells: rows and columns start at 1, as the history reads them,
// and columns end at kLastChannelColumn. A selection from row 0, column 0 to row 5 beyond the last
// channel column becomes rows 1 to 5, columns 1 to kLastChannelColumn.
CellArea ChannelGridTools::selection() const {
    const QRect area = host_.channelGrid().selectedArea();
    return {std::max(area.top(), 1), std::max(area.left(), 1), area.bottom(),
            std::min(area.right(), kLastChannelColumn)};
}

// Committing the editor first makes its pending text part of the grid before the rows are read.
bool ChannelGridTools::readyToChange() {
    if (host_.transferRunning()) return false;
    host_.finishEditing();
    return true;
}

void ChannelGridTools::undo() {
    if (!readyToChange()) return;
    history_.stack().undo();
}

void ChannelGridTools::redo() {
    if (!readyToChange()) return;
    history_.stack().redo();
}

// Needs no readiness check: it commits the open editor and only reads the grid.
void ChannelGridTools::copy() {
    host_.finishEditing();
    const std::string text = FormatCellBlock(history_.channelRows(), selection());
    QApplication::clipboard()->setText(qt(text));
}

// cut() checks readiness itself, since copy() alone would run during a transfer.
void ChannelGridTools::cut() {
    if (!readyToChange()) return;
    copy();
    // Emptying each cell as deleting its text would: a receive frequency empties its channel.
    pasteText("\n", texts::kCut);
}

void ChannelGridTools::paste() {
    if (!readyToChange()) return;
    pasteText(utf8(QApplication::clipboard()->text()), texts::kPaste);
}

// abandonEditing runs first, so the finishEditing inside paste() finds no editor to commit and the
// half-typed text is dropped.
void ChannelGridTools::pasteOverEditor() {
    if (host_.transferRunning()) return;
    host_.abandonEditing();
    paste();
}

// An empty block records no step. Otherwise the block goes into a copy of the rows within the band
// limits, the copy is applied as one step even when some cells were refused, and the refusals are
// reported after the grid changed.
void ChannelGridTools::pasteText(const std::string& text, const Bilingual& stepName) {
    const CellBlock block = ParseCellBlock(text);
    if (block.empty()) return;
    const SharedState& state = host_.sharedState();
    ChannelRows rows = history_.channelRows();
    const auto refused = PasteCellBlock(rows, selection(), block, state.Band_Low, state.Band_High);
    history_.apply(stepName, rows);
    reportRefused(refused);
}

// The report uses the language of the moment, not the fixed caption language.
void ChannelGridTools::reportRefused(const std::vector<RefusedCell>& refused) {
    if (refused.empty()) return;
    const int language = host_.sharedState().Language_Flag;
    QStringList lines;
    for (const RefusedCell& cell : refused)
        lines << CellLine(cell, language);
    QString text = qt(texts::kPasteRefused.pick(language));
    // With 25 refused cells the report lists the first 20 lines and then "..."; with 20 or fewer
    // it ends at the last line.
    for (int i = 0; i < std::min<int>(kReportedLines, lines.size()); ++i)
        text += "\n" + lines[i];
    if (lines.size() > kReportedLines) text += "\n...";
    host_.warnUser(utf8(text));
}

// The empty channel goes in at the top row of the selection.
void ChannelGridTools::insertChannel() {
    if (!readyToChange()) return;
    ChannelRows rows = history_.channelRows();
    InsertEmptyChannel(rows, selection().top);
    history_.apply(texts::kInsertChannel, rows);
}

void ChannelGridTools::deleteChannels() {
    if (!readyToChange()) return;
    const CellArea area = selection();
    ChannelRows rows = history_.channelRows();
    DeleteChannels(rows, area.top, area.bottom);
    history_.apply(texts::kDeleteChannels, rows);
}

// Returns false with nothing changed when a transfer runs or MoveChannels refuses the move; the
// selection then stays put.
bool ChannelGridTools::moveSelection(int delta) {
    if (!readyToChange()) return false;
    const CellArea area = selection();
    ChannelRows rows = history_.channelRows();
    if (!MoveChannels(rows, area.top, area.bottom, delta)) return false;
    history_.apply(delta < 0 ? texts::kMoveUp : texts::kMoveDown, rows);
    // The selection travels with the channels.
    FlexGrid& grid = host_.channelGrid();
    // The current cell and the selected area both shift by delta rows: moving rows 4 to 6 up
    // selects rows 3 to 5.
    const QRect moved = grid.selectedArea().translated(0, delta);
    grid.setCurrentCell(grid.row() + delta, grid.col());
    grid.selectArea(moved);
    return true;
}

void ChannelGridTools::moveUp() {
    moveSelection(-1);
}

void ChannelGridTools::moveDown() {
    moveSelection(1);
}

// One value goes into the current column of every selected row, however many columns the selection
// spans, through the same paste checks, so a value the band limits reject is refused and reported.
void ChannelGridTools::setColumn() {
    if (!readyToChange()) return;
    const CellArea area = selection();
    const int col = host_.channelGrid().col();
    QStringList items;
    for (const auto& item : ChannelColumnItems(col))
        items << qt(item);
    const auto value = askColumnValue(col, items);
    if (!value) return;
    ChannelRows rows = history_.channelRows();
    const SharedState& state = host_.sharedState();
    const auto refused = PasteCellBlock(rows, {area.top, col, area.bottom, col}, {{utf8(*value)}},
                                        state.Band_Low, state.Band_High);
    history_.apply(texts::kSetColumn, rows);
    reportRefused(refused);
}

// importCsvFile checks readiness again because it can also be called directly.
void ChannelGridTools::importCsv() {
    if (!readyToChange()) return;
    const QString path = askCsvFile(false);
    if (!path.isEmpty()) importCsvFile(path);
}

// Reads the whole file, previews it against the current channel count and band, and stops with a
// warning on a read error or a preview failure. Nothing changes until the user confirms; then
// every previewed channel lands in one step.
void ChannelGridTools::importCsvFile(const QString& path) {
    if (!readyToChange()) return;
    const int language = host_.sharedState().Language_Flag;
    const QString failed = qt(texts::kImportFailed.pick(language));
    QByteArray bytes;
    QString error;
    if (!ReadWholeFile(path, &bytes, &error, language)) {
        host_.warnUser(utf8(failed + "\n" + error));
        return;
    }
    const SharedState& state = host_.sharedState();
    ChannelRows rows = history_.channelRows();
    const ChannelImportPreview preview = PreviewChannelCsv(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        {static_cast<int>(rows.size()), state.Band_Low, state.Band_High});
    if (preview.failure) {
        QString why = qt(preview.failure->pick(language));
        // Only a failure tied to a line has a %1 for its number.
        if (why.contains("%1")) why = why.arg(preview.failureLine);
        host_.warnUser(utf8(failed + "\n" + why));
        return;
    }
    if (!confirmImport(preview)) return;
    for (const ImportedChannel& imported : preview.channels) {
        // imported.channel counts from 1, so channel 3 lands in rows[2]; column 0 keeps its grid
        // content, only cells 1 onward take the file's values.
        ChannelRow& row = rows[static_cast<std::size_t>(imported.channel - 1)];
        for (std::size_t col = 1; col < kChannelRowCells; ++col)
            row[col] = imported.row[col];
    }
    history_.apply(texts::kStepImport, rows);
}

// Export only reads the grid, so it commits the editor but runs even during a transfer.
void ChannelGridTools::exportCsv() {
    host_.finishEditing();
    const QString path = askCsvFile(true);
    // The suffix rule applies to whatever path askCsvFile returns, from the dialog or a test.
    if (!path.isEmpty()) exportCsvFile(WithCsvSuffix(path));
}

void ChannelGridTools::exportCsvFile(const QString& path) {
    const int language = host_.sharedState().Language_Flag;
    const std::string text = ExportChannelCsv(history_.channelRows());
    QString error;
    if (!WriteFileSafely(path, QByteArray::fromStdString(text), &error, language)) {
        host_.warnUser(utf8(qt(texts::kExportFailed.pick(language)) + "\n" + error));
        return;
    }
    // Success is reported through warnUser as well, in the same warning box as a failure.
    host_.warnUser(std::string(texts::kExported.pick(language)));
}

}  // namespace orvex
