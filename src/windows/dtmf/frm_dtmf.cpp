/*
 * Runs the DTMF editor window on top of EditorWindow. The constructor builds a grid of code groups
 * with an overlay cell editor, the code boxes, the check boxes and the lists, lays them out, and
 * hooks DtmfPlan's onRead so that a read image is decoded and shown. settings() and showSettings()
 * carry values between the controls and a DtmfSettings. prepareWrite() encodes settings() into
 * plan_.writeImage before the frame starts a write. Checked code boxes are tested on every edit
 * and when they lose the focus; a failing box is emptied and takes the focus back.
 */
#include "windows/dtmf/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/dtmf/DtmfCodeCheck.h"
#include "core/dtmf/DtmfColumns.h"
#include "core/dtmf/DtmfDefaults.h"
#include "core/dtmf/DtmfTexts.h"
#include "windows/editor/ListBox.h"
#include "windows/editor/ListFit.h"
#include "windows/editor/TextBox.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayTextBox.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = dtmf_texts;

namespace {

Bilingual CaptionOf(std::string_view name) {
    return CaptionIn(texts::kCaptions, name);
}

// EditorWindow keeps a reference to its profile, so the profile lives at file scope for as long as
// any window. Open and Save have no dialog, so those buttons only refuse while busy. The Close
// button also closes open-menu and save-menu dialogs. Command_def's place in buttonRow puts it
// between Write and Save.
const EditorFrameProfile kProfile{
    .name = "frm_dtmf",
    .caption = CaptionOf("frm_dtmf"),
    .writeButtonName = "Command_write",
    .widthDivisor = 1.3,
    .heightDivisor = 1.25,
    .buttons = {CaptionOf("Command_read"), CaptionOf("Command_write"), CaptionOf("Command_open"),
                CaptionOf("Command_save"), CaptionOf("Command_close")},
    .buttonRow = {"Command_read", "Command_write", "Command_def", "Command_save", "Command_open",
                  "Command_close"},
    .engine = DtmfPlan::Settings(),
    .closeRefusal = link_texts::kBusy,
    .openDialog = std::nullopt,
    .saveDialog = std::nullopt,
    .closesDialogsOf = {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
    .filesWaitForTransfers = false,
};

}  // namespace

// Members are built in their declared order: the overlay text box is a child of the grid, so the
// grid comes first. addButton() relies on the button row that the base constructor has already
// laid out.
frm_dtmf::frm_dtmf(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      MSF_Encode(new FlexGrid(this)),
      Text_Encode(new OverlayTextBox(MSF_Encode)),
      Command_def(addButton("Command_def", CaptionOf("Command_def"))),
      plan_(context.state) {
    buildControls();
    layOutControls();
    // DecodeDtmfRead is given what the controls hold at that moment, and the result is shown.
    plan_.onRead = [this](const DtmfReadImage& read) {
        // The cell editor is closed first, so the grid is not being edited while its cells are
        // replaced.
        editing_->close();
        DtmfSettings current = settings();
        DecodeDtmfRead(read, current);
        showSettings(current);
    };
    // Comes after onRead is set and the controls exist. Every button handler of the frame uses the
    // engine.
    installEngine(plan_);
    connect(Command_def, &QPushButton::clicked, this, &frm_dtmf::Command_def_Click);

    // Form_Load
    resetProgress();
    // A new window opens on the default settings with the status row cleared.
    showSettings(DefaultDtmfSettings());
}

void frm_dtmf::buildControls() {
    MSF_Encode->setObjectName("MSF_Encode");
    MSF_Encode->setRows(kDtmfGroups + 1);
    MSF_Encode->setFormatString(caption(texts::kGridHeader));
    // Row 0 is the header; rows 1 to kDtmfGroups get their group number in column 0.
    for (int row = 1; row <= kDtmfGroups; ++row)
        MSF_Encode->setTextMatrix(row, 0, QString::number(row));
    // The grid as large as its nine rows and two columns, the codes column room for more
    // than five characters.
    const QFontMetrics metrics(MSF_Encode->font());
    // Each column gets the width of four zeros beyond its text as padding.
    const int padding = metrics.horizontalAdvance("0000");
    MSF_Encode->setColWidth(
        0, metrics.horizontalAdvance(MSF_Encode->textMatrix(0, 0).trimmed()) + padding);
    // The code column is at least ten zeros wide, or as wide as its header if that is wider, plus
    // the padding.
    MSF_Encode->setColWidth(
        1, std::max(metrics.horizontalAdvance(MSF_Encode->textMatrix(0, 1).trimmed()),
                    metrics.horizontalAdvance("0000000000")) +
               padding);
    // Each row is the font height plus 8; a 16-pixel font gives 24-pixel rows, the header
    // included.
    const int rowHeight = metrics.height() + 8;
    MSF_Encode->view()->verticalHeader()->setDefaultSectionSize(rowHeight);
    MSF_Encode->view()->horizontalHeader()->setFixedHeight(rowHeight);
    // The fixed size holds both columns and the header plus every group row at rowHeight. The
    // frame width is counted on both sides, plus 2.
    const int frame = 2 * MSF_Encode->view()->frameWidth() + 2;
    MSF_Encode->setFixedSize(MSF_Encode->colWidth(0) + MSF_Encode->colWidth(1) + frame,
                             (kDtmfGroups + 1) * rowHeight + frame);
    Text_Encode->setObjectName("Text_Encode");
    declareColumns();
    // Typing in the cell editor runs the same code check as the code boxes.
    connect(Text_Encode, &QLineEdit::textEdited, this, [this] { codeChanged(Text_Encode); });

    // codes_ is indexed by code number. Every code box is stored so that settings() and
    // showSettings() can reach it, but only the checked codes are wired to the edit and leave
    // checks.
    for (int i = 0; i < kDtmfCodeCount; ++i) {
        const auto code = DtmfCode(i);
        auto* box = new TextBox(this);
        box->setObjectName(qt(DtmfCodeControl(code)));
        codes_[static_cast<size_t>(i)] = box;
        if (!DtmfCodeIsChecked(code)) continue;
        connect(box, &QLineEdit::textEdited, this, [this, box] { codeChanged(box); });
        checkWhenLeft(box, [this, box] { codeLostFocus(box); });
    }

    // Each check box takes its caption from the caption table under its own object name.
    const auto check = [this](const QString& name) {
        auto* box = new QCheckBox(caption(CaptionOf(utf8(name))), this);
        box->setObjectName(name);
        return box;
    };
    Check_Ptt_P = check("Check_Ptt_P");
    Check_Ptt_S = check("Check_Ptt_S");
    Check_Ctrl_En = check("Check_Ctrl_En");
    // One master and one vice right box per right, named Check_M_k and Check_S_k.
    for (int k = 0; k < kDtmfRights; ++k) {
        Check_M[static_cast<size_t>(k)] = check(QString("Check_M_%1").arg(k));
        Check_S[static_cast<size_t>(k)] = check(QString("Check_S_%1").arg(k));
    }
    Check_RX = check("Check_RX");
    Check_TX = check("Check_TX");

    QStringList times;
    for (const std::string& item : DtmfTimeItemTexts())
        times << qt(item);
    // Both timing lists get the same item texts; their positions become onTime and offTime.
    Combo_Enc_ys1 = new ListBox(this, ListBox::Typing::Ignored);
    Combo_Enc_ys1->setObjectName("Combo_Enc_ys1");
    Combo_Enc_ys1->setItems(times);
    Combo_Enc_ys2 = new ListBox(this, ListBox::Typing::Ignored);
    Combo_Enc_ys2->setObjectName("Combo_Enc_ys2");
    Combo_Enc_ys2->setItems(times);
    // The group-call character is shown, never chosen; an edit field lets it show whatever
    // character a radio holds, an item or not.
    Combo_Enc_qh = new QComboBox(this);
    Combo_Enc_qh->setObjectName("Combo_Enc_qh");
    // The combo box is editable, so it can show text that is not among its items; it is disabled,
    // so the user cannot change it.
    Combo_Enc_qh->setEditable(true);
    KeepWideEnough(*Combo_Enc_qh);
    KeepTextsFromStart(*Combo_Enc_qh);
    for (const std::string& item : DtmfGroupCallItems())
        Combo_Enc_qh->addItem(qt(item));
    Combo_Enc_qh->setEnabled(false);
}

void frm_dtmf::layOutControls() {
    // Each control by its name, with the label that stands before it.
    const auto labelFor = [this](std::string_view control) -> QLabel* {
        const std::string_view name = LabelOf(texts::kLabels, control);
        if (name.empty()) return nullptr;
        auto* label = new QLabel(caption(CaptionOf(name)), this);
        label->setObjectName(qt(name));
        return label;
    };
    const auto frame = [this](std::string_view name) {
        auto* box = new QGroupBox(caption(CaptionOf(name)), this);
        box->setObjectName(qt(name));
        return box;
    };
    const auto fill = [&](QGroupBox* box, std::span<const std::string_view> controls) {
        auto* form = new QFormLayout(box);
        for (const std::string_view name : controls) {
            // Controls are found by object name, so buildControls() must have named them first.
            QWidget* control = findChild<QWidget*>(qt(name));
            if (QLabel* label = labelFor(name)) {
                form->addRow(label, control);
            } else {
                form->addRow(control);
            }
        }
    };

    // The ANI frame is filled here and then placed in the side form where its name appears in
    // kEncodeControls.
    QGroupBox* ani = frame("Frame_ANI_Code");
    fill(ani, texts::kAniControls);
    // The code groups on the left, the other settings beside them.
    auto* side = new QWidget(this);
    std::vector<std::string_view> beside;
    // The grid is left out because it sits to the left of the form in the horizontal layout.
    for (const std::string_view name : texts::kEncodeControls)
        if (name != "MSF_Encode") beside.push_back(name);
    auto* sideForm = new QFormLayout(side);
    sideForm->setContentsMargins(0, 0, 0, 0);
    for (const std::string_view name : beside) {
        // The frame built above is used for the ANI frame; every other control is looked up by
        // name.
        QWidget* control = name == "Frame_ANI_Code" ? ani : findChild<QWidget*>(qt(name));
        if (QLabel* label = labelFor(name)) {
            sideForm->addRow(label, control);
        } else {
            sideForm->addRow(control);
        }
    }
    QGroupBox* encode = frame("Frame_encode");
    auto* encodeLayout = new QHBoxLayout(encode);
    // The grid has stretch 0 and the side column has stretch 1, so any extra width goes to the
    // side column.
    encodeLayout->addWidget(MSF_Encode, 0, Qt::AlignTop);
    encodeLayout->addWidget(side, 1, Qt::AlignTop);

    // Kept, never shown: the decode codes, the remote control and the inhibit flags.
    for (const auto& hidden : texts::kHiddenFrames) {
        QGroupBox* box = frame(hidden.name);
        fill(box, hidden.controls);
        box->hide();
    }

    // Only the encode frame is added to the window body.
    bodyLayout().addWidget(encode, 1);
}

// ---------------------------------------------------------------------------------------
// Settings

DtmfSettings frm_dtmf::settings() const {
    // Grid row n gives groups[n - 1]; the other fields come straight from their controls.
    DtmfSettings settings;
    for (int n = 1; n <= kDtmfGroups; ++n)
        settings.groups[static_cast<size_t>(n - 1)] = utf8(MSF_Encode->textMatrix(n, kCodeColumn));
    for (size_t i = 0; i < codes_.size(); ++i)
        settings.codes[i] = utf8(codes_[i]->text());
    settings.pttPress = Check_Ptt_P->isChecked();
    settings.pttRelease = Check_Ptt_S->isChecked();
    settings.controlByIdOnly = Check_Ctrl_En->isChecked();
    for (size_t k = 0; k < Check_M.size(); ++k) {
        settings.masterRights[k] = Check_M[k]->isChecked();
        settings.viceRights[k] = Check_S[k]->isChecked();
    }
    settings.receiveInhibit = Check_RX->isChecked();
    settings.transmitInhibit = Check_TX->isChecked();
    // The times are stored as list indexes, not as item texts.
    settings.onTime = Combo_Enc_ys1->currentIndex();
    settings.offTime = Combo_Enc_ys2->currentIndex();
    settings.groupCall = utf8(Combo_Enc_qh->currentText());
    return settings;
}

void frm_dtmf::showSettings(const DtmfSettings& settings) {
    for (int n = 1; n <= kDtmfGroups; ++n)
        MSF_Encode->setTextMatrix(n, kCodeColumn, qt(settings.groups[static_cast<size_t>(n - 1)]));
    for (size_t i = 0; i < codes_.size(); ++i)
        codes_[i]->setText(qt(settings.codes[i]));
    Check_Ptt_P->setChecked(settings.pttPress);
    Check_Ptt_S->setChecked(settings.pttRelease);
    Check_Ctrl_En->setChecked(settings.controlByIdOnly);
    for (size_t k = 0; k < Check_M.size(); ++k) {
        Check_M[k]->setChecked(settings.masterRights[k]);
        Check_S[k]->setChecked(settings.viceRights[k]);
    }
    Check_RX->setChecked(settings.receiveInhibit);
    Check_TX->setChecked(settings.transmitInhibit);
    Combo_Enc_ys1->setPosition(settings.onTime);
    Combo_Enc_ys2->setPosition(settings.offTime);
    const QString groupCall = qt(settings.groupCall);
    // findText() returns -1 for a character that is not an item. Setting the index clears an
    // editable combo's text, so setEditText() must come afterwards to show the character either
    // way.
    Combo_Enc_qh->setCurrentIndex(Combo_Enc_qh->findText(groupCall));
    Combo_Enc_qh->setEditText(groupCall);
    ShowFromStart(*Combo_Enc_qh);
}

// ---------------------------------------------------------------------------------------
// Code checks

bool frm_dtmf::passesCheck(QLineEdit* box) {
    // On failure the user is warned, the box is emptied, and the box takes the focus back.
    const DtmfCheck check = CheckDtmfCode(utf8(box->text()));
    if (check == DtmfCheck::Passes) return true;
    warn(kDtmfCheckTitle, DtmfCheckMessage(check));
    box->clear();
    returnFocus(box);
    return false;
}

void frm_dtmf::codeChanged(QLineEdit* box) {
    passesCheck(box);
}

void frm_dtmf::codeLostFocus(QLineEdit* box) {
    // A box that passes but is empty also takes the focus back. A failed box has already been
    // refocused by passesCheck().
    if (passesCheck(box) && box->text().isEmpty()) returnFocus(box);
}

// ---------------------------------------------------------------------------------------
// The code-group grid

// The code group is typed; a group too long for the radio is refused and the cell keeps its
// code.
void frm_dtmf::declareColumns() {
    // Cell edits go through Text_Encode; the editor's messages go out through warn() in the
    // language of that moment.
    editing_ = new CellEditing(
        *MSF_Encode, Text_Encode, nullptr,
        [this](const Bilingual& title, const Bilingual& message) { warn(title, message); },
        CellEditing::HeadingClick::Closes, this);
    editing_->setStrayClicksOpenCurrentCell(true);
    // Text is trimmed before it is measured and stored, so " 123 " is stored as "123". A group
    // longer than kDtmfCodeLength is refused with the TooLong message.
    editing_->setColumn(kCodeColumn, {.commit = [](int, const QString& text, CellCommitKey) {
                            const QString typed = text.trimmed();
                            if (typed.size() > kDtmfCodeLength)
                                return CellCommit::refuse(kDtmfCheckTitle,
                                                          DtmfCheckMessage(DtmfCheck::TooLong));
                            return CellCommit::store(typed);
                        }});
}

// ---------------------------------------------------------------------------------------
// Buttons

void frm_dtmf::Command_def_Click() {
    // Refused while a transfer runs. Otherwise the open cell editor is closed before the defaults
    // overwrite the grid.
    if (refuseWhileBusy(link_texts::kBusy)) return;
    editing_->close();
    showSettings(DefaultDtmfSettings());
    resetProgress();
}

void frm_dtmf::prepareWrite() {
    // Runs from Command_Write_Click after the busy test and confirmWrite(), just before the
    // transfer starts, so the image holds the controls as they are at that moment.
    plan_.writeImage = EncodeDtmfImage(settings());
}

}  // namespace orvex
