/*
 * A five-tone settings editor with three tabs: standards, encode and decode. Each tab is a group
 * box holding a grid whose cells are edited through overlay text boxes and drop-down lists, with
 * lists and check boxes beside it. settings() reads every grid cell and control into a
 * FiveToneSettings, showSettings writes one back, and showDefaults fills the lists and then
 * applies the defaults over the current settings. A write encodes settings() into plan_'s image,
 * and a read decodes the device image and shows it. Each decode code's actions are kept packed in
 * DecodeActions and are edited through a check-box matrix for the code selected in the decode
 * grid.
 */
#include "windows/fivetone/frm_5tone.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/fivetone/FiveToneCodeCheck.h"
#include "core/fivetone/FiveToneColumns.h"
#include "core/fivetone/FiveToneDefaults.h"
#include "core/fivetone/FiveToneTexts.h"
#include "windows/editor/ListBox.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = fivetone_texts;

namespace {

// Looks up the bilingual caption of a control by its object name.
Bilingual CaptionOf(std::string_view name) {
    return CaptionIn(texts::kCaptions, name);
}

// Command_def appears in buttonRow but not in buttons; the constructor adds it itself with
// addButton.
const EditorFrameProfile kProfile{
    .name = "frm_5tone",
    .caption = CaptionOf("frm_5tone"),
    .writeButtonName = "Command_Write",
    .widthDivisor = 1.3,
    .heightDivisor = 1.25,
    .buttons = {CaptionOf("Command_read"), CaptionOf("Command_Write"), CaptionOf("Command_open"),
                CaptionOf("Command_save"), CaptionOf("Command_close")},
    .buttonRow = {"Command_read", "Command_Write", "Command_def", "Command_save", "Command_open",
                  "Command_close"},
    .engine = FiveTonePlan::Settings(),
    .closeRefusal = texts::kBusyClose,
    .openDialog = std::nullopt,
    .saveDialog = std::nullopt,
    .closesDialogsOf = {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
    .filesWaitForTransfers = false,
};

// One heading row plus a row per code, so code c lives on row c + 1.
constexpr int kGridRows = kFiveToneCodes + 1;

// Converts each string to a QString, keeping the order.
QStringList Items(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items)
        list << qt(item);
    return list;
}

std::vector<std::string> StandardNames() {
    return {kFiveToneStandardNames.begin(), kFiveToneStandardNames.end()};
}

// The column widths of a grid from its headings, at least `minimum` characters wide.
void FitColumns(FlexGrid* grid, const QString& minimum) {
    // Each column gets the wider of its heading (row 0) and `minimum`, plus the width of "00" as
    // padding. For example, a 40 px heading, a 50 px minimum and 14 px of padding give 64 px.
    const QFontMetrics metrics(grid->font());
    const int padding = metrics.horizontalAdvance("00");
    for (int col = 0; col < grid->cols(); ++col)
        grid->setColWidth(col, std::max(metrics.horizontalAdvance(grid->textMatrix(0, col)),
                                        metrics.horizontalAdvance(minimum)) +
                                   padding);
}

}  // namespace

