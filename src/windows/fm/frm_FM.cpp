/*
 * Builds the FM presets editor: a grid of preset rows (number, frequency, name) edited in place
 * through CellEditing, four band boxes for the A and B ranges, and two read-only boxes with the
 * broadcast band. settings() and showSettings() are the only path between the controls and
 * FmSettings, and read, clear, file save and file load all go through them. bandSpare_ travels
 * with the settings so that the band record's unused bytes come back unchanged. Each commit, and
 * each loss of grid focus, splices a row into plan_'s write image; prepareWrite splices all rows
 * before a write. Read replies reach DecodeFmReplies through plan_.onReplies.
 */
#include "windows/fm/frm_FM.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/channels/ChannelRecord.h"
#include "core/fm/FmCellCommit.h"
#include "core/fm/FmColumns.h"
#include "core/fm/FmDefaults.h"
#include "core/fm/FmPresetFile.h"
#include "core/fm/FmTexts.h"
#include "windows/editor/TextBox.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = fm_texts;

namespace {

// Looks up the bilingual caption stored under a control name in the FM caption table; window,
// button, label and grid heading texts all come from here.
Bilingual CaptionOf(std::string_view name) {
    return CaptionIn(texts::kCaptions, name);
}

// Command_clear is in buttonRow but not in buttons: the constructor adds it with addButton, and
// buttonRow gives its place between Write and Save.
const EditorFrameProfile kProfile{
    .name = "frm_FM",
    .caption = CaptionOf("frm_FM"),
    .writeButtonName = "Command_Write",
    .widthDivisor = 1.7,
    .heightDivisor = 1.8,
    .buttons = {CaptionOf("Command_read"), CaptionOf("Command_Write"), CaptionOf("Command_open"),
                CaptionOf("Command_save"), CaptionOf("Command_close")},
    .buttonRow = {"Command_read", "Command_Write", "Command_clear", "Command_save", "Command_open",
                  "Command_close"},
    .engine = FmPlan::Settings(),
    .closeRefusal = link_texts::kBusyClose,
    .openDialog = FileDialogKind::OpenChann,
    .saveDialog = FileDialogKind::SaveChann,
    .closesDialogsOf = {FileDialogKind::OpenChann, FileDialogKind::SaveChann},
    .filesWaitForTransfers = false,
};

// Titles and messages that saveParameterFile and loadParameterFile show for preset files.
const ParameterFileTexts kPresetFileTexts{
    .title = texts::kCapitalPromptTitle,
    .saved = texts::kSaved,
    .saveFailed = texts::kSaveFailed,
    .loaded = texts::kLoaded,
    .loadFailed = texts::kLoadFailed,
    .saveLabels = ParameterFileTexts::SaveLabels{texts::kSaving, texts::kSavedLabel},
};

// Object names by array index; the build loop gives index i to the box static_cast<FmBandBox>(i),
// so this order must follow FmBandBox.
constexpr std::array<const char*, kFmBandBoxCount> kBandBoxNames = {"Text_pvfo1_A", "Text_pvfo2_A",
                                                                    "Text_pvfo1_B", "Text_pvfo2_B"};

// Both A boxes give band A; every other value gives band B.
FmBand BandOf(FmBandBox box) {
    return box == FmBandBox::ALower || box == FmBandBox::AUpper ? FmBand::A : FmBand::B;
}

bool IsLower(FmBandBox box) {
    return box == FmBandBox::ALower || box == FmBandBox::BLower;
}

// The other box of the same band.
FmBandBox PartnerOf(FmBandBox box) {
    // BUpper leaves the switch and reaches the final return, so its partner is BLower; that return
    // also answers any value outside the four cases.
    switch (box) {
        case FmBandBox::ALower:
            return FmBandBox::AUpper;
        case FmBandBox::AUpper:
            return FmBandBox::ALower;
        case FmBandBox::BLower:
            return FmBandBox::BUpper;
        case FmBandBox::BUpper:
            break;
    }
    return FmBandBox::BLower;
}

}  // namespace

