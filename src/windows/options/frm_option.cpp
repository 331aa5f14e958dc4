/*
 * Edits the option settings: one list box per option list, one check box per option flag and one
 * text box per limit, each created by its index and named after its control. settings() gathers
 * what the controls show into an OptionSettings and showSettings() puts one back. Images read by
 * the engine or taken from a menu file are decoded with state_.OptionOffsets before being shown,
 * and writes and saved files encode the current settings the same way. buildControls() runs before
 * layOutControls(), which finds the controls by object name and places the limit boxes by index.
 */
#include "windows/options/frm_option.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/options/MenuFile.h"
#include "core/options/OptionDefaults.h"
#include "core/options/OptionLimitChecks.h"
#include "core/options/OptionLists.h"
#include "core/options/OptionTexts.h"
#include "windows/editor/FrameColumns.h"
#include "windows/editor/LabelLines.h"
#include "windows/editor/ListBox.h"
#include "windows/editor/TextBox.h"
#include "windows/shell/QtText.h"

namespace orvex {

namespace texts = option_texts;

namespace {

// The most lines a label beside a list wraps onto.
constexpr int kLabelLines = 2;

Bilingual CaptionOf(std::string_view name) {
    return CaptionIn(texts::kCaptions, name);
}

// Command_def is in buttonRow but not in buttons; the constructor adds it with addButton and
// connects it to Command_def_Click.
const EditorFrameProfile kProfile{
    .name = "frm_option",
    .caption = CaptionOf("frm_option"),
    .writeButtonName = "Command_Write",
    .widthDivisor = 1.48,
    .heightDivisor = 1.15,
    .buttons = {CaptionOf("Command_read"), CaptionOf("Command_Write"), CaptionOf("Command_open"),
                CaptionOf("Command_save"), CaptionOf("Command_close")},
    .buttonRow = {"Command_read", "Command_Write", "Command_def", "Command_save", "Command_open",
                  "Command_close"},
    .engine = OptionPlan::Settings(),
    .closeRefusal = texts::kBusyClose,
    .openDialog = FileDialogKind::OpenMenu,
    .saveDialog = FileDialogKind::SaveMenu,
    .filesWaitForTransfers = true,
};

const ParameterFileTexts kMenuFileTexts{
    .title = texts::kCapitalPromptTitle,
    .saved = texts::kSaved,
    .saveFailed = texts::kSaveFailed,
    .loaded = texts::kLoaded,
    .loadFailed = texts::kLoadFailed,
};

}  // namespace

frm_option::frm_option(AppContext& context, QWidget& mainWindow, QWidget* parent)
    : EditorWindow(context, mainWindow, kProfile, parent),
      Command_def(addButton("Command_def", CaptionOf("Command_def"))),
      plan_(context.state) {
    buildControls();
    layOutControls();
    // Every read image replaces what all the controls show, decoded with the offsets in state_ at
    // the time of the read.
    plan_.onRead = [this](const OptionPlan::ReadImage& read) {
        showSettings(DecodeOptionImage(OptionPlan::ImageOf(read), state_.OptionOffsets));
    };
    installEngine(plan_);
    connect(Command_def, &QPushButton::clicked, this, &frm_option::Command_def_Click);

    // Form_Load
    SetOptionDefaults();
    ProgressBar1->hide();
}

void frm_option::buildControls() {
    // Each container slot i holds the control of enum value i, for lists, flags and limits alike;
    // settings() and showSettings() rely on that order.
    for (int i = 0; i < kOptionListCount; ++i) {
        auto* list = new ListBox(this);
        list->setObjectName(qt(OptionListOf(OptionList(i)).control));
        lists_[static_cast<size_t>(i)] = list;
    }
    for (int i = 0; i < kOptionFlagCount; ++i) {
        const std::string_view name = OptionFlagControl(OptionFlag(i));
        auto* box = new QCheckBox(caption(CaptionOf(name)), this);
        box->setObjectName(qt(name));
        flags_[static_cast<size_t>(i)] = box;
    }
    for (int i = 0; i < kOptionLimitCount; ++i) {
        const auto box = OptionLimit(i);
        auto* text = new TextBox(this);
        text->setObjectName(qt(OptionLimitControl(box)));
        // Each limit box runs the check for its own index whenever the focus leaves it.
        checkWhenLeft(text, [this, box] { Text_pvfo_LostFocus(box); });
        limits_[static_cast<size_t>(i)] = text;
    }
}

void frm_option::layOutControls() {
    const auto labelFor = [this](std::string_view control) {
        const std::string_view name = LabelOf(texts::kLabels, control);
        auto* label = new QLabel(caption(CaptionOf(name)), this);
        label->setObjectName(qt(name));
        return label;
    };
    const auto unitLabel = [this](int line) {
        auto* label = new QLabel(qt(texts::kUnit), this);
        label->setObjectName(QString("Label_MHZ_%1").arg(line));
        return label;
    };

    // Frames are kept in kFrames order, and the column split at the end picks them by position, so
    // kFrames needs at least eight entries.
    std::vector<QGroupBox*> frames;
    for (const auto& frame : texts::kFrames) {
        auto* box = new QGroupBox(caption(frame.title), this);
        box->setObjectName(qt(frame.name));
        frames.push_back(box);
        if (frame.name == "Frame_Limits") {
            // Two lines: receive from d0 to d1 MHZ, transmit from t0 to t1 MHZ.
            auto* grid = new QGridLayout(box);
            // Each limit box is fixed to the width of six zeros plus 12 pixels.
            const int boxWidth = fontMetrics().horizontalAdvance("000000") + 12;
            for (int line = 0; line < 2; ++line) {
                int col = 0;
                for (int i = 2 * line; i < 2 * line + 2; ++i) {
                    TextBox* text = limits_[static_cast<size_t>(i)];
                    text->setFixedWidth(boxWidth);
                    grid->addWidget(labelFor(OptionLimitControl(OptionLimit(i))), line, col++);
                    grid->addWidget(text, line, col++);
                }
                grid->addWidget(unitLabel(line), line, col++);
                grid->setColumnStretch(col, 1);
            }
            continue;
        }
        // Label and list side by side: the lists as wide as the frame's longest item, the
        // labels taking the rest, a long label on two lines at most.
        auto* rows = new QGridLayout(box);
        rows->setColumnStretch(0, 1);
        int row = 0;
        for (const std::string_view name : frame.controls) {
            QWidget* control = findChild<QWidget*>(qt(name));
            // Controls are looked up by the object names buildControls gave them; a check box
            // spans both columns and carries its own caption instead of a label.
            if (qobject_cast<QCheckBox*>(control)) {
                rows->addWidget(control, row++, 0, 1, 2);
            } else {
                QLabel* label = labelFor(name);
                WrapInLines(*label, kLabelLines);
                rows->addWidget(label, row, 0);
                rows->addWidget(control, row++, 1);
            }
        }
    }

    // General, scanning, power-on and the limits first; dual watch, keys, lock and alarm
    // beside them where the window is wide enough, below them where it is not.
    const std::vector<QWidget*> first = {frames[0], frames[1], frames[2], frames[7]};
    const std::vector<QWidget*> second = {frames[3], frames[4], frames[5], frames[6]};
    auto* scroll = new FrameColumns(first, second, this);
    scroll->setObjectName("FrameScroll");
    bodyLayout().addWidget(scroll, 1);
}

// ---------------------------------------------------------------------------------------
// Settings

void frm_option::SetOptionDefaults() {
    // The items are rebuilt in the current language before the defaults choose positions in them.
    const int language = state_.Language_Flag;
    for (int i = 0; i < kOptionListCount; ++i) {
        QStringList items;
        for (const std::string& item : OptionListItems(OptionList(i), language))
            items << qt(item);
        lists_[static_cast<size_t>(i)]->setItems(items);
    }
    // The defaults are derived from the band's low and high values.
    showSettings(DefaultOptionSettings(state_.Band_Low, state_.Band_High));
}

OptionSettings frm_option::settings() const {
    OptionSettings settings;
    for (size_t i = 0; i < lists_.size(); ++i)
        settings.lists[i] = lists_[i]->currentIndex();
    for (size_t i = 0; i < flags_.size(); ++i)
        settings.flags[i] = flags_[i]->isChecked();
    // Limit texts are kept as UTF-8 strings, which showSettings converts back with qt().
    for (size_t i = 0; i < limits_.size(); ++i)
        settings.limits[i] = utf8(limits_[i]->text());
    return settings;
}

void frm_option::showSettings(const OptionSettings& settings) {
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i]->setPosition(settings.lists[i]);
    for (size_t i = 0; i < flags_.size(); ++i)
        flags_[i]->setChecked(settings.flags[i]);
    for (size_t i = 0; i < limits_.size(); ++i)
        limits_[i]->setText(qt(settings.limits[i]));
}