frm_5tone::frm_5tone(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      Command_def(addButton("Command_def", CaptionOf("Command_def"))),
      plan_(context.state) {
    // Controls must exist before they are laid out, and before showDefaults and the read callback
    // touch them.
    buildControls();
    layOutControls();
    // Open cell editors are closed before the read settings replace the grid texts. Then code 1's
    // actions and title are shown.
    plan_.onRead = [this](const FiveToneReadImage& read) {
        hideCellEditors();
        showSettings(DecodeFiveToneImage(read, state_.texts.callOptions));
        selectDecodeCode(0);
    };
    installEngine(plan_);
    connect(Command_def, &QPushButton::clicked, this, &frm_5tone::Command_def_Click);

    // Form_Load
    Frame_Dec_xx->setTitle(caption(texts::kDecodeActionsFirst));
    // After its tabs were added the bar already stands at 0, so setting 0 emits nothing. The
    // explicit call hides the encode and decode frames.
    TabStrip1->setCurrentIndex(0);
    TabStrip1_Click(0);
    showDefaults();
}

// ---------------------------------------------------------------------------------------
// Controls

void frm_5tone::buildControls() {
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    for (const Bilingual& tab : texts::kTabs)
        TabStrip1->addTab(caption(tab));
    // Connected after the tabs are added, so adding them does not run the handler before the
    // frames exist.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frm_5tone::TabStrip1_Click);

    const auto frame = [this](const char* name) {
        auto* box = new QGroupBox(caption(CaptionOf(name)), this);
        box->setObjectName(name);
        return box;
    };
    Frame_std = frame("Frame_std");
    Frame_encode = frame("Frame_encode");
    Frame_decode = frame("Frame_decode");
    buildStandardFrame();
    buildEncodeFrame();
    buildDecodeFrame();
    // The column rules need the grids and overlay editors built by the three frame builders.
    declareColumns();

    // The reply settings: kept, never shown.
    Check_Dec_back = new QCheckBox(caption(CaptionOf("Check_Dec_back")), this);
    Check_Dec_back->setObjectName("Check_Dec_back");
    Check_Dec_Bcl = new QCheckBox(caption(CaptionOf("Check_Dec_Bcl")), this);
    Check_Dec_Bcl->setObjectName("Check_Dec_Bcl");
    Combo_Dec_Back_Time = new ListBox(this, ListBox::Typing::Ignored);
    Combo_Dec_Back_Time->setObjectName("Combo_Dec_Back_Time");
    auto* label8 = new QLabel(caption(CaptionOf("Label8")), this);
    label8->setObjectName("Label8");
    // Though hidden, these four controls are still read by settings() and written by showSettings,
    // so their values pass through reads and writes.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Check_Dec_back, Check_Dec_Bcl,
                                                           Combo_Dec_Back_Time, label8})
        hidden->hide();
}

void frm_5tone::buildStandardFrame() {
    MSF_Chann = new FlexGrid(Frame_std);
    MSF_Chann->setObjectName("MSF_Chann");
    MSF_Chann->setRows(kGridRows);
    // The headings must be set before FitColumns, which measures row 0.
    MSF_Chann->setFormatString(caption(texts::kStandardsHeader));
    FitColumns(MSF_Chann, "PDZVEI");
    Combo_edit = new OverlayDropDown(MSF_Chann);
    Combo_edit->setObjectName("Combo_edit");

    Combo_stxh = new ListBox(Frame_std, ListBox::Typing::Ignored);
    Combo_stxh->setObjectName("Combo_stxh");
    // Selecting a standard refreshes the frequency labels beside it.
    connect(Combo_stxh, &QComboBox::currentIndexChanged, this, &frm_5tone::showFrequencies);
    auto* name = new QLabel(caption(CaptionOf("Label_std_name")), Frame_std);
    name->setObjectName("Label_std_name");

    auto* panel = new QGridLayout;
    panel->addWidget(name, 0, 0);
    panel->addWidget(Combo_stxh, 0, 1);
    // Gives each digit a code label and a frequency label, on rows 1 to kFiveToneDigits below the
    // name row.
    for (int d = 0; d < kFiveToneDigits; ++d) {
        auto* code = new QLabel(QString(QChar(CodeToDigit(std::uint8_t(d)))), Frame_std);
        code->setObjectName(QString("Label_code_%1").arg(d));
        auto* freq = new QLabel(Frame_std);
        freq->setObjectName(QString("Label_freq_%1").arg(d));
        Label_code[size_t(d)] = code;
        Label_freq[size_t(d)] = freq;
        panel->addWidget(code, 1 + d, 0, Qt::AlignRight);
        panel->addWidget(freq, 1 + d, 1);
    }
    // The stretch row after the last digit keeps the labels packed at the top.
    panel->setRowStretch(kFiveToneDigits + 1, 1);

    auto* layout = new QHBoxLayout(Frame_std);
    // The grid and the panel share extra width 5 to 4.
    layout->addWidget(MSF_Chann, 5);
    layout->addLayout(panel, 4);
}

