#include "windows/channels/frm_chann.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/channels/ChannelBandCheck.h"
#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "core/channels/ChannelFile.h"
#include "core/channels/ChannelTexts.h"
#include "core/channels/FrequencyEntry.h"
#include "core/codec/Frequency.h"
#include "core/link/LinkTexts.h"
#include "windows/channels/ChannelGridTools.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = channel_texts;
namespace steps = channel_editing_texts;

namespace {

constexpr int kEnter = 13;
constexpr int kFirstToneColumn = 3;
constexpr int kLastColumn = 11;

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

const ParameterFileTexts kChannelFileTexts{
    .title = texts::kTitle,
    .saved = texts::kSaved,
    .saveFailed = texts::kSaveFailed,
    .loaded = texts::kLoaded,
    .loadFailed = texts::kLoadFailed,
    .saveLabels = ParameterFileTexts::SaveLabels{texts::kSaving, texts::kSavedLabel},
};

}  // namespace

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
    connect(MSF_Chann, &FlexGrid::clicked, this, &frm_chann::MSF_Chann_Click);
    connect(MSF_Chann, &FlexGrid::leaveCell, this, &frm_chann::MSF_Chann_LeaveCell);
    connect(MSF_Chann, &FlexGrid::scrolled, this, &frm_chann::MSF_Chann_Scroll);
    connect(MSF_Chann, &FlexGrid::lostFocus, this, &frm_chann::MSF_Chann_LostFocus);
    connect(Text_Edit, &OverlayTextBox::keyPressed, this, &frm_chann::Text_Edit_KeyPress);
    connect(Combo_edit, &OverlayDropDown::keyPressed, this, &frm_chann::Combo_edit_KeyPress);
    connect(Combo_edit, &OverlayDropDown::changed, this, &frm_chann::Combo_edit_Change);
    connect(Combo_edit, &OverlayDropDown::gotFocus, this, &frm_chann::Combo_edit_GotFocus);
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
    Text_Edit->hide();
    Combo_edit->hide();
    resetProgress();
    state_.channels.clearReplies();
    Form_Activate();
    for (int row = 1; row < MSF_Chann->rows(); ++row)
        emptyRow(row);
}

void frm_chann::setGridCaptions() {
    MSF_Chann->setFormatString(caption(texts::kHeader));
    // Each column as wide as its heading or its widest content, whichever is more, so that
    // all twelve fit a window on a 1366-pixel screen.
    const QFontMetrics metrics(MSF_Chann->font());
    const int padding = metrics.horizontalAdvance("00");
    const int frequencyWidth = metrics.horizontalAdvance("000.00000");
    const int toneWidth = metrics.horizontalAdvance("D000N");
    for (int col = 0; col < kChannelColumns; ++col) {
        int width = metrics.horizontalAdvance(MSF_Chann->textMatrix(0, col).trimmed());
        if (col == 1 || col == 2) width = std::max(width, frequencyWidth);
        if (col == 3 || col == 4) width = std::max(width, toneWidth);
        MSF_Chann->setColWidth(col, width + padding);
    }
    MSF_Chann->view()->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
}

void frm_chann::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MSF_Chann->setFixedWidth(static_cast<int>(contentsRect().width() / 1.03));
}

void frm_chann::Form_Activate() {
    const int count = std::max<int>(1, state_.Chann_Count);
    MSF_Chann->setRows(count + 1);
    MSF_Chann->beginUpdate();
    for (int row = 1; row <= count; ++row)
        MSF_Chann->setTextMatrix(row, 0, QString::number(row));
    MSF_Chann->endUpdate();
}

void frm_chann::showContextMenu(const QPoint& position) {
    QMenu* menu = tools_->contextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(MSF_Chann->view()->viewport()->mapToGlobal(position));
}

void frm_chann::finishEditing() {
    if (editorOpen_) commit(editRow_, editCol_, false);
}

void frm_chann::abandonEditing() {
    if (!editorOpen_) return;
    closeEditors();
    MSF_Chann->selectArea(QRect(editCol_, editRow_, 1, 1));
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
    return MSF_Chann->rows() - 1;
}

void frm_chann::warn(const Bilingual& text) {
    EditorWindow::warn(texts::kTitle, text);
}

void frm_chann::giveDefaults(int row) {
    for (size_t i = 0; i < kNewChannelDefaults.size(); ++i)
        setCell(row, kFirstToneColumn + static_cast<int>(i), qt(kNewChannelDefaults[i]));
}

void frm_chann::emptyRow(int row) {
    for (int col = 1; col <= kLastColumn; ++col)
        setCell(row, col, QString());
}

void frm_chann::MSF_Chann_Click() {
    const int row = MSF_Chann->mouseRow();
    const int col = MSF_Chann->mouseCol();
    if (row < 1 || col < 1) return;  // headings and the channel numbers have no editor
    // A click that selects several cells is for the grid's tools, not for editing one.
    if (MSF_Chann->selectedArea().size() != QSize(1, 1)) {
        closeEditors();
        return;
    }
    openEditor(row, col);
}

