/*
 * Builds the two-tone editor: a tab strip switches between an encode frame and a decode frame,
 * each holding a FlexGrid whose cells are edited through CellEditing overlays, plus duration
 * lists, a reset time list and four tone boxes for the selected decode code. settings() collects
 * the grids, the list positions and the toneSets_ working copy into a TwoToneSettings, and
 * showSettings() puts one back into the controls. The plan's onRead callback decodes a read image
 * into the controls, and prepareWrite() encodes the controls into the plan's write image. A tone
 * box's text is stored for whichever code is selected when the box loses focus, so leaveToneBox()
 * must run before anything changes SelectedDecodeCode.
 */
#include "windows/twotone/frm_2tone.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/twotone/TwoToneColumns.h"
#include "core/twotone/TwoToneDefaults.h"
#include "core/twotone/TwoToneTexts.h"
#include "windows/editor/ListBox.h"
#include "windows/editor/TextBox.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = twotone_texts;

namespace {

// Row 0 is the heading row; codes occupy rows 1 to kTwoToneCodes, and code k is stored at index k
// - 1.
constexpr int kGridRows = kTwoToneCodes + 1;
// These indices follow the order the tabs are added from texts::kTabs; TabStrip1_Click does
// nothing for any other index.
constexpr int kEncodeTab = 0;
constexpr int kDecodeTab = 1;

// The frames stand 200 twips below the tabs and are 6100 twips high; the decode grid is 4000
// twips high.
constexpr int kFrameGapTwips = 200;
// Used both for the tab area's minimum height and for each frame's geometry, so the two stay in
// step.
constexpr int kFrameHeightTwips = 6100;
constexpr int kDecodeGridHeightTwips = 4000;

Bilingual CaptionOf(std::string_view name) {
    return CaptionIn(texts::kCaptions, name);
}

const EditorFrameProfile kProfile{
    .name = "frm_2tone",
    .caption = CaptionOf("frm_2tone"),
    .writeButtonName = "Command_Write",
    .widthDivisor = 1.2,
    .heightDivisor = 1.25,
    .buttons = {CaptionOf("Command_read"), CaptionOf("Command_Write"), CaptionOf("Command_open"),
                CaptionOf("Command_save"), CaptionOf("Command_close")},
    .buttonRow = {"Command_read", "Command_Write", "Command_def", "Command_save", "Command_open",
                  "Command_close"},
    .engine = TwoTonePlan::Settings(),
    .closeRefusal = texts::kBusyClose,
    .openDialog = std::nullopt,
    .saveDialog = std::nullopt,
    .closesDialogsOf = {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
    .filesWaitForTransfers = false,
};

// Converts each string to a QString, keeping the order, for the list controls.
QStringList Items(const std::vector<std::string>& texts) {
    QStringList items;
    for (const std::string& text : texts)
        items << qt(text);
    return items;
}

}  // namespace

// Each widget's parent is constructed before it because the header declares the members in that
// order; reordering the header's members would hand a child a parent that is not yet built.
frm_2tone::frm_2tone(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      tabArea_(new QWidget(this)),
      TabStrip1(new QTabBar(tabArea_)),
      Frame_encode(new QGroupBox(caption(CaptionOf("Frame_encode")), tabArea_)),
      Frame_Decode(new QGroupBox(caption(CaptionOf("Frame_Decode")), tabArea_)),
      Frame_Dec_xx(new QGroupBox(Frame_Decode)),
      MSF_Encode(new FlexGrid(Frame_encode)),
      Text_Encode(new OverlayTextBox(MSF_Encode)),
      MSF_Decode(new FlexGrid(Frame_Decode)),
      Combo_Decode(new OverlayDropDown(MSF_Decode)),
      Combo_Enc_ys1(new ListBox(Frame_encode, ListBox::Typing::Ignored)),
      Combo_Enc_ys2(new ListBox(Frame_encode, ListBox::Typing::Ignored)),
      Combo_enc_ys3(new ListBox(Frame_encode, ListBox::Typing::Ignored)),
      Combo_Dec_Res_Time(new ListBox(Frame_Decode, ListBox::Typing::Ignored)),
      Command_def(addButton("Command_def", CaptionOf("Command_def"))),
      plan_(context.state) {
    // buildControls sets the object names and fills tones_, and layOutControls derives its label
    // names from those object names, so the two must run in this order.
    buildControls();
    layOutControls();
    // Open overlays are hidden first so they cannot write a stale cell value over what was read;
    // selecting code 0 afterwards shows its tones from the toneSets_ just replaced.
    plan_.onRead = [this](const TwoToneImage& image) {
        hideCellEditors();
        showSettings(DecodeTwoToneImage(image, replyNames()));
        selectDecodeCode(0);
    };
    installEngine(plan_);
    connect(Command_def, &QPushButton::clicked, this, &frm_2tone::Command_def_Click);

    // Form_Load
    TabStrip1->setCurrentIndex(kEncodeTab);
    Frame_encode->show();
    Frame_Decode->hide();
    resetProgress();
    // showDefaults starts from what the controls hold, so the controls must already exist and be
    // filled.
    showDefaults();
    // The load caption stays only until the first call to selectDecodeCode replaces it with the
    // numbered caption.
    Frame_Dec_xx->setTitle(caption(texts::kDecodeFrameAtLoad));
}

const ReplyNames& frm_2tone::replyNames() const {
    return state_.texts.replyOptions;
}

void frm_2tone::buildControls() {
    TabStrip1->setObjectName("TabStrip1");
    for (const Bilingual& tab : texts::kTabs)
        TabStrip1->addTab(caption(tab));
    // currentChanged fires only when the index changes, hence the extra handler below for a
    // repeated click.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frm_2tone::TabStrip1_Click);
    // A click on the tab already chosen chooses it again.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        // tabBarClicked passes -1 for a click beside the tabs, which is ignored.
        if (index >= 0 && index == TabStrip1->currentIndex()) TabStrip1_Click(index);
    });
    Frame_encode->setObjectName("Frame_encode");
    Frame_Decode->setObjectName("Frame_Decode");
    Frame_Dec_xx->setObjectName("Frame_Dec_xx");