void frm_5tone::buildEncodeFrame() {
    MSF_Encode = new FlexGrid(Frame_encode);
    MSF_Encode->setObjectName("MSF_Encode");
    MSF_Encode->setRows(kGridRows);
    MSF_Encode->setFormatString(caption(texts::kEncodeHeader));
    FitColumns(MSF_Encode, "000000");
    Text_Encode = new OverlayTextBox(MSF_Encode);
    Text_Encode->setObjectName("Text_Encode");
    Combo_Encode = new OverlayDropDown(MSF_Encode);
    Combo_Encode->setObjectName("Combo_Encode");
    // A double click on a code number clears its row; see MSF_Encode_DblClick.
    connect(MSF_Encode, &FlexGrid::doubleClicked, this, &frm_5tone::MSF_Encode_DblClick);
    // Warns while the code is being typed, before any commit.
    connect(Text_Encode, &QLineEdit::textChanged, this,
            [this] { codeTextChanged(Text_Encode, texts::kEncodeLength); });

    auto* timings = new QFormLayout;
    static constexpr std::array<const char*, 4> kTimingLists = {"Combo_Enc_ys1", "Combo_Enc_ys2",
                                                                "Combo_enc_ys3", "Combo_Enc_ys4"};
    static constexpr std::array<const char*, 4> kTimingLabels = {"Label_enc_ys1", "Label_enc_ys2",
                                                                 "Label_enc_ys3", "Label_enc_ys4"};
    // The loop indexes both four-entry name arrays, so encodeTimings_ must not have more than four
    // lists.
    for (size_t i = 0; i < encodeTimings_.size(); ++i) {
        auto* list = new ListBox(Frame_encode, ListBox::Typing::Ignored);
        list->setObjectName(kTimingLists[i]);
        encodeTimings_[i] = list;
        auto* label = new QLabel(caption(CaptionOf(kTimingLabels[i])), Frame_encode);
        label->setObjectName(kTimingLabels[i]);
        label->setWordWrap(true);
        timings->addRow(label, list);
    }

    auto* layout = new QHBoxLayout(Frame_encode);
    layout->addWidget(MSF_Encode, 5);
    layout->addLayout(timings, 3);
}