// Both prepareWrite() and saveFile() encode through this.
OptionImage frm_option::encodedImage() const {
    return EncodeOptionImage(settings(), state_.OptionOffsets);
}

void frm_option::Text_pvfo_LostFocus(OptionLimit box) {
    // The check works on a copy of every limit; afterwards only boxes whose text differs from that
    // copy are rewritten.
    std::array<std::string, kOptionLimitCount> limits = settings().limits;
    const LimitMessage message =
        CheckOptionLimit(box, limits, state_.Band_Low, state_.Band_High - 1);
    for (size_t i = 0; i < limits_.size(); ++i)
        if (limits_[i]->text() != qt(limits[i])) limits_[i]->setText(qt(limits[i]));
    if (message == LimitMessage::None) return;
    warn(texts::kCapitalPromptTitle, LimitMessageText(message));
    // After the warning the focus returns to the box that was just left.
    returnFocus(limits_[static_cast<size_t>(box)]);
}

// ---------------------------------------------------------------------------------------
// Buttons

void frm_option::Command_def_Click() {
    // Nothing changes while the window is busy; otherwise progress is cleared and Chann_Count set
    // to 128 before the defaults are shown.
    if (refuseWhileBusy(texts::kBusy)) return;
    resetProgress();
    state_.Chann_Count = 128;
    SetOptionDefaults();
}

void frm_option::prepareWrite() {
    // The engine writes the image stored here, encoded from what the controls show at this moment.
    plan_.writeImage = encodedImage();
}

// ---------------------------------------------------------------------------------------
// ".menu" files

void frm_option::saveFile() {
    saveParameterFile(kMenuFileTexts, [this] { return FormatMenuFile(encodedImage()); });
}

void frm_option::loadFile() {
    loadParameterFile(
        kMenuFileTexts, ParseMenuFile, MenuFileErrorText, [this](const MenuFileValues& values) {
            // A parsed file is decoded and shown like a read image.
            showSettings(DecodeOptionImage(MenuFileImage(values), state_.OptionOffsets));
        });
}

}  // namespace orvex