    MSF_Encode->setObjectName("MSF_Encode");
    MSF_Encode->setRows(kGridRows);
    MSF_Encode->setFormatString(caption(texts::kEncodeGridHeader));
    Text_Encode->setObjectName("Text_Encode");
    connect(MSF_Encode, &FlexGrid::doubleClicked, this, &frm_2tone::MSF_Encode_DblClick);

    MSF_Decode->setObjectName("MSF_Decode");
    MSF_Decode->setRows(kGridRows);
    MSF_Decode->setFormatString(caption(texts::kDecodeGridHeader));
    Combo_Decode->setObjectName("Combo_Decode");
    // Before the cell editing: the tones of the code left are stored first.
    connect(MSF_Decode, &FlexGrid::clicked, this, &frm_2tone::MSF_Decode_Click);
    connect(MSF_Decode, &FlexGrid::doubleClicked, this, &frm_2tone::MSF_Decode_DblClick);
    declareColumns();

    // Each tone box has its text checked and stored by toneBoxLostFocus when the focus leaves it.
    for (std::size_t i = 0; i < tones_.size(); ++i) {
        auto* box = new TextBox(Frame_Dec_xx);
        box->setObjectName(qt(texts::kToneBoxes[i]));
        checkWhenLeft(box, [this, box] { toneBoxLostFocus(box); });
        tones_[i] = box;
    }

    // All three encode duration lists offer the same items, so their positions index the same
    // list.
    const QStringList durations = Items(ToneTimingItems());
    for (ListBox* list : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3})
        list->setItems(durations);
    Combo_Enc_ys1->setObjectName("Combo_Enc_ys1");
    Combo_Enc_ys2->setObjectName("Combo_Enc_ys2");
    Combo_enc_ys3->setObjectName("Combo_enc_ys3");
    Combo_Dec_Res_Time->setObjectName("Combo_Dec_Res_Time");
    Combo_Dec_Res_Time->setItems(Items(ResetTimeItems()));
}