void frm_5tone::buildDecodeFrame() {
    MSF_Decode = new FlexGrid(Frame_decode);
    MSF_Decode->setObjectName("MSF_Decode");
    MSF_Decode->setRows(kGridRows);
    MSF_Decode->setFormatString(caption(texts::kDecodeHeader));
    FitColumns(MSF_Decode, "000000");
    // The height is given in twips and converted to pixels.
    MSF_Decode->setMinimumHeight(TwipsToPixels(4000));
    Text_Decode = new OverlayTextBox(MSF_Decode);
    Text_Decode->setObjectName("Text_Decode");
    Combo_Decode = new OverlayDropDown(MSF_Decode);
    Combo_Decode->setObjectName("Combo_Decode");
    connect(MSF_Decode, &FlexGrid::doubleClicked, this, &frm_5tone::MSF_Decode_DblClick);
    connect(Text_Decode, &QLineEdit::textChanged, this,
            [this] { codeTextChanged(Text_Decode, texts::kDecodeLength); });

    // The actions of the selected code: a row per frame, DISP, LED, CTRL and ALERT, then the
    // five group-call positions.
    Frame_Dec_xx = new QGroupBox(Frame_decode);
    Frame_Dec_xx->setObjectName("Frame_Dec_xx");
    auto* actions = new QGridLayout(Frame_Dec_xx);
    const auto label = [this](const QString& name, const QString& text) {
        auto* l = new QLabel(text, Frame_Dec_xx);
        l->setObjectName(name);
        return l;
    };
    static constexpr std::array<const char*, 4> kActionLabels = {"Label_Disp", "Label_led",
                                                                 "Label_ctrl", "Label_Tishi"};
    // Row 0 holds the headings: column 0 stays empty, columns 1 to 4 hold the four action labels,
    // and columns 5 onward hold positions 1 to kCodeDigits.
    for (size_t a = 0; a < kActionLabels.size(); ++a)
        actions->addWidget(label(kActionLabels[a], caption(CaptionOf(kActionLabels[a]))), 0,
                           1 + int(a), Qt::AlignCenter);
    for (int p = 0; p < kCodeDigits; ++p)
        actions->addWidget(label(QString("Label_zh%1").arg(p), QString::number(p + 1)), 0, 5 + p,
                           Qt::AlignCenter);
    const auto check = [this](const QString& name) {
        auto* box = new QCheckBox(Frame_Dec_xx);
        box->setObjectName(name);
        // clicked is emitted for the user's clicks, not for setChecked, so each click stores the
        // whole matrix for the selected code.
        connect(box, &QCheckBox::clicked, this, &frm_5tone::StoreDecodeActions);
        return box;
    };
    // Row 1 + f belongs to frame f, with its four action boxes first and then one box per
    // position. Check_zh is indexed by position first, then by frame.
    for (int f = 0; f < kCodeFrames; ++f) {
        const QString row = QString("Label_F%1").arg(f + 1);
        actions->addWidget(label(row, caption(CaptionOf(utf8(row)))), 1 + f, 0);
        const size_t i = size_t(f);
        Check_Disp[i] = check(QString("Check_Disp_%1").arg(f));
        Check_Led[i] = check(QString("Check_Led_%1").arg(f));
        Check_Kz[i] = check(QString("Check_Kz_%1").arg(f));
        Check_Ts[i] = check(QString("Check_Ts_%1").arg(f));
        int col = 1;
        for (QCheckBox* box : {Check_Disp[i], Check_Led[i], Check_Kz[i], Check_Ts[i]})
            actions->addWidget(box, 1 + f, col++, Qt::AlignCenter);
        for (int p = 0; p < kCodeDigits; ++p) {
            Check_zh[size_t(p)][i] = check(QString("Check_zh%1_%2").arg(p).arg(f));
            actions->addWidget(Check_zh[size_t(p)][i], 1 + f, col++, Qt::AlignCenter);
        }
    }

    Combo_Dec_Res_Time = new ListBox(Frame_decode, ListBox::Typing::Ignored);
    Combo_Dec_Res_Time->setObjectName("Combo_Dec_Res_Time");
    auto* reset = new QLabel(caption(CaptionOf("Label_Reset_time")), Frame_decode);
    reset->setObjectName("Label_Reset_time");
    auto* resetForm = new QFormLayout;
    resetForm->addRow(reset, Combo_Dec_Res_Time);

    auto* below = new QHBoxLayout;
    below->addWidget(Frame_Dec_xx);
    below->addLayout(resetForm);
    // The stretch keeps the actions box and the reset list at the left.
    below->addStretch(1);
    auto* layout = new QVBoxLayout(Frame_decode);
    // Only the grid takes extra height.
    layout->addWidget(MSF_Decode, 1);
    layout->addLayout(below);
}

void frm_5tone::layOutControls() {
    bodyLayout().addWidget(TabStrip1);
    // All three frames are added, and TabStrip1_Click shows only one of them at a time.
    for (QGroupBox* box : {Frame_std, Frame_encode, Frame_decode}) {
        box->setMinimumHeight(TwipsToPixels(6100));
        bodyLayout().addWidget(box, 1);
    }
}

// ---------------------------------------------------------------------------------------
// Tabs, the frequency panel and the decode actions

void frm_5tone::TabStrip1_Click(int index) {
    // Editors are closed before their grid is hidden, so none stays open over a hidden grid.
    hideCellEditors();
    Frame_std->setVisible(index == 0);
    Frame_encode->setVisible(index == 1);
    Frame_decode->setVisible(index == 2);
    // Opening the decode tab always selects code 1 again.
    if (index == 2) selectDecodeCode(0);
}

void frm_5tone::selectDecodeCode(int code) {
    // The title counts codes from 1, so code 0 is titled with 1.
    SelectedDecodeCode = code;
    ShowDecodeActions(code);
    Frame_Dec_xx->setTitle(qt(CountedLabel(texts::kDecodeActionsBefore, code + 1,
                                           texts::kDecodeActionsAfter, state_.Language_Flag)));
}