void frm_chann::openEditor(int row, int col) {
    editRow_ = row;
    editCol_ = col;
    const QString text = cell(row, col);
    if (col == 1 || col == 2) {
        MSF_Chann->hideOverlay(Combo_edit);
        MSF_Chann->placeOverCurrentCell(Text_Edit);
        Text_Edit->setText(text);
        Text_Edit->show();
        Text_Edit->setFocus();
        editorOpen_ = true;
        return;
    }
    const bool hasEditor =
        cell(row, 1).trimmed().size() > 0 && (col != 4 || cell(row, 2).trimmed().size() > 0);
    if (!hasEditor) {
        MSF_Chann->hideOverlay(Text_Edit);
        MSF_Chann->hideOverlay(Combo_edit);
        editorOpen_ = false;
        return;
    }
    MSF_Chann->hideOverlay(Text_Edit);
    Combo_edit->clear();
    for (const auto& item : ChannelColumnItems(col))
        Combo_edit->addItem(qt(item));
    MSF_Chann->placeOverCurrentCell(Combo_edit, false);
    Combo_edit->setText(text);
    Combo_edit->show();
    comboText_ = text;
    Combo_edit->setFocus();
    editorOpen_ = true;
}

void frm_chann::MSF_Chann_LeaveCell() {
    // Only an editor that is open commits; a cell left without one keeps its text.
    if (!editorOpen_) return;
    commit(editRow_, editCol_, false);
}

bool frm_chann::commit(int row, int col, bool byEnter) {
    history_.begin(steps::kStepCell);
    MSF_Chann->hideOverlay(Text_Edit);
    bool stored = true;
    if (col == 1) {
        commitReceiveFrequency(row, byEnter);
    } else if (col == 2) {
        stored = commitTransmitFrequency(row);
    } else if (col >= kFirstToneColumn && col <= kLastColumn) {
        setCell(row, col, Combo_edit->text());
    }
    if (!byEnter) closeEditors();
    history_.end();
    return stored;
}

void frm_chann::commitReceiveFrequency(int row, bool byEnter) {
    const QString typed = Text_Edit->text().trimmed();
    if (typed.isEmpty()) {
        emptyRow(row);  // the channel is deleted
        return;
    }
    const bool newChannel = cell(row, 1).trimmed().isEmpty();
    const auto accepted = AcceptFrequency(utf8(typed), state_.Band_Low, state_.Band_High);
    if (accepted) {
        if (newChannel) giveDefaults(row);
        setCell(row, 1, qt(*accepted));
        if (byEnter && newChannel) setCell(row, 4, QString());
    } else {
        warn(texts::kRxOutOfRange);
        const QString lowest = qt(CanonicalMHz(state_.Band_Low));
        setCell(row, 1, lowest);
        Text_Edit->setText(lowest);
        giveDefaults(row);
        if (byEnter) setCell(row, 4, QString());
    }
    if ((accepted || byEnter) && cell(row, 2).trimmed().isEmpty()) setCell(row, 2, cell(row, 1));
}

bool frm_chann::commitTransmitFrequency(int row) {
    const QString typed = Text_Edit->text().trimmed();
    if (cell(row, 1).trimmed().isEmpty() && !typed.isEmpty()) {
        warn(texts::kRxFirst);
        Text_Edit->clear();
        return false;
    }
    if (typed.isEmpty()) {
        setCell(row, 2, QString());
        setCell(row, 4, QString());
        return true;
    }
    if (const auto accepted = AcceptFrequency(utf8(typed), state_.Band_Low, state_.Band_High)) {
        setCell(row, 2, qt(*accepted));
        return true;
    }
    warn(texts::kTxOutOfRange);
    setCell(row, 2, qt(CanonicalMHz(state_.Band_Low)));
    setCell(row, 4, "OFF");
    return true;
}

void frm_chann::closeEditors() {
    MSF_Chann->hideOverlay(Text_Edit);
    MSF_Chann->hideOverlay(Combo_edit);
    Text_Edit->clear();
    Combo_edit->setText(QString());
    editorOpen_ = false;
}

void frm_chann::moveTo(int row, int col) {
    MSF_Chann->setCurrentCell(row, col);  // commits the open editor through the leave-cell
    openEditor(row, col);
}

void frm_chann::Text_Edit_KeyPress(int charCode) {
    if (charCode != kEnter || !editorOpen_) return;
    const int row = editRow_;
    const int col = editCol_;
    commit(row, col, true);
    Text_Edit->setText(cell(row, col));
    if (col == 1) {
        moveTo(row, 2);
    } else if (cell(row, 1).trimmed().isEmpty() && cell(row, 2).trimmed().isEmpty()) {
        moveTo(std::min(row + 1, lastRow()), 1);
    } else {
        moveTo(row, 3);
    }
}