void frm_2tone::layOutControls() {
    // Looks up the label name paired with a control in texts::kLabels and gives the label that
    // name as its object name.
    const auto labelFor = [this](std::string_view control, QWidget* parent) {
        const std::string_view name = LabelOf(texts::kLabels, control);
        auto* label = new QLabel(caption(CaptionOf(name)), parent);
        label->setObjectName(qt(name));
        return label;
    };

    // Encode: the codes on the left, the three durations beside them.
    auto* durations = new QFormLayout;
    for (ListBox* list : {Combo_Enc_ys1, Combo_Enc_ys2, Combo_enc_ys3})
        durations->addRow(labelFor(utf8(list->objectName()), Frame_encode), list);
    auto* beside = new QVBoxLayout;
    beside->addLayout(durations);
    beside->addStretch(1);
    auto* encode = new QHBoxLayout(Frame_encode);
    encode->addWidget(MSF_Encode);
    encode->addLayout(beside, 1);

    // Decode: the codes on top; below them the tones of the chosen code and the reset time.
    auto* tones = new QHBoxLayout(Frame_Dec_xx);
    for (TextBox* box : tones_) {
        tones->addWidget(labelFor(utf8(box->objectName()), Frame_Dec_xx));
        tones->addWidget(box);
    }
    auto* below = new QHBoxLayout;
    below->addWidget(Frame_Dec_xx, 1);
    below->addWidget(labelFor("Combo_Dec_Res_Time", Frame_Decode));
    below->addWidget(Combo_Dec_Res_Time);
    auto* decode = new QVBoxLayout(Frame_Decode);
    decode->addWidget(MSF_Decode, 0, Qt::AlignLeft);
    decode->addLayout(below);
    decode->addStretch(1);

    // The tab strip and its frames are placed by layOutTabArea(), as the window's size asks.
    tabArea_->setMinimumHeight(TabStrip1->sizeHint().height() + TwipsToPixels(kFrameGapTwips) +
                               TwipsToPixels(kFrameHeightTwips));
    // The filter lets layOutTabArea run whenever the tab area's size changes.
    tabArea_->installEventFilter(this);

    bodyLayout().addWidget(tabArea_, 1);
}

bool frm_2tone::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabArea_ && event->type() == QEvent::Resize) layOutTabArea();
    return EditorWindow::eventFilter(watched, event);
}

void frm_2tone::resizeEvent(QResizeEvent* event) {
    EditorWindow::resizeEvent(event);
    // The strip width also depends on the window's own width, so a window resize lays the area out
    // again.
    layOutTabArea();
}

// The tab strip is the window's inner width / 1.02 wide; each frame as wide as the strip, at
// its left edge, 200 twips below the tabs; the encode grid is the frame's width / 2.6 wide,
// the decode grid the frame's width / 1.02.
void frm_2tone::layOutTabArea() {
    // For example, a window 816 px wide gives 800; in a tab area 850 px wide the strip is 800 and
    // left is 25, while a tab area only 780 px wide caps the strip at 780 with left at 0.
    const int stripWidth = std::min(static_cast<int>(width() / 1.02), tabArea_->width());
    const int left = (tabArea_->width() - stripWidth) / 2;
    const int tabsHeight = TabStrip1->sizeHint().height();
    TabStrip1->setGeometry(left, 0, stripWidth, tabsHeight);
    const QRect frame(left, tabsHeight + TwipsToPixels(kFrameGapTwips), stripWidth,
                      TwipsToPixels(kFrameHeightTwips));
    Frame_encode->setGeometry(frame);
    Frame_Decode->setGeometry(frame);

    // Both view borders plus 2 px are taken off before the columns share the width.
    const int inner = 2 * MSF_Encode->view()->frameWidth() + 2;
    // For example, a frame 780 px wide gives an encode grid of 300 px; with 1 px borders, inner is
    // 4, the code column is 59, and each frequency column is (296 - 59) / 2 = 118.
    const int encodeWidth = static_cast<int>(frame.width() / 2.6);
    MSF_Encode->setFixedWidth(encodeWidth);
    const int codeWidth = (encodeWidth - inner) / 5;
    MSF_Encode->setColWidth(0, codeWidth);
    for (int col : {kFirstFrequencyColumn, kSecondFrequencyColumn})
        MSF_Encode->setColWidth(col, (encodeWidth - inner - codeWidth) / 2);

    const int decodeWidth = static_cast<int>(frame.width() / 1.02);
    MSF_Decode->setFixedSize(decodeWidth, TwipsToPixels(kDecodeGridHeightTwips));
    // Slots share the width after the code column; a response is twice as wide as a pair or
    // an alert.
    const int slotsWidth = decodeWidth - inner - codeWidth;
    // Each slot spans four units: a pair, a response twice as wide, and an alert. For example, 640
    // px over 4 slots gives a unit of 40; any remainder of the division is left unused.
    const int unit = slotsWidth / (4 * kTwoToneSlots);
    MSF_Decode->setColWidth(0, codeWidth);
    for (int col = 1; col <= kLastSlotColumn; ++col)
        MSF_Decode->setColWidth(col,
                                DecodeColumnKind(col) == DecodeColumn::Response ? 2 * unit : unit);
}

