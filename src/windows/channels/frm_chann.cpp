/*
 * Edits the radio's channel list in a grid that has one row per channel, with row 0 as the heading
 * and column 0 as the channel number. Frequency cells are edited in an overlay text box and the
 * other cells in an overlay drop-down, both driven by CellEditing. Each commit goes through the
 * channel cell rules, which may also change other cells of the same row. Rows are encoded into the
 * shared write image when the grid loses focus, on request and when saving. Records from a read or
 * a file are decoded back into rows. Commits, reads, loads and clears are each bracketed as one
 * ChannelHistory step so they can be undone.
 */
#include "windows/channels/frm_chann.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/channels/ChannelBandCheck.h"
#include "core/channels/ChannelCellCheck.h"
#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "core/channels/ChannelFile.h"
#include "core/channels/ChannelTexts.h"
#include "core/channels/FrequencyEntry.h"
#include "core/codec/Frequency.h"
#include "core/link/LinkTexts.h"
#include "windows/channels/ChannelGridTools.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = channel_texts;
namespace steps = channel_editing_texts;

namespace {

// Frame settings handed to EditorWindow: the caption, button texts and object names, the divisors
// used to size the window against the main window, the channel plan's settings as the engine, and
// the file dialogs for Open and Save.
const EditorFrameProfile kProfile{
    .name = "frm_chann",
    .caption = texts::kCaption,
    .writeButtonName = "Command_Write",
    .widthDivisor = 1.37,
    .heightDivisor = 1.5,
    .buttons = {texts::kRead, texts::kWrite, texts::kOpen, texts::kSave, texts::kClose},
    .buttonRow = {"Command_read", "Command_Write", "Command_open", "Command_save", "Command_clear",
                  "Command_close"},
    .engine = ChannelPlan::Settings(),
    .closeRefusal = link_texts::kBusyClose,
    .openDialog = FileDialogKind::OpenChann,
    .saveDialog = FileDialogKind::SaveChann,
};

// Texts the shared parameter-file helpers show when a channel file is saved or loaded, and when
// either fails.
const ParameterFileTexts kChannelFileTexts{
    .title = texts::kTitle,
    .saved = texts::kSaved,
    .saveFailed = texts::kSaveFailed,
    .loaded = texts::kLoaded,
    .loadFailed = texts::kLoadFailed,
    .saveLabels = ParameterFileTexts::SaveLabels{texts::kSaving, texts::kSavedLabel},
};

}  // namespace

// history_ is declared before tools_, so it is already constructed when ChannelGridTools receives
// it. Cell editors are declared before the tools serve them, because declareColumns creates
// editing_.
frm_chann::frm_chann(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      MSF_Chann(new FlexGrid(this)),
      Text_Edit(new OverlayTextBox(MSF_Chann)),
      Combo_edit(new OverlayDropDown(MSF_Chann)),
      Command_clear(addButton("Command_clear", texts::kClear)),
      Label_chann(new QLabel(this)),
      plan_(context.state, *this),
      history_(*this),
      tools_(new ChannelGridTools(*this, history_, context.state.Language_Flag, this)) {
    MSF_Chann->setObjectName("MSF_Chann");
    Text_Edit->setObjectName("Text_Edit");
    Combo_edit->setObjectName("Combo_edit");
    Label_chann->setObjectName("Label_chann");

    bodyLayout().addWidget(MSF_Chann, 1, Qt::AlignHCenter);
    bodyLayout().addWidget(Label_chann);

    connect(Command_clear, &QPushButton::clicked, this, &frm_chann::Command_clear_Click);
    declareColumns();
    connect(MSF_Chann, &FlexGrid::lostFocus, this, &frm_chann::MSF_Chann_LostFocus);
    connect(MSF_Chann, &FlexGrid::rowHeadingPressed, this, &frm_chann::MSF_Chann_RowHeadingPress);
    connect(MSF_Chann, &FlexGrid::rowHeadingDragged, this, &frm_chann::MSF_Chann_RowHeadingDrag);
    MSF_Chann->setRangeSelection(true);
    MSF_Chann->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MSF_Chann->view(), &QWidget::customContextMenuRequested, this,
            &frm_chann::showContextMenu);
    tools_->serveCellEditors(Text_Edit, Combo_edit);

    installEngine(plan_);

    // Form_Load
    setGridCaptions();
    resetProgress();
    state_.channels.clearReplies();
    // Form_Activate sizes the grid to the channel count before the loop below, so the loop blanks
    // every channel row.
    Form_Activate();
    for (int row = 1; row < MSF_Chann->rows(); ++row)
        emptyRow(row);
}