void frm_chann::Combo_edit_KeyPress(int charCode) {
    if (charCode != kEnter || !editorOpen_) return;
    const int row = editRow_;
    if (editCol_ >= kFirstToneColumn && editCol_ < kLastColumn) {
        moveTo(row, editCol_ + 1);
    } else if (editCol_ == kLastColumn) {
        moveTo(std::min(row + 1, lastRow()), 1);
    }
}

void frm_chann::Combo_edit_Change() {
    // Typed text never stays: only an item chosen from the list changes the value.
    if (!Combo_edit->isVisible()) return;
    Combo_edit->setFocus();
    Combo_edit->setText(comboText_);
}

void frm_chann::Combo_edit_GotFocus() {
    comboText_ = Combo_edit->text();
}

// A press on a channel number selects that channel's whole row, and a drag from there over
// other numbers the channels between. An open editor is first committed as leaving its cell
// commits it; when its text is refused, the editor stays open and nothing is selected.
void frm_chann::MSF_Chann_RowHeadingPress() {
    channelAnchor_ = 0;
    const int row = MSF_Chann->mouseRow();  // before a message moves the mouse elsewhere
    if (editorOpen_ && !commit(editRow_, editCol_, false)) {
        openEditor(editRow_, editCol_);
        return;
    }
    channelAnchor_ = row;
    selectChannels(row, row);
}

void frm_chann::MSF_Chann_RowHeadingDrag() {
    if (channelAnchor_ > 0) selectChannels(channelAnchor_, MSF_Chann->mouseRow());
}

void frm_chann::selectChannels(int anchor, int other) {
    MSF_Chann->setCurrentCell(anchor, MSF_Chann->col());
    MSF_Chann->selectArea(
        QRect(QPoint(1, std::min(anchor, other)), QPoint(kLastColumn, std::max(anchor, other))));
}

void frm_chann::MSF_Chann_Scroll() {
    MSF_Chann->hideOverlay(Text_Edit);
}

void frm_chann::MSF_Chann_LostFocus() {
    encodeRow(MSF_Chann->row());
}

// ---------------------------------------------------------------------------------------
// Records

ChannelRecord frm_chann::encodeGridRow(int n) const {
    return EncodeChannelRow(gridRow(n), state_.Band_Low);
}

// A row beyond the grid (fewer channels than a write covers) is an empty channel.
void frm_chann::encodeRow(int n) {
    if (n < 1 || n >= kWriteImageRows) return;
    const ChannelRecord record = encodeGridRow(n);
    std::copy(record.begin(), record.end(),
              state_.channels.writeImage[static_cast<size_t>(n)].begin());
    Label_chann->setText(qt(ChannelRecordLabel(record)));
}

ChannelRow frm_chann::gridRow(int n) const {
    ChannelRow row;
    for (int col = 0; col < kChannelColumns; ++col)
        row[static_cast<size_t>(col)] = utf8(cell(n, col));
    return row;
}

void frm_chann::decodeIntoRow(int n, const ChannelRecord& record, DecodeStyle style) {
    if (n < 1 || n > lastRow()) return;
    // An editor's old text must not later overwrite what the radio or the file brought.
    closeEditors();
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
    if (refuseWhileBusy(link_texts::kBusyClear)) return;
    closeEditors();
    resetProgress();
    state_.channels.clearReplies();
    history_.begin(steps::kStepClear);
    MSF_Chann->beginUpdate();
    for (int row = 1; row <= std::min(kClearedRows, lastRow()); ++row)
        emptyRow(row);
    MSF_Chann->endUpdate();
    history_.end();
}

bool frm_chann::confirmWrite() {
    std::vector<ChannelRow> written;
    for (int n = 1; n <= std::min(ChannelPlan::kWriteBlocks, lastRow()); ++n)
        written.push_back(gridRow(n));
    const std::vector<int> outside =
        ChannelsOutsideBand(written, state_.Band_Low, state_.Band_High);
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
            state_.channels.writeImage = image;
            Label_chann->setText(qt(ChannelRecordLabel(last)));
        });
}

void frm_chann::loadFile() {
    loadParameterFile(kChannelFileTexts, ParseChannelFile, ChannelFileErrorText,
                      [this](const ChannelFileContents& contents) { showFile(contents); });
}

void frm_chann::showFile(const ChannelFileContents& contents) {
    closeEditors();
    history_.begin(steps::kStepLoad, true);
    MSF_Chann->beginUpdate();
    state_.Chann_Count = static_cast<std::int16_t>(contents.channelCount);
    ApplyChannelFile(contents, state_.channels.writeImage);
    Form_Activate();
    for (int n = 1; n <= std::min(kClearedRows, lastRow()); ++n) {
        ChannelRecord record;
        const auto& image = state_.channels.writeImage[static_cast<size_t>(n)];
        std::copy(image.begin(), image.begin() + kChannelRecordBytes, record.begin());
        decodeIntoRow(n, record, DecodeStyle::FromFile);
    }
    MSF_Chann->endUpdate();
    history_.end();
}

}  // namespace orvex