void frm_5tone::showFrequencies() {
    const auto frequencies = StandardFrequencyTexts(Combo_stxh->currentIndex());
    // Fills one label per digit from the texts of the selected standard.
    for (size_t d = 0; d < Label_freq.size(); ++d)
        Label_freq[d]->setText(qt(frequencies[d]));
}

void frm_5tone::ShowDecodeActions(int code) {
    // Ignores codes outside the table.
    if (code < 0 || code >= kFiveToneCodes) return;
    // While set, StoreDecodeActions returns, so boxes set one by one here are not packed back
    // half-done.
    showingActions_ = true;
    // Unpacks the code's stored value into per-frame boxes: four actions and one flag per
    // position.
    const DecodeActionBoxes boxes = UnpackDecodeActions(DecodeActions[size_t(code)]);
    for (size_t f = 0; f < kCodeFrames; ++f) {
        Check_Disp[f]->setChecked(boxes[f].disp);
        Check_Led[f]->setChecked(boxes[f].led);
        Check_Kz[f]->setChecked(boxes[f].ctrl);
        Check_Ts[f]->setChecked(boxes[f].alert);
        for (size_t p = 0; p < kCodeDigits; ++p)
            Check_zh[p][f]->setChecked(boxes[f].positions[p]);
    }
    showingActions_ = false;
}

void frm_5tone::StoreDecodeActions() {
    if (showingActions_) return;
    DecodeActionBoxes boxes;
    for (size_t f = 0; f < kCodeFrames; ++f) {
        boxes[f].disp = Check_Disp[f]->isChecked();
        boxes[f].led = Check_Led[f]->isChecked();
        boxes[f].ctrl = Check_Kz[f]->isChecked();
        boxes[f].alert = Check_Ts[f]->isChecked();
        for (size_t p = 0; p < kCodeDigits; ++p)
            boxes[f].positions[p] = Check_zh[p][f]->isChecked();
    }
    // Stores at SelectedDecodeCode, which selectDecodeCode sets. The index is not range-checked
    // here.
    DecodeActions[size_t(SelectedDecodeCode)] = PackDecodeActions(boxes);
}

// ---------------------------------------------------------------------------------------
// Cell editors