void frm_chann::setGridCaptions() {
    MSF_Chann->setFormatString(caption(texts::kHeader));
    // Each column as wide as its heading or its widest content, whichever is more, so that
    // all twelve fit a window on a 1366-pixel screen.
    const QFontMetrics metrics(MSF_Chann->font());
    // The padding is the width of two digits, added to every column.
    const int padding = metrics.horizontalAdvance("00");
    const int frequencyWidth = metrics.horizontalAdvance("000.00000");
    const int toneWidth = metrics.horizontalAdvance("D000N");
    for (int col = 0; col < kChannelColumns; ++col) {
        int width = metrics.horizontalAdvance(MSF_Chann->textMatrix(0, col).trimmed());
        // Columns 1 and 2 are at least as wide as the sample frequency text, and columns 3 and 4
        // at least as wide as the sample tone text.
        if (col == 1 || col == 2) width = std::max(width, frequencyWidth);
        if (col == 3 || col == 4) width = std::max(width, toneWidth);
        MSF_Chann->setColWidth(col, width + padding);
    }
    // Rows are the font's height plus 8 pixels.
    MSF_Chann->view()->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
}

void frm_chann::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid follows the window's width, for example 1030 pixels of contents gives a grid 1000
    // pixels wide.
    MSF_Chann->setFixedWidth(static_cast<int>(contentsRect().width() / 1.03));
}

void frm_chann::Form_Activate() {
    // A count below 1 still gives one channel row, so a count of 0 makes a grid of 2 rows
    // including the heading.
    const int count = std::max<int>(1, state_.Chann_Count);
    MSF_Chann->setRows(count + 1);
    MSF_Chann->beginUpdate();
    for (int row = 1; row <= count; ++row)
        MSF_Chann->setTextMatrix(row, 0, QString::number(row));
    MSF_Chann->endUpdate();
}

void frm_chann::showContextMenu(const QPoint& position) {
    QMenu* menu = tools_->contextMenu(this);
    // Each request builds a new menu. Deleting it on close keeps menus from piling up, and popup
    // does not wait for a choice.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(MSF_Chann->view()->viewport()->mapToGlobal(position));
}

void frm_chann::finishEditing() {
    editing_->commit();
}

void frm_chann::abandonEditing() {
    // Closes the editor without committing its text, then selects the cell it covered. QRect takes
    // the column as x and the row as y.
    if (!editing_->isOpen()) return;
    editing_->close();
    MSF_Chann->selectArea(QRect(editing_->col(), editing_->row(), 1, 1));
}

bool frm_chann::transferRunning() const {
    return engine().isBusy();
}

void frm_chann::warnUser(const std::string& text) {
    context_.prompt.warning(texts::kTitle.pick(state_.Language_Flag), text);
}

// ---------------------------------------------------------------------------------------
// Cell editing

QString frm_chann::cell(int row, int col) const {
    return MSF_Chann->textMatrix(row, col);
}

void frm_chann::setCell(int row, int col, const QString& text) {
    MSF_Chann->setTextMatrix(row, col, text);
}

int frm_chann::lastRow() const {
    // Row 0 is the heading, so the last channel row is one less than the row count.
    return MSF_Chann->rows() - 1;
}

void frm_chann::warn(const Bilingual& text) {
    EditorWindow::warn(texts::kTitle, text);
}