frm_FM::frm_FM(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      MSF_Chann(new FlexGrid(this)),
      Text_Edit(new OverlayTextBox(MSF_Chann)),
      Combo_edit(new OverlayDropDown(MSF_Chann)),
      Text_pvfo1_FM(new QLineEdit(this)),
      Text_pvfo2_FM(new QLineEdit(this)),
      Command_clear(addButton("Command_clear", CaptionOf("Command_clear"))),
      Label_chann(new QLabel(this)),
      plan_(context.state) {
    // The controls exist before layout, and declareColumns (inside buildControls) must run before
    // the editing_->close() below, which dereferences editing_.
    buildControls();
    layOutControls();
    plan_.onReplies = [this](const std::vector<ReadReply>& replies) { DecodeFmReplies(replies); };
    installEngine(plan_);
    connect(Command_clear, &QPushButton::clicked, this, &frm_FM::Command_clear_Click);

    // Form_Load
    editing_->close();
    // Form_Activate sets the row count before showSettings writes rows 1 to kFmPresetCount;
    // without it those rows would not exist yet.
    resetProgress();
    Form_Activate();
    FmSettings initial;
    initial.presets = DefaultFmPresets();
    // Each lower box starts at its band's lowest limit and each upper box at its highest,
    // formatted by FmBandBoxText.
    for (int i = 0; i < kFmBandBoxCount; ++i) {
        const auto box = static_cast<FmBandBox>(i);
        const FmBandLimits limits = FmBandLimitsOf(state_, BandOf(box));
        initial.bandBoxes[static_cast<size_t>(i)] =
            FmBandBoxText(IsLower(box) ? limits.lowest : limits.highest);
    }
    showSettings(initial);
}

void frm_FM::buildControls() {
    MSF_Chann->setObjectName("MSF_Chann");
    MSF_Chann->setFormatString(caption(CaptionOf("MSF_Chann")));
    const QFontMetrics metrics(MSF_Chann->font());
    // The row height is the font height plus 8 pixels, so typed text in the overlay fits the cell.
    MSF_Chann->view()->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    Text_Edit->setObjectName("Text_Edit");
    Combo_edit->setObjectName("Combo_edit");
    Combo_edit->hide();  // the presets have no drop-down column
    Label_chann->setObjectName("Label_chann");
    declareColumns();
    connect(MSF_Chann, &FlexGrid::lostFocus, this, &frm_FM::MSF_Chann_LostFocus);

    Text_pvfo1_FM->setObjectName("Text_pvfo1_FM");
    Text_pvfo2_FM->setObjectName("Text_pvfo2_FM");
    Text_pvfo1_FM->setText(qt(texts::kFmLowestText));
    Text_pvfo2_FM->setText(qt(texts::kFmHighestText));
    for (QLineEdit* range : {Text_pvfo1_FM, Text_pvfo2_FM})
        range->setReadOnly(true);  // the broadcast band is fixed
    // textEdited fires only for the user's typing, not for setText, so showSettings fills the
    // boxes without raising the length warning; the range check runs when the box is left.
    for (int i = 0; i < kFmBandBoxCount; ++i) {
        const auto which = static_cast<FmBandBox>(i);
        auto* box = new TextBox(this);
        box->setObjectName(kBandBoxNames[static_cast<size_t>(i)]);
        bandBoxes_[static_cast<size_t>(i)] = box;
        connect(box, &QLineEdit::textEdited, this, [this, which] { bandBoxChanged(which); });
        checkWhenLeft(box, [this, which] { bandBoxLostFocus(which); });
    }
}

void frm_FM::layOutControls() {
    // Creates a label with the caption stored under `name` and gives it that object name.
    const auto label = [this](const char* name) {
        auto* text = new QLabel(caption(CaptionOf(name)), this);
        text->setObjectName(name);
        return text;
    };
    auto* ranges = new QGridLayout;
    // Each range takes two layout rows: its title across three columns, then the from box, the
    // "to" label and the until box. Range 2 uses rows 4 and 5, so row 6 is the first free row and
    // its stretch keeps the ranges at the top.
    const auto rangeRow = [&](int row, const char* title, QWidget* from, const char* to,
                              QWidget* until) {
        ranges->addWidget(label(title), 2 * row, 0, 1, 3);
        ranges->addWidget(from, 2 * row + 1, 0);
        ranges->addWidget(label(to), 2 * row + 1, 1, Qt::AlignCenter);
        ranges->addWidget(until, 2 * row + 1, 2);
    };
    rangeRow(0, "Lb_range", Text_pvfo1_FM, "Lb_TO_FM", Text_pvfo2_FM);
    rangeRow(1, "Label_A", bandBox(FmBandBox::ALower), "LB_TO_A", bandBox(FmBandBox::AUpper));
    rangeRow(2, "Label_B", bandBox(FmBandBox::BLower), "LB_TO_B", bandBox(FmBandBox::BUpper));
    ranges->setRowStretch(6, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(MSF_Chann, 0, Qt::AlignTop);
    top->addLayout(ranges, 1);
    bodyLayout().addLayout(top, 1);
    bodyLayout().addWidget(Label_chann);
}

void frm_FM::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each column at least as wide as its heading; the grid as wide as the window allows,
    // and never so narrow that a heading is cut.
    const QFontMetrics metrics(MSF_Chann->font());
    // The padding is the width of "00"; each column's minimum is its trimmed heading width plus
    // that padding.
    const int padding = metrics.horizontalAdvance("00");
    std::array<int, 3> headings{};
    for (int col = 0; col < 3; ++col)
        headings[static_cast<size_t>(col)] =
            metrics.horizontalAdvance(MSF_Chann->textMatrix(0, col).trimmed()) + padding;
    // The frame on both sides, the vertical scroll bar and 2 pixels, so the three minimum columns
    // fit without a horizontal scroll bar.
    const int chrome = 2 * MSF_Chann->view()->frameWidth() +
                       MSF_Chann->view()->verticalScrollBar()->sizeHint().width() + 2;
    const int needed = headings[0] + headings[1] + headings[2] + chrome;
    // The grid takes the contents width divided by 1.95, but never less than `needed`, so `spare`
    // is never negative.
    const int width = std::max(static_cast<int>(contentsRect().width() / 1.95), needed);
    MSF_Chann->setFixedSize(width, static_cast<int>(height() / 1.47));
    // Column 0 gets only its heading width. The spare width is split between frequency and name,
    // and the name column takes the odd pixel: spare 101 gives 50 and 51.
    const int spare = width - needed;
    MSF_Chann->setColWidth(0, headings[0]);
    MSF_Chann->setColWidth(kFrequencyColumn, headings[1] + spare / 2);
    MSF_Chann->setColWidth(kNameColumn, headings[2] + spare - spare / 2);
}

void frm_FM::Form_Activate() {
    // One heading row plus one row per preset; column 0 holds the numbers 1 to kFmPresetCount.
    MSF_Chann->setRows(kFmPresetCount + 1);
    for (int row = 1; row <= kFmPresetCount; ++row)
        MSF_Chann->setTextMatrix(row, 0, QString::number(row));
}

TextBox* frm_FM::bandBox(FmBandBox box) const {
    return bandBoxes_[static_cast<size_t>(box)];
}

// ---------------------------------------------------------------------------------------
// Settings

FmSettings frm_FM::settings() const {
    // Row n goes to presets[n - 1]. The cells are copied as text without any check, so whatever
    // the grid holds is what is saved or spliced.
    FmSettings settings;
    for (int n = 1; n <= kFmPresetCount; ++n)
        settings.presets[static_cast<size_t>(n - 1)] = {
            utf8(MSF_Chann->textMatrix(n, kFrequencyColumn)),
            utf8(MSF_Chann->textMatrix(n, kNameColumn))};
    for (size_t i = 0; i < bandBoxes_.size(); ++i)
        settings.bandBoxes[i] = utf8(bandBoxes_[i]->text());
    settings.bandSpare = bandSpare_;
    return settings;
}

void frm_FM::showSettings(const FmSettings& settings) {
    // Overwrites every preset row and every band box, and takes the spare bytes of the given
    // settings.
    for (int n = 1; n <= kFmPresetCount; ++n) {
        const FmPresetRow& row = settings.presets[static_cast<size_t>(n - 1)];
        MSF_Chann->setTextMatrix(n, kFrequencyColumn, qt(row.frequency));
        MSF_Chann->setTextMatrix(n, kNameColumn, qt(row.name));
    }
    for (size_t i = 0; i < bandBoxes_.size(); ++i)
        bandBoxes_[i]->setText(qt(settings.bandBoxes[i]));
    bandSpare_ = settings.bandSpare;
}

void frm_FM::spliceRow(int n) {
    // Builds the whole settings for each call. When SpliceFmRow gives no record, the label keeps
    // its previous text.
    const std::optional<FmRecord> record = SpliceFmRow(plan_.writeImage, settings(), n);
    if (record) Label_chann->setText(qt(ChannelRecordLabel(*record)));
}

// ---------------------------------------------------------------------------------------
// The preset grid

// The frequency and the name are typed; a preset number has no editor, and a click on it
// leaves the cell being edited as a click on another cell does.
void frm_FM::declareColumns() {
    // No drop-down is passed, so only text-box columns can open. A click on a preset number leaves
    // the edited cell, which commits it.
    editing_ = new CellEditing(
        *MSF_Chann, Text_Edit, nullptr,
        [this](const Bilingual& title, const Bilingual& message) { warn(title, message); },
        CellEditing::HeadingClick::LeavesCell, this);
    editing_->setColumn(kFrequencyColumn,
                        {.commit = [this](int row, const QString& text, CellCommitKey) {
                            return commitFrequency(row, text);
                        }});
    editing_->setColumn(kNameColumn,
                        {.commit = [this](int row, const QString& text, CellCommitKey) {
                            return commitName(row, text);
                        }});
    // CellEditing emits committed after refused commits too, so a row is spliced after each commit
    // attempt with whatever text the cell then holds.
    connect(editing_, &CellEditing::committed, this, [this](int row) { spliceRow(row); });
}

CellCommit frm_FM::commitFrequency(int row, const QString& text) {
    const FmFrequencyOutcome outcome = CommitFmFrequency(utf8(text));
    switch (outcome.commit) {
        case FmFrequencyCommit::Accepted:
            break;
        case FmFrequencyCommit::OutOfRange:
            // An out-of-range frequency is warned about but still stored, in the form
            // CommitFmFrequency returns.
            return CellCommit::warnAndStore(texts::kLowercasePromptTitle,
                                            texts::kFrequencyOutOfRange, qt(outcome.text));
        case FmFrequencyCommit::Cleared:
            // A cleared frequency also empties the name cell of the same row.
            MSF_Chann->setTextMatrix(row, kNameColumn, QString());
            break;
    }
    return CellCommit::store(qt(outcome.text));
}

CellCommit frm_FM::commitName(int row, const QString& text) {
    // Only a frequency cell that holds more than spaces counts; CommitFmName decides from this
    // flag and the typed text.
    const bool hasFrequency = !MSF_Chann->textMatrix(row, kFrequencyColumn).trimmed().isEmpty();
    const FmNameOutcome outcome = CommitFmName(utf8(text), hasFrequency);
    // A name that is too long is warned about but stored, in the form CommitFmName returns.
    if (outcome.tooLong)
        return CellCommit::warnAndStore(texts::kCapitalPromptTitle, texts::kNameTooLong,
                                        qt(outcome.text));
    return CellCommit::store(qt(outcome.text));
}

void frm_FM::MSF_Chann_LostFocus() {
    // Splices the grid's current row when focus leaves the grid.
    spliceRow(MSF_Chann->row());
}

// ---------------------------------------------------------------------------------------
// Band boxes

void frm_FM::bandBoxChanged(FmBandBox box) {
    // Only warns: the text is left as typed until the box is left. The message lists the band's
    // limits in the current language.
    if (!FmBandBoxTooLong(utf8(bandBox(box)->text()))) return;
    const int language = state_.Language_Flag;
    const FmBand band = BandOf(box);
    context_.prompt.warning(texts::kLowercasePromptTitle.pick(language),
                            FmAvailabilityMessage(band, FmBandLimitsOf(state_, band), language));
}

void frm_FM::bandBoxLostFocus(FmBandBox box) {
    const FmBand band = BandOf(box);
    const FmBandLimits limits = FmBandLimitsOf(state_, band);
    const std::string text = utf8(bandBox(box)->text());
    const std::string other = utf8(bandBox(PartnerOf(box))->text());
    // A lower box is checked against its upper partner and the band limits, and an upper box
    // against its lower partner.
    const FmBandBoxOutcome outcome =
        IsLower(box) ? CheckFmLowerBox(text, other, limits) : CheckFmUpperBox(text, other, limits);
    if (outcome.fault != FmBandBoxFault::None)
        warn(texts::kLowercasePromptTitle, FmBandBoxFaultText(band, outcome.fault));
    // The box always takes the checked text, whether or not a fault was reported.
    bandBox(box)->setText(qt(outcome.text));
}

// ---------------------------------------------------------------------------------------
// Transfers

void frm_FM::DecodeFmReplies(const std::vector<ReadReply>& replies) {
    // Closing first means no open editor commits its old text over the decoded values later.
    // Decoding starts from the shown settings, so any field the replies do not carry keeps its
    // value.
    editing_->close();
    FmSettings current = settings();
    FmPlan::DecodeReplies(replies, current);
    showSettings(current);
}

void frm_FM::prepareWrite() {
    // Every row is spliced, including rows never committed since the last read, so the write image
    // matches the whole grid.
    for (int n = 1; n <= kFmPresetCount; ++n)
        spliceRow(n);
}

// ---------------------------------------------------------------------------------------
// Buttons and files

void frm_FM::Command_clear_Click() {
    // Nothing is cleared while a transfer runs. The grid and band boxes take a default-constructed
    // FmSettings, not the band limits used at start-up; only bandSpare_ is kept.
    if (refuseWhileBusy(link_texts::kBusyClear)) return;
    resetProgress();
    editing_->close();
    FmSettings cleared;
    cleared.bandSpare = bandSpare_;
    showSettings(cleared);
}

void frm_FM::saveFile() {
    // The file text is built from the controls at the moment of saving.
    saveParameterFile(kPresetFileTexts, [this] { return FormatFmPresetFile(settings()); });
}

void frm_FM::loadFile() {
    loadParameterFile(kPresetFileTexts, ParseFmPresetFile, FmPresetFileErrorText,
                      [this](const FmSettings& presets) {
                          // Runs only for a file that parsed; the editor is closed so that its old
                          // text is not committed into the loaded rows.
                          editing_->close();
                          showSettings(presets);
                      });
}

}  // namespace orvex
