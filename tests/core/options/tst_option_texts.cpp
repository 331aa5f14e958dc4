/*
 * Checks the window's layout tables in option_texts against the control names that the lists,
 * flags and limits report. Every setting control must be placed in exactly one frame, and frames
 * must be uniquely named, titled and non-empty. Each control that is not a check box needs exactly
 * one label with a caption, while check boxes need a caption of their own. Captions must be unique
 * and carry text in both languages. SettingControls collects the control names, and HasCaption
 * searches kCaptions one entry at a time.
 */
#include <QtTest>

#include <map>
#include <set>
#include <string_view>

#include "core/options/OptionLists.h"
#include "core/options/OptionTexts.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Every control that shows a setting, from the lists' own tables.
std::set<std::string_view> SettingControls() {
    // A set, so a control name reported twice counts once and the count of 31 in the frames test
    // would then fail.
    std::set<std::string_view> controls;
    for (int i = 0; i < kOptionListCount; ++i)
        controls.insert(OptionListOf(static_cast<OptionList>(i)).control);
    for (int i = 0; i < kOptionFlagCount; ++i)
        controls.insert(OptionFlagControl(static_cast<OptionFlag>(i)));
    for (int i = 0; i < kOptionLimitCount; ++i)
        controls.insert(OptionLimitControl(static_cast<OptionLimit>(i)));
    return controls;
}

bool HasCaption(std::string_view name) {
    for (const auto& caption : option_texts::kCaptions)
        if (caption.name == name) return true;
    return false;
}

bool IsCheckBox(std::string_view control) {
    // Check boxes are told apart only by the "Check_" prefix of their control name.
    return control.starts_with("Check_");
}

}  // namespace

// The window lays itself out from these tables: a control left out of them, or shown twice,
// would be missing from the form or clash in it.
class OptionTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void framesHoldEverySettingOnce() {
        // A multiset, so a control placed in two frames is counted twice.
        std::multiset<std::string_view> placed;
        for (const auto& frame : option_texts::kFrames)
            placed.insert(frame.controls.begin(), frame.controls.end());
        const std::set<std::string_view> controls = SettingControls();
        QCOMPARE(controls.size(), std::size_t{31});
        // With equal sizes and each setting counted once, the frames can hold no extra or
        // duplicate control.
        QCOMPARE(placed.size(), controls.size());
        for (const std::string_view control : controls)
            QVERIFY2(placed.count(control) == 1, std::string(control).c_str());
    }

    void framesAreNamedAndTitled() {
        std::set<std::string_view> names;
        for (const auto& frame : option_texts::kFrames) {
            QVERIFY(frame.name.starts_with("Frame_"));
            QVERIFY(!frame.title.chinese.empty());
            QVERIFY(!frame.title.english.empty());
            QVERIFY(!frame.controls.empty());
            names.insert(frame.name);
        }
        // Frame names must be unique.
        QCOMPARE(names.size(), option_texts::kFrames.size());
    }

    void everyListAndLimitHasOneCaptionedLabel() {
        std::map<std::string_view, int> labelsOf;
        std::set<std::string_view> labels;
        // Each entry pairs a control with a label name, and that label must itself have a caption.
        for (const auto& [control, label] : option_texts::kLabels) {
            ++labelsOf[control];
            labels.insert(label);
            QVERIFY2(HasCaption(label), std::string(label).c_str());
        }
        // No label name may serve two controls.
        QCOMPARE(labels.size(), option_texts::kLabels.size());
        for (const std::string_view control : SettingControls()) {
            // operator[] adds a missing control with count 0, so a check box passes with no label
            // and any other control fails unless it has exactly one.
            const int expected = IsCheckBox(control) ? 0 : 1;
            QVERIFY2(labelsOf[control] == expected, std::string(control).c_str());
        }
        // After that loop every setting control is a key, so equal sizes mean kLabels names no
        // control outside the settings.
        QCOMPARE(labelsOf.size(), SettingControls().size());
    }

    void checkBoxesCarryTheirOwnCaption() {
        for (int i = 0; i < kOptionFlagCount; ++i) {
            const std::string_view control = OptionFlagControl(static_cast<OptionFlag>(i));
            QVERIFY2(HasCaption(control), std::string(control).c_str());
        }
    }

    void captionsAreUniqueAndInBothLanguages() {
        std::set<std::string_view> names;
        for (const auto& caption : option_texts::kCaptions) {
            names.insert(caption.name);
            QVERIFY2(!caption.text.chinese.empty() && !caption.text.english.empty(),
                     std::string(caption.name).c_str());
        }
        QCOMPARE(names.size(), option_texts::kCaptions.size());
        // The form's own caption must be among the captions.
        QVERIFY(HasCaption("frm_option"));
    }
};

ORVEX_TEST_APPLESS_MAIN(OptionTextsTest)
#include "tst_option_texts.moc"