void frm_chann::emptyRow(int row) {
    for (int col = 1; col <= kLastChannelColumn; ++col)
        setCell(row, col, QString());
}

// Frequencies are typed, everything else is chosen from the column's list once the channel
// has a receive frequency (the transmit tone also a transmit frequency). Every commit is
// one step of the history.
void frm_chann::declareColumns() {
    // Warnings from the cell editors use the title the editor gives, while this window's own warn
    // always uses the channel title.
    editing_ = new CellEditing(
        *MSF_Chann, Text_Edit, Combo_edit,
        [this](const Bilingual& title, const Bilingual& message) {
            EditorWindow::warn(title, message);
        },
        CellEditing::HeadingClick::Ignored, this);
    // Builds one commit callback per column, each passing its own column number to commitCell.
    const auto commit = [this](int col) {
        return [this, col](int row, const QString& text, CellCommitKey key) {
            return commitCell(row, col, text, key);
        };
    };
    // Enter on the last cell of a channel moves to column 1 of the next channel. On the last row
    // it stays on that row.
    const auto nextChannel = [this](int row) { return GridCell{std::min(row + 1, lastRow()), 1}; };
    editing_->setColumn(kCellRxFrequency,
                        {.commit = commit(kCellRxFrequency), .enterMovesTo = [](int row) {
                             return GridCell{row, kCellTxFrequency};
                         }});
    editing_->setColumn(
        kCellTxFrequency,
        {.commit = commit(kCellTxFrequency), .enterMovesTo = [this, nextChannel](int row) {
             // Enter on a transmit frequency skips the rest of a channel that has no frequency at
             // all, for example both cells blank moves to row+1, column 1.
             const bool emptyChannel = cell(row, kCellRxFrequency).trimmed().isEmpty() &&
                                       cell(row, kCellTxFrequency).trimmed().isEmpty();
             return emptyChannel ? nextChannel(row) : GridCell{row, kCellRxTone};
         }});
    for (int col = kCellRxTone; col <= kLastChannelColumn; ++col) {
        std::vector<int> filledFirst{kCellRxFrequency};
        if (col == kCellTxTone) filledFirst.push_back(kCellTxFrequency);
        QStringList items;
        // Each list column offers the fixed items of that column, converted once here and shared
        // by every row.
        for (const auto& item : ChannelColumnItems(col))
            items << qt(item);
        editing_->setColumn(
            col, {.editor = CellColumn::Editor::List,
                  .filledFirst = filledFirst,
                  .list = [items](int) { return CellList{items}; },
                  .commit = commit(col),
                  .enterMovesTo = col == kLastChannelColumn
                                      ? std::function<GridCell(int)>(nextChannel)
                                      : [col](int row) { return GridCell{row, col + 1}; }});
    }
    // Each commit is bracketed as one undo step, so changes commitCell makes to other cells are
    // undone together with the edited cell.
    connect(editing_, &CellEditing::aboutToCommit, this,
            [this] { history_.begin(steps::kStepCell); });
    connect(editing_, &CellEditing::committed, this, [this] { history_.end(); });
}

// The channel cell rules decide; the row takes whatever they changed.
CellCommit frm_chann::commitCell(int row, int col, const QString& text, CellCommitKey key) {
    // Works on a copy of the whole row, because the rules may change other columns, for example
    // clearing dependent cells.
    ChannelRow channel = gridRow(row);
    // Enter and any other commit key are told apart, because the rules can treat them differently.
    const CellSource source = key == CellCommitKey::Enter ? CellSource::Enter : CellSource::Typed;
    const CellEntry entry =
        EnterChannelCell(channel, col, utf8(text), source, state_.Band_Low, state_.Band_High);
    for (int c = 1; c <= kLastChannelColumn; ++c) {
        const QString changed = qt(channel[static_cast<size_t>(c)]);
        // Only cells that actually changed are written back. The edited column itself is not set
        // here but returned, so CellEditing stores it.
        if (c != col && cell(row, c) != changed) setCell(row, c, changed);
    }
    const QString stored = qt(channel[static_cast<size_t>(col)]);
    switch (entry.outcome) {
        case CellEntry::Outcome::Stored:
            break;
        case CellEntry::Outcome::Refused:
            // A refusal stores nothing and shows the message. A warning shows the message and
            // still stores the text the rules produced.
            return CellCommit::refuse(texts::kTitle, entry.message);
        case CellEntry::Outcome::Warned:
            return CellCommit::warnAndStore(texts::kTitle, entry.message, stored);
    }
    return CellCommit::store(stored);
}