// Standards: every digit and the period are chosen from lists. Encode and decode: the codes
// are typed (a code too long is refused and its box keeps the cell), the standards and the
// decode functions are chosen from lists that start on their first item, and a row without
// its first frame (encode) or its standard (decode) is emptied; a decode function without
// its frame is dropped. A code number leaves the cell being edited.
void frm_5tone::declareColumns() {
    // Passes the cell rules' warnings on to the window's own warning box.
    const auto warnUser = [this](const Bilingual& title, const Bilingual& message) {
        warn(title, message);
    };
    standardsEditing_ = new CellEditing(*MSF_Chann, nullptr, Combo_edit, warnUser,
                                        CellEditing::HeadingClick::Closes, this);
    // Column 0 holds the standard names and is not edited. The period column lists periods, and
    // each other column lists tone digits, with no item chosen at first.
    for (int col = 1; col < MSF_Chann->cols(); ++col)
        standardsEditing_->setColumn(
            col,
            {.editor = CellColumn::Editor::List, .list = [col](int) {
                 return CellList{Items(col == kPeriodColumn ? PeriodItems() : ToneDigitItems())};
             }});
    // The grid rows and Combo_stxh's items both come in order from kFiveToneStandardNames, so row
    // r matches item r − 1.
    connect(standardsEditing_, &CellEditing::cellClicked, this,
            [this](int row) { Combo_stxh->setCurrentIndex(row - 1); });

    // The 0 makes the list open on its first item.
    const auto firstItem = [](std::vector<std::string> items) { return CellList{Items(items), 0}; };
    encodeEditing_ = new CellEditing(*MSF_Encode, Text_Encode, Combo_Encode, warnUser,
                                     CellEditing::HeadingClick::LeavesCell, this);
    // The standard column stores the chosen item as it is, and every other column is a typed code.
    // Both then go through emptyRowWithout.
    for (int col = kEncodeFrame1; col <= kEncodeStandard; ++col) {
        CellColumn column{.commit = [this, col](int row, const QString& text, CellCommitKey) {
            const CellCommit commit =
                col == kEncodeStandard
                    ? CellCommit::store(text)
                    : commitCode(*MSF_Encode, row, col, text, texts::kEncodeLength);
            return emptyRowWithout(*MSF_Encode, row, col, commit, kEncodeFrame1, kEncodeStandard);
        }};
        if (col > kEncodeFrame1) column.filledFirst = {kEncodeFrame1};
        if (col == kEncodeStandard) {
            column.editor = CellColumn::Editor::List;
            column.list = [firstItem](int) { return firstItem(StandardNames()); };
        }
        encodeEditing_->setColumn(col, std::move(column));
    }

    decodeEditing_ = new CellEditing(*MSF_Decode, Text_Decode, Combo_Decode, warnUser,
                                     CellEditing::HeadingClick::LeavesCell, this);
    for (int col = kDecodeStandard; col <= kDecodeLastColumn; ++col) {
        // Code columns go through commitCode. A function column is stored empty when the frame
        // column just left of it is empty, since each function sits at its frame's column + 1.
        CellColumn column{.commit = [this, col](int row, const QString& text, CellCommitKey) {
            CellCommit commit = CellCommit::store(text);
            if (!IsDecodeListColumn(col)) {
                commit = commitCode(*MSF_Decode, row, col, text, texts::kDecodeLength);
            } else if (col != kDecodeStandard &&
                       MSF_Decode->textMatrix(row, col - 1).trimmed().isEmpty()) {
                commit = CellCommit::store({});  // a function without its frame
            }
            return emptyRowWithout(*MSF_Decode, row, col, commit, kDecodeStandard,
                                   kDecodeLastColumn);
        }};
        if (col > kDecodeStandard) column.filledFirst = {kDecodeStandard};
        if (col == kDecodeStandard) {
            column.editor = CellColumn::Editor::List;
            column.list = [firstItem](int) { return firstItem(StandardNames()); };
        } else if (IsDecodeListColumn(col)) {
            column.editor = CellColumn::Editor::List;
            // Function names come from the current texts each time a list opens, so a change to
            // those texts shows in the next list.
            column.list = [this, firstItem](int) {
                const auto& names = state_.texts.callOptions;
                return firstItem({names.begin(), names.end()});
            };
        }
        decodeEditing_->setColumn(col, std::move(column));
    }
    connect(decodeEditing_, &CellEditing::cellClicked, this,
            [this](int row) { selectDecodeCode(row - 1); });

    for (auto [editing, box] :
         {std::pair{encodeEditing_, Text_Encode}, {decodeEditing_, Text_Decode}}) {
        // A refused code keeps its text box open, and the focus goes back to it.
        editing->setKeepsRefusedEditor(true);
        connect(editing, &CellEditing::refused, this, [this, box] { returnFocus(box); });
    }
}

CellCommit frm_5tone::commitCode(const FlexGrid& grid, int row, int col, const QString& text,
                                 const Bilingual& lengthMessage) {
    // Store commits the typed text. KeepCell commits the grid's current text, leaving the cell
    // unchanged. Refuse falls out of the switch and returns the length message.
    switch (LeaveCodeBox(utf8(text))) {
        case CodeLeave::Store:
            return CellCommit::store(text);
        case CodeLeave::KeepCell:
            return CellCommit::store(grid.textMatrix(row, col));
        case CodeLeave::Refuse:
            break;
    }
    return CellCommit::refuse(texts::kCodeTitle, lengthMessage);
}

// A row whose column `first` is left empty is emptied from `first` to `last`.
CellCommit frm_5tone::emptyRowWithout(FlexGrid& grid, int row, int col, CellCommit commit,
                                      int first, int last) {
    if (commit.outcome == CellCommit::Outcome::Refuse) return commit;
    // When the first column is the one being committed, the grid still holds its old text, so the
    // new text is used instead.
    const QString firstText = col == first ? commit.text : grid.textMatrix(row, first);
    if (!firstText.trimmed().isEmpty()) return commit;
    // For example, committing "123" into frame 2 of an encode row whose frame 1 is empty clears
    // frame 1 through the standard. The commit text is cleared too, so the stored cell stays
    // empty.
    for (int c = first; c <= last; ++c)
        grid.setTextMatrix(row, c, {});
    commit.text.clear();
    return commit;
}