// ---------------------------------------------------------------------------------------
// Settings

TwoToneSettings frm_2tone::settings() const {
    // Reads rows 1 to kTwoToneCodes into index row - 1, skipping the code number column. Tone sets
    // are copied from toneSets_ as they stand, so text still being typed in a tone box that has
    // not lost focus is not included.
    TwoToneSettings settings;
    for (int row = 1; row <= kTwoToneCodes; ++row) {
        EncodeCells& cells = settings.encode[static_cast<std::size_t>(row - 1)];
        cells.first = utf8(MSF_Encode->textMatrix(row, kFirstFrequencyColumn));
        cells.second = utf8(MSF_Encode->textMatrix(row, kSecondFrequencyColumn));
        DecodeCells& slotCells = settings.decode[static_cast<std::size_t>(row - 1)];
        for (std::size_t s = 0; s < slotCells.size(); ++s) {
            // The three columns of slot s hold, in order, its pair, its response and its alert.
            slotCells[s].pair = utf8(MSF_Decode->textMatrix(row, SlotColumn(s, 0)));
            slotCells[s].response = utf8(MSF_Decode->textMatrix(row, SlotColumn(s, 1)));
            slotCells[s].alert = utf8(MSF_Decode->textMatrix(row, SlotColumn(s, 2)));
        }
    }
    settings.firstTone = Combo_Enc_ys1->currentIndex();
    settings.secondTone = Combo_Enc_ys2->currentIndex();
    settings.gap = Combo_enc_ys3->currentIndex();
    settings.resetTime = Combo_Dec_Res_Time->currentIndex();
    settings.toneSets = toneSets_;
    return settings;
}

// Neither SelectedDecodeCode nor the tone boxes change here; callers refresh the boxes with
// showToneSet or selectDecodeCode.
void frm_2tone::showSettings(const TwoToneSettings& settings) {
    for (int row = 1; row <= kTwoToneCodes; ++row) {
        const EncodeCells& cells = settings.encode[static_cast<std::size_t>(row - 1)];
        MSF_Encode->setTextMatrix(row, kFirstFrequencyColumn, qt(cells.first));
        MSF_Encode->setTextMatrix(row, kSecondFrequencyColumn, qt(cells.second));
        const DecodeCells& slotCells = settings.decode[static_cast<std::size_t>(row - 1)];
        for (std::size_t s = 0; s < slotCells.size(); ++s) {
            MSF_Decode->setTextMatrix(row, SlotColumn(s, 0), qt(slotCells[s].pair));
            MSF_Decode->setTextMatrix(row, SlotColumn(s, 1), qt(slotCells[s].response));
            MSF_Decode->setTextMatrix(row, SlotColumn(s, 2), qt(slotCells[s].alert));
        }
    }
    Combo_Enc_ys1->setPosition(settings.firstTone);
    Combo_Enc_ys2->setPosition(settings.secondTone);
    Combo_enc_ys3->setPosition(settings.gap);
    Combo_Dec_Res_Time->setPosition(settings.resetTime);
    toneSets_ = settings.toneSets;
}