// A press on a channel number selects that channel's whole row, and a drag from there over
// other numbers the channels between. An open editor is first committed as leaving its cell
// commits it; when its text is refused, the editor stays open and nothing is selected.
void frm_chann::MSF_Chann_RowHeadingPress() {
    // The anchor is cleared first, so a drag that follows a refused commit selects nothing.
    channelAnchor_ = 0;
    const int row = MSF_Chann->mouseRow();  // before a message moves the mouse elsewhere
    if (!editing_->commit()) {
        // Reopens the editor on its own cell so the refused text can be corrected.
        editing_->open(editing_->row(), editing_->col());
        return;
    }
    channelAnchor_ = row;
    selectChannels(row, row);
}

void frm_chann::MSF_Chann_RowHeadingDrag() {
    if (channelAnchor_ > 0) selectChannels(channelAnchor_, MSF_Chann->mouseRow());
}

void frm_chann::selectChannels(int anchor, int other) {
    // The current cell moves to the anchor row, keeping its column.
    MSF_Chann->setCurrentCell(anchor, MSF_Chann->col());
    // Selects channel columns 1 to the last, between the two rows in either order, for example
    // anchor 5 and other 2 selects rows 2 to 5.
    MSF_Chann->selectArea(QRect(QPoint(1, std::min(anchor, other)),
                                QPoint(kLastChannelColumn, std::max(anchor, other))));
}

void frm_chann::MSF_Chann_LostFocus() {
    // Leaving the grid encodes the current row into the write image.
    encodeRow(MSF_Chann->row());
}

// ---------------------------------------------------------------------------------------
// Records

ChannelRecord frm_chann::encodeGridRow(int n) const {
    return EncodeChannelRow(gridRow(n), state_.Band_Low);
}

// A row beyond the grid (fewer channels than a write covers) is an empty channel.
void frm_chann::encodeRow(int n) {
    // Row 0 is the heading, and rows at or past kWriteImageRows have no slot in the write image,
    // so both are ignored.
    if (n < 1 || n >= kWriteImageRows) return;
    const ChannelRecord record = encodeGridRow(n);
    std::copy(record.begin(), record.end(),
              state_.channels.writeImage[static_cast<size_t>(n)].begin());
    // The label shows the record just encoded.
    Label_chann->setText(qt(ChannelRecordLabel(record)));
}

ChannelRow frm_chann::gridRow(int n) const {
    ChannelRow row;
    for (int col = 0; col < kChannelColumns; ++col)
        row[static_cast<size_t>(col)] = utf8(cell(n, col));
    return row;
}

void frm_chann::decodeIntoRow(int n, const ChannelRecord& record, DecodeStyle style) {
    // Rows that the grid does not have, for example channels beyond a smaller channel count, are
    // skipped.
    if (n < 1 || n > lastRow()) return;
    // An editor's old text must not later overwrite what the radio or the file brought.
    editing_->close();
    // Decoding starts from the row's current text. Columns from 1 on are written back, and column
    // 0, the channel number, is left as it is.
    ChannelRow row = gridRow(n);
    DecodeChannelRecord(record, row, style);
    for (int col = 1; col < kChannelColumns; ++col)
        setCell(n, col, qt(row[static_cast<size_t>(col)]));
}

void frm_chann::decodeRow(int n, const std::array<std::uint8_t, 16>& record) {
    decodeIntoRow(n, record, DecodeStyle::AfterRead);
}