void frm_5tone::hideCellEditors() {
    standardsEditing_->close();
    encodeEditing_->close();
    decodeEditing_->close();
}

// Runs on every change of the box's text. It warns once when the code is too long and once per bad
// digit, so two bad digits give two warnings.
void frm_5tone::codeTextChanged(const QLineEdit* box, const Bilingual& lengthMessage) {
    const CodeBoxCheck check = CheckCodeBox(utf8(box->text()));
    if (check.tooLong) warn(texts::kCodeTitle, lengthMessage);
    for (int i = 0; i < check.badDigits; ++i)
        warn(texts::kCodeTitle, texts::kDigit);
}

// ---------------------------------------------------------------------------------------
// Double clicks on a code number

void frm_5tone::MSF_Encode_DblClick() {
    const int row = MSF_Encode->mouseRow();
    // Only the code-number column of a code row reacts; row 0 holds the headings.
    if (row < 1 || MSF_Encode->mouseCol() != 0) return;
    for (int col = kEncodeFrame1; col <= kEncodeStandard; ++col)
        MSF_Encode->setTextMatrix(row, col, {});
}

void frm_5tone::MSF_Decode_DblClick() {
    const int row = MSF_Decode->mouseRow();
    if (row < 1 || MSF_Decode->mouseCol() != 0) return;
    for (int col = kDecodeStandard; col <= kDecodeLastColumn; ++col)
        MSF_Decode->setTextMatrix(row, col, {});
    // Also clears the code's actions and selects the code, so the matrix shows the cleared
    // actions.
    DecodeActions[size_t(row - 1)] = {};
    selectDecodeCode(row - 1);
}

// ---------------------------------------------------------------------------------------
// Settings

FiveToneSettings frm_5tone::settings() const {
    FiveToneSettings s;
    // Standard rows keep period, group tone and repeat tone in columns 1, 2 and 3; column 0 holds
    // the name.
    for (int i = 0; i < kFiveToneStandards; ++i)
        s.standards[size_t(i)] = {utf8(MSF_Chann->textMatrix(i + 1, 1)),
                                  utf8(MSF_Chann->textMatrix(i + 1, 2)),
                                  utf8(MSF_Chann->textMatrix(i + 1, 3))};
    for (int c = 0; c < kFiveToneCodes; ++c) {
        const int row = c + 1;
        FiveToneEncodeRow& encode = s.encode[size_t(c)];
        for (int f = 0; f < kCodeFrames; ++f)
            encode.frames[size_t(f)] = utf8(MSF_Encode->textMatrix(row, kEncodeFrame1 + f));
        encode.transpond = utf8(MSF_Encode->textMatrix(row, kEncodeTranspond));
        encode.standard = utf8(MSF_Encode->textMatrix(row, kEncodeStandard));

        FiveToneDecodeRow& decode = s.decode[size_t(c)];
        decode.standard = utf8(MSF_Decode->textMatrix(row, kDecodeStandard));
        for (int f = 0; f < kCodeFrames; ++f) {
            // Each decode function is stored in the column just right of its frame.
            decode.frames[size_t(f)] = utf8(MSF_Decode->textMatrix(row, DecodeFrameColumn(f)));
            decode.functions[size_t(f)] =
                utf8(MSF_Decode->textMatrix(row, DecodeFrameColumn(f) + 1));
        }
        decode.reply = utf8(MSF_Decode->textMatrix(row, kDecodeReply));
    }
    for (size_t i = 0; i < encodeTimings_.size(); ++i)
        s.encodeTimings[i] = encodeTimings_[i]->currentIndex();
    s.DecodeActions = DecodeActions;
    s.resetTime = Combo_Dec_Res_Time->currentIndex();
    s.replyAfterAll = Check_Dec_back->isChecked();
    s.replyWhenIdle = Check_Dec_Bcl->isChecked();
    s.replyDelay = Combo_Dec_Back_Time->currentIndex();
    return s;
}