void frm_2tone::showDefaults() {
    // Only the values that SetTwoToneDefaults changes differ from what the controls held before.
    TwoToneSettings current = settings();
    SetTwoToneDefaults(current, replyNames(), state_.TwoTone_Scale);
    showSettings(current);
    for (int row = 1; row <= kTwoToneCodes; ++row) {
        // Code numbers are 1-based even though the settings arrays are 0-based.
        MSF_Encode->setTextMatrix(row, 0, QString::number(row));
        MSF_Decode->setTextMatrix(row, 0, QString::number(row));
    }
    // Needed because showSettings leaves the tone boxes showing the previous tones.
    showToneSet(SelectedDecodeCode);
    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------------------
// Tabs and the decode code shown

void frm_2tone::TabStrip1_Click(int index) {
    // The tone being typed is stored for the current code before the switch to the decode tab
    // resets the selection to code 0.
    leaveToneBox();
    hideCellEditors();
    if (index == kEncodeTab) {
        Frame_encode->show();
        Frame_Decode->hide();
    } else if (index == kDecodeTab) {
        Frame_Decode->show();
        Frame_encode->hide();
        // Entering the decode tab always selects code 0, whichever code was selected before.
        selectDecodeCode(0);
    }
}

void frm_2tone::selectDecodeCode(int k) {
    // k is 0-based, so the caption shows k + 1; for example, k = 0 is shown as code 1.
    SelectedDecodeCode = k;
    showToneSet(k);
    Frame_Dec_xx->setTitle(qt(texts::DecodeFrameCaption(k + 1, state_.Language_Flag)));
}

void frm_2tone::storeToneSet() {
    ToneBoxes boxes;
    for (std::size_t i = 0; i < tones_.size(); ++i)
        boxes[i] = utf8(tones_[i]->text());
    // The boxes go into the set of SelectedDecodeCode, so this must run before the selection
    // changes.
    StoreToneSet(toneSets_, SelectedDecodeCode, boxes, state_.TwoTone_Scale);
}

void frm_2tone::showToneSet(int k) {
    const ToneBoxes boxes = ShowToneSet(toneSets_, k);
    for (std::size_t i = 0; i < tones_.size(); ++i)
        tones_[i]->setText(qt(boxes[i]));
}

void frm_2tone::leaveToneBox() {
    QWidget* focus = QApplication::focusWidget();
    // Returns when the focus is not in any tone box, so the focus moves only out of a tone box.
    if (std::find(tones_.begin(), tones_.end(), focus) == tones_.end()) return;
    MSF_Decode->setFocus(Qt::OtherFocusReason);
}

void frm_2tone::toneBoxLostFocus(TextBox* box) {
    // An accepted tone is shown in its normalized form; an out-of-range tone is warned about,
    // cleared, and the focus is returned to its box; any other result leaves the text as typed.
    const ToneEntry entry = AcceptToneBoxTone(utf8(box->text()));
    if (entry.result == ToneEntryResult::Accepted) {
        box->setText(qt(entry.text));
    } else if (entry.result == ToneEntryResult::OutOfRange) {
        warn(texts::kRangeTitle, texts::kRange);
        box->clear();
        returnFocus(box);
    }
    // Runs for every result, so a box cleared after an out-of-range warning stores its empty text.
    storeToneSet();
}

// ---------------------------------------------------------------------------------------
// The encode grid

// Encode tones are typed; a tone out of range is refused, a blank one leaves the cell as it
// was. Decode cells are chosen from lists that start on a preselected item; a response or
// an alert without its pair is dropped. A code number leaves the cell being edited.
void frm_2tone::declareColumns() {
    const auto warnUser = [this](const Bilingual& title, const Bilingual& message) {
        warn(title, message);
    };
    // The encode grid edits through the text overlay and no drop-down; the decode grid below uses
    // the reverse pairing.
    encodeEditing_ = new CellEditing(*MSF_Encode, Text_Encode, nullptr, warnUser,
                                     CellEditing::HeadingClick::LeavesCell, this);
    for (int col : {kFirstFrequencyColumn, kSecondFrequencyColumn})
        encodeEditing_->setColumn(
            col, {.commit = [this, col](int row, const QString& text, CellCommitKey) {
                const ToneEntry entry = AcceptEncodeCellTone(utf8(text));
                if (entry.result == ToneEntryResult::Accepted)
                    return CellCommit::store(qt(entry.text));
                if (entry.result == ToneEntryResult::OutOfRange)
                    return CellCommit::refuse(texts::kRangeTitle, texts::kRange);
                // For a blank or otherwise unaccepted entry, the cell's current text is stored
                // back.
                return CellCommit::store(MSF_Encode->textMatrix(row, col));
            }});

    decodeEditing_ = new CellEditing(*MSF_Decode, nullptr, Combo_Decode, warnUser,
                                     CellEditing::HeadingClick::LeavesCell, this);
    for (int col = 1; col <= kLastSlotColumn; ++col) {
        const DecodeColumn kind = DecodeColumnKind(col);
        // Pair columns are never blanked on commit; only responses and alerts depend on a pair.
        const bool needsPair = kind == DecodeColumn::Response || kind == DecodeColumn::Alert;
        decodeEditing_->setColumn(
            col,
            {.editor = CellColumn::Editor::List,
             .list =
                 [this, col](int) {
                     // The list is built each time it opens, from the current reply names.
                     const DecodeCellList list = DecodeCellItems(col, replyNames());
                     QStringList items;
                     for (const std::string& item : list.items)
                         items << qt(item);
                     return CellList{items, list.preselected, false};
                 },
             .commit =
                 [this, col, needsPair](int row, const QString& text, CellCommitKey) {
                     // Looks at the pair of the same slot and row; for example, a response chosen
                     // while that pair is blank is stored as an empty cell.
                     const bool pairEmpty =
                         MSF_Decode->textMatrix(row, DecodePairColumn(col)).trimmed().isEmpty();
                     return CellCommit::store(needsPair && pairEmpty ? QString() : text);
                 }});
    }
}

void frm_2tone::MSF_Encode_DblClick() {
    // A double-click on a code number clears both tones of that code and leaves the number itself.
    const int row = MSF_Encode->mouseRow();
    if (MSF_Encode->mouseCol() != 0 || row < 1) return;  // the headings stay
    MSF_Encode->setTextMatrix(row, kFirstFrequencyColumn, QString());
    MSF_Encode->setTextMatrix(row, kSecondFrequencyColumn, QString());
}

// ---------------------------------------------------------------------------------------
// The decode grid

// The code clicked becomes the selected one; its cell opens through the cell editing.
void frm_2tone::MSF_Decode_Click() {
    const int row = MSF_Decode->mouseRow();
    // A click on the heading row selects nothing; a click in any column of a code row selects that
    // code.
    if (row < 1) return;
    leaveToneBox();
    selectDecodeCode(row - 1);
}

void frm_2tone::MSF_Decode_DblClick() {
    const int row = MSF_Decode->mouseRow();
    if (MSF_Decode->mouseCol() != 0 || row < 1) return;  // the headings stay
    // Storing the typed tone now means a later loss of focus cannot write the old box text over
    // the zeros set below.
    leaveToneBox();
    for (int col = 1; col <= kLastSlotColumn; ++col)
        MSF_Decode->setTextMatrix(row, col, QString());
    // The list over a cell of the row would put its item back as the cell is left.
    if (decodeEditing_->row() == row) decodeEditing_->close();
    // Every tone of the cleared code becomes 0, and the boxes are then refreshed to show them.
    toneSets_[static_cast<std::size_t>(row - 1)].fill(0);
    showToneSet(row - 1);
}

void frm_2tone::hideCellEditors() {
    // Both grids are closed, whichever tab is showing.
    encodeEditing_->close();
    decodeEditing_->close();
}

// ---------------------------------------------------------------------------------------
// Buttons

void frm_2tone::Command_def_Click() {
    // While the window is busy, the defaults are refused and the controls are left unchanged.
    if (refuseWhileBusy(texts::kBusy)) return;
    hideCellEditors();
    resetProgress();
    // The selected decode code is kept; showDefaults shows its default tones.
    showDefaults();
}

void frm_2tone::prepareWrite() {
    // The write image is encoded from the controls as they are at this moment, with the tone sets
    // taken from toneSets_.
    plan_.writeImage = EncodeTwoToneImage(settings());
}

}  // namespace orvex