// A completed read is one change of the grid, drawn once.
void frm_chann::decodeBegins() {
    // decodeEnds must follow, to close both the update and the history step opened here.
    history_.begin(steps::kStepRead);
    MSF_Chann->beginUpdate();
}

void frm_chann::decodeEnds() {
    MSF_Chann->endUpdate();
    history_.end();
}

// ---------------------------------------------------------------------------------------
// Buttons

void frm_chann::Command_clear_Click() {
    // Clearing is refused while a transfer runs.
    if (refuseWhileBusy(link_texts::kBusyClear)) return;
    editing_->close();
    resetProgress();
    state_.channels.clearReplies();
    history_.begin(steps::kStepClear);
    MSF_Chann->beginUpdate();
    // Clears at most kClearedRows rows, and fewer when the grid has fewer channels.
    for (int row = 1; row <= std::min(kClearedRows, lastRow()); ++row)
        emptyRow(row);
    MSF_Chann->endUpdate();
    history_.end();
}

bool frm_chann::confirmWrite() {
    std::vector<ChannelRow> written;
    // Only rows that a write covers and that the grid has are checked.
    for (int n = 1; n <= std::min(ChannelPlan::kWriteBlocks, lastRow()); ++n)
        written.push_back(gridRow(n));
    const std::vector<int> outside =
        ChannelsOutsideBand(written, state_.Band_Low, state_.Band_High);
    // With every channel inside the band, the write goes ahead without a question. Otherwise it
    // goes ahead only when the user answers yes.
    if (outside.empty()) return true;
    const int language = state_.Language_Flag;
    return context_.prompt.question(
        texts::kTitle.pick(language),
        OutsideBandQuestion(outside, state_.Band_Low, state_.Band_High, language),
        texts::kYes.pick(language), texts::kNo.pick(language));
}

// ---------------------------------------------------------------------------------------
// Channel files

void frm_chann::saveFile() {
    // Encoded into a copy first: a file that cannot be written changes nothing.
    WriteImage image = state_.channels.writeImage;
    // After the loop below, last holds the record of row kClearedRows. The second callback shows
    // it in the label.
    ChannelRecord last{};
    saveParameterFile(
        kChannelFileTexts,
        [&] {
            for (int n = 1; n <= kClearedRows; ++n) {
                last = encodeGridRow(n);
                std::copy(last.begin(), last.end(), image[static_cast<size_t>(n)].begin());
            }
            return FormatChannelFile(state_.Chann_Count, image);
        },
        [&] {
            // The second callback replaces the shared write image with the encoded copy.
            state_.channels.writeImage = image;
            Label_chann->setText(qt(ChannelRecordLabel(last)));
        });
}

void frm_chann::loadFile() {
    // The shared loader parses the file, reports any failure with ChannelFileErrorText, and hands
    // the parsed contents to showFile.
    loadParameterFile(kChannelFileTexts, ParseChannelFile, ChannelFileErrorText,
                      [this](const ChannelFileContents& contents) { showFile(contents); });
}

void frm_chann::showFile(const ChannelFileContents& contents) {
    // The editor is closed first, so its old text cannot overwrite the loaded rows.
    editing_->close();
    history_.begin(steps::kStepLoad, true);
    MSF_Chann->beginUpdate();
    // The channel count is set before Form_Activate, so the grid has the rows that decodeIntoRow
    // checks for.
    state_.Chann_Count = static_cast<std::int16_t>(contents.channelCount);
    ApplyChannelFile(contents, state_.channels.writeImage);
    Form_Activate();
    for (int n = 1; n <= std::min(kClearedRows, lastRow()); ++n) {
        ChannelRecord record;
        const auto& image = state_.channels.writeImage[static_cast<size_t>(n)];
        // Each slot of the write image is wider than a record, and only its first
        // kChannelRecordBytes bytes are decoded.
        std::copy(image.begin(), image.begin() + kChannelRecordBytes, record.begin());
        decodeIntoRow(n, record, DecodeStyle::FromFile);
    }
    MSF_Chann->endUpdate();
    history_.end();
}

}  // namespace orvex