void frm_5tone::showSettings(const FiveToneSettings& s) {
    for (int i = 0; i < kFiveToneStandards; ++i) {
        const FiveToneStandardRow& row = s.standards[size_t(i)];
        MSF_Chann->setTextMatrix(i + 1, 1, qt(row.period));
        MSF_Chann->setTextMatrix(i + 1, 2, qt(row.groupTone));
        MSF_Chann->setTextMatrix(i + 1, 3, qt(row.repeatTone));
    }
    for (int c = 0; c < kFiveToneCodes; ++c) {
        const int row = c + 1;
        const FiveToneEncodeRow& encode = s.encode[size_t(c)];
        for (int f = 0; f < kCodeFrames; ++f)
            MSF_Encode->setTextMatrix(row, kEncodeFrame1 + f, qt(encode.frames[size_t(f)]));
        MSF_Encode->setTextMatrix(row, kEncodeTranspond, qt(encode.transpond));
        MSF_Encode->setTextMatrix(row, kEncodeStandard, qt(encode.standard));

        const FiveToneDecodeRow& decode = s.decode[size_t(c)];
        MSF_Decode->setTextMatrix(row, kDecodeStandard, qt(decode.standard));
        for (int f = 0; f < kCodeFrames; ++f) {
            MSF_Decode->setTextMatrix(row, DecodeFrameColumn(f), qt(decode.frames[size_t(f)]));
            MSF_Decode->setTextMatrix(row, DecodeFrameColumn(f) + 1,
                                      qt(decode.functions[size_t(f)]));
        }
        MSF_Decode->setTextMatrix(row, kDecodeReply, qt(decode.reply));
    }
    for (size_t i = 0; i < encodeTimings_.size(); ++i)
        encodeTimings_[i]->setPosition(s.encodeTimings[i]);
    DecodeActions = s.DecodeActions;
    // SelectedDecodeCode keeps its code, so the matrix shows the new actions for the code already
    // selected.
    ShowDecodeActions(SelectedDecodeCode);
    // setPosition keeps an index one beyond the list on the last item.
    Combo_Dec_Res_Time->setPosition(s.resetTime);
    Check_Dec_back->setChecked(s.replyAfterAll);
    Check_Dec_Bcl->setChecked(s.replyWhenIdle);
    Combo_Dec_Back_Time->setPosition(s.replyDelay);
}

void frm_5tone::showDefaults() {
    // The lists are filled before settings() reads their positions. setItems leaves nothing
    // selected until the defaults set a position.
    Combo_stxh->setItems(Items(StandardNames()));
    Combo_stxh->setPosition(kDefaultShownStandard);
    showFrequencies();
    for (int i = 0; i < kFiveToneStandards; ++i)
        MSF_Chann->setTextMatrix(i + 1, 0, qt(kFiveToneStandardNames[size_t(i)]));
    for (int row = 1; row <= kFiveToneCodes; ++row) {
        MSF_Encode->setTextMatrix(row, 0, QString::number(row));
        MSF_Decode->setTextMatrix(row, 0, QString::number(row));
    }
    const QStringList timings = Items(ToneTimingItems());
    for (ListBox* timing : encodeTimings_)
        timing->setItems(timings);
    Combo_Dec_Res_Time->setItems(Items(ResetTimeItems()));
    Combo_Dec_Back_Time->setItems(Items(ReplyDelayItems()));

    // The defaults are applied over the settings as they stand, and the result is then shown.
    FiveToneSettings current = settings();
    SetFiveToneDefaults(current, state_.texts.callOptions);
    showSettings(current);
    selectDecodeCode(0);

    ProgressBar1->hide();
}

// ---------------------------------------------------------------------------------------
// Buttons

void frm_5tone::Command_def_Click() {
    // Nothing changes while a transfer is busy.
    if (refuseWhileBusy(texts::kBusy)) return;
    // Open editors are closed before the defaults replace the cells under them.
    hideCellEditors();
    resetProgress();
    showDefaults();
}

void frm_5tone::prepareWrite() {
    // Encodes the settings shown now into the image that the write sends.
    plan_.writeImage = EncodeFiveToneImage(settings());
}

}  // namespace orvex
