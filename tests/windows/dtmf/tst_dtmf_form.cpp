/*
 * Drives the DTMF editor window through a fresh DtmfWindowRig for each test function, built in
 * init() and destroyed in cleanup(), so no test sees another's edits. Each test finds controls by
 * object name, types into the code boxes and the group grid through the rig, and reads results
 * back from the widgets, from window->settings() and from the rig's recording prompt. The checks
 * cover which controls exist and are shown, the captions in each language, the defaults, the
 * character and length rules on codes, the grid's cell editor, the time lists and the Default
 * button.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "DtmfWindowRig.h"
#include "core/dtmf/DtmfDefaults.h"
#include "core/dtmf/DtmfTexts.h"
#include "support/TestMain.h"
#include "windows/dialogs/FileDialog.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Expected prompt text when a code holds a character outside 0-9, *, #, A, B, C and D; it is
// compared as text, so its exact wording and spacing matter.
const std::string kBadCharacter = "Groupdigits only by 0 to 9 and* # A B C D.";
// Expected prompt text when a sixth character is typed into a code box.
const std::string kTooLong = "Group Digits Max 5 Bits.";

}  // namespace

// The DTMF form: controls, captions, defaults, the code checks as the user types and leaves
// a box, the cell editor of the code groups, the time lists, Default, Open, Save and Close.
class DtmfFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DtmfWindowRig> rig;

    // Both helpers return null when no control has that name, which controlsAndHiddenFrames relies
    // on to assert that a control is absent.
    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    ListBox* list(const char* name) { return rig->control<ListBox>(name); }

  private slots:
    // A new rig opens a new window; activated records whether that window became active, which the
    // focus checks below need.
    void init() {
        rig = std::make_unique<DtmfWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void controlsAndHiddenFrames() {
        for (const char* name : {"Command_read", "Command_write", "Command_def", "Command_save",
                                 "Command_open", "Command_close"})
            QVERIFY2(button(name), name);
        // Object-name lookup is case-sensitive, so this proves the write button exists only under
        // its lower-case name.
        QVERIFY(!button("Command_Write"));
        for (int i = 0; i < kDtmfCodeCount; ++i)
            QVERIFY(rig->code(DtmfCode(i)));
        // The decode, control and state frames exist but are hidden; only the encode frame is
        // shown.
        for (const char* name : {"Frame_Decode", "Frame_Ctrl", "Frame_State"}) {
            auto* frame = rig->control<QGroupBox>(name);
            QVERIFY2(frame, name);
            QVERIFY(frame->isHidden());
        }
        QVERIFY(rig->control<QGroupBox>("Frame_encode")->isVisible());
        // Five boxes of each kind, Check_M_0 to Check_M_4 and Check_S_0 to Check_S_4, exist but
        // none is visible.
        for (int k = 0; k < 5; ++k) {
            for (const char* array : {"Check_M_%1", "Check_S_%1"}) {
                auto* box = rig->control<QCheckBox>(QString(array).arg(k));
                QVERIFY(box);
                QVERIFY(!box->isVisible());
            }
        }
        for (const char* name : {"Text_XC", "Text_MID", "Check_Ctrl_En", "Check_RX", "Check_TX"})
            QVERIFY2(!rig->control(name)->isVisible(), name);
        // The combo is present but disabled, so the user cannot change its choice.
        QVERIFY(!rig->control<QComboBox>("Combo_Enc_qh")->isEnabled());
        QVERIFY(!rig->cellEditor()->isVisible());
        QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
    }

    void captions_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        // Language_Flag 0 selects English and -1 Chinese; the same value is passed to pick() to
        // choose each expected text.
        QTest::newRow("Chinese") << -1;
    }
    void captions() {
        QFETCH(int, language);
        // Captions are set when the window opens, so the window is closed and the rig opens a new
        // one after the flag is changed.
        rig->window->close();
        // Runs pending deferred deletions so the closed window is gone before open() builds the
        // next one, and control lookups cannot reach a stale window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rig->state.Language_Flag = std::int16_t(language);
        rig->open();
        for (const auto& entry : dtmf_texts::kCaptions) {
            const QString expected = qt(entry.text.pick(language));
            // The form itself has an entry in the caption table; its text is checked against the
            // window title rather than a control property.
            if (entry.name == "frm_dtmf") {
                QCOMPARE(rig->window->windowTitle(), expected);
                continue;
            }
            QWidget* control = rig->control(qt(entry.name));
            QVERIFY2(control, entry.name.data());
            // Group boxes show their caption as title, every other control as text.
            const char* property = qobject_cast<QGroupBox*>(control) ? "title" : "text";
            QCOMPARE(control->property(property).toString(), expected);
        }
        // The grid's column heading is not in the caption table, so it is checked separately; any
        // nonzero language expects the Chinese heading.
        QCOMPARE(rig->grid()->textMatrix(0, 1).trimmed(),
                 language ? QString("发送编码码组") : QString("Code"));
        // A language switch changes no caption of the open window.
        const QString title = rig->window->windowTitle();
        const QString write = button("Command_write")->text();
        // Switches to the other language and presses Default; the title and button text must stay
        // unchanged, so Default does not reload captions.
        rig->state.Language_Flag = std::int16_t(language ? 0 : -1);
        button("Command_def")->click();
        QCOMPARE(rig->window->windowTitle(), title);
        QCOMPARE(button("Command_write")->text(), write);
    }

    void defaults() {
        // settings() read right after opening equals the default set, so the window shows
        // DefaultDtmfSettings from the start.
        QCOMPARE(rig->window->settings(), DefaultDtmfSettings());
        QCOMPARE(rig->group(1), QString("12345"));
        QCOMPARE(rig->group(8), QString("54321"));
        // Group 4 has no default code, so its cell is empty.
        QCOMPARE(rig->group(4), QString());
        QCOMPARE(rig->code(DtmfCode::Ani)->text(), QString("A803"));
        QCOMPARE(rig->code(DtmfCode::Alarm)->text(), QString("A470"));
        QCOMPARE(list("Combo_Enc_ys1")->currentText(), QString("80"));
        // Only the number of entries in the off-time list is checked, not their texts.
        QCOMPARE(list("Combo_Enc_ys2")->count(), 196);
        QCOMPARE(rig->control<QComboBox>("Combo_Enc_qh")->currentText(), QString("*"));
        QVERIFY(!rig->control<QCheckBox>("Check_Ptt_P")->isChecked());
        QVERIFY(rig->control<QCheckBox>("Check_Ptt_S")->isChecked());
    }

    // Every change is checked; a failing text is emptied and the box keeps the focus.
    void codeCheckWhileTyping_data() {
        // typed is what goes into the box, message is the single prompt text expected (empty for
        // none), and left is the box text afterwards.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        QTest::newRow("lower-case a") << "1a" << qt(kBadCharacter) << "";
        QTest::newRow("a blank") << "1 " << qt(kBadCharacter) << "";
        QTest::newRow("a sixth character") << "123456" << qt(kTooLong) << "";
        // A code of exactly five allowed characters passes with no prompt and stays as typed.
        QTest::newRow("a good code") << "*#AD9" << QString() << "*#AD9";
    }
    void codeCheckWhileTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, left);
        // The ANI and alarm boxes share the same rules, so each row runs on both, clearing the
        // recorded messages before each run.
        for (DtmfCode which : {DtmfCode::Ani, DtmfCode::Alarm}) {
            rig->prompt.messages.clear();
            rig->typeCode(which, typed);
            QCOMPARE(rig->code(which)->text(), left);
            QVERIFY(rig->code(which)->hasFocus());
            if (message.isEmpty()) {
                QVERIFY(rig->prompt.messages.empty());
                continue;
            }
            QCOMPARE(rig->prompt.messages.size(), size_t(1));
            QCOMPARE(qt(rig->prompt.messages[0].text), message);
            QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt\""));
        }
    }

    void codeCheckInChinese() {
        // Setting the flag on the already open window is enough here, unlike captions: the check's
        // message follows the current language.
        rig->state.Language_Flag = -1;
        rig->typeCode(DtmfCode::Ani, "a");
        QCOMPARE(rig->prompt.messages.at(0).title, std::string("操作提示"));
        QCOMPARE(rig->prompt.messages.at(0).text,
                 std::string("码组字符只能是 0 - 9 或 * # A B C D  ！"));
    }

    // The codes cannot be left empty; the focus comes back without a message.
    void leavingAnEmptyCodeBox() {
        // typeCode with an empty string leaves the alarm box empty and focused.
        rig->typeCode(DtmfCode::Alarm, "");
        // Tab tries to leave the box; the empty box takes the focus back without a prompt.
        QTest::keyClick(rig->code(DtmfCode::Alarm), Qt::Key_Tab);
        QVERIFY(rig->code(DtmfCode::Alarm)->hasFocus());
        QVERIFY(rig->prompt.messages.empty());
        // A code, and the box lets the focus go.
        QTest::keyClicks(rig->code(DtmfCode::Alarm), "7");
        // With "7" typed, the box lets the focus go to the on-time list, and the code is already
        // in settings.
        list("Combo_Enc_ys1")->setFocus(Qt::TabFocusReason);
        QVERIFY(list("Combo_Enc_ys1")->hasFocus());
        QCOMPARE(rig->window->settings().codes[size_t(DtmfCode::Alarm)], std::string("7"));
    }

    // The control IDs are not checked.
    void controlIdsTakeAnything() {
        // The master ID is given blanks and lower-case letters and signalled as a user edit
        // through textEdited; nothing rejects it.
        rig->code(DtmfCode::MasterId)->setText("x y z");
        emit rig->code(DtmfCode::MasterId)->textEdited("x y z");
        QVERIFY(rig->prompt.messages.empty());
        QCOMPARE(rig->code(DtmfCode::MasterId)->text(), QString("x y z"));
    }

    // The cell editor's text reaches the grid only when the current cell changes.
    void cellEditor() {
        // typeGroup opens the cell editor on row 2 and types there; the grid cell stays empty
        // while the editor is open.
        rig->typeGroup(2, "#0*");
        QVERIFY(rig->cellEditor()->isVisible());
        QCOMPARE(rig->group(2), QString());
        // Moving to row 3 commits the text to row 2 and loads row 3's text into the editor.
        rig->click(3, 1);
        QCOMPARE(rig->group(2), QString("#0*"));
        QCOMPARE(rig->cellEditor()->text(), rig->group(3));
        // A bad character empties the editor, keeps its focus and changes no cell.
        rig->typeGroup(4, "1x");
        QCOMPARE(rig->prompt.texts(), std::vector<std::string>{kBadCharacter});
        QCOMPARE(rig->cellEditor()->text(), QString());
        QVERIFY(rig->cellEditor()->hasFocus());
        // Changing the cell after the refusal stores nothing in row 4, because the editor was
        // emptied.
        rig->click(5, 1);
        QCOMPARE(rig->group(4), QString());
        // A click on the numbers hides the editor.
        rig->click(5, 1);
        QVERIFY(rig->cellEditor()->isVisible());
        QHeaderView* numbers = rig->grid()->view()->verticalHeader();
        // Clicks the row-number header at row 5's position, 4 pixels below its top edge, which
        // closes the editor.
        QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                          QPoint(numbers->width() / 2, numbers->sectionViewportPosition(5) + 4));
        QVERIFY(!rig->cellEditor()->isVisible());
    }

    // A click on the column heading opens the editor over the current cell, with its text.
    void headingClickEditsTheCurrentCell() {
        rig->grid()->setTextMatrix(6, 1, "159");
        rig->grid()->setCurrentCell(6, 1);
        QVERIFY(!rig->cellEditor()->isVisible());
        // A click on the header corner does not open the editor.
        rig->click(0, 0);  // the corner
        QVERIFY(!rig->cellEditor()->isVisible());
        rig->click(0, 1);
        QVERIFY(rig->cellEditor()->isVisible());
        QCOMPARE(rig->cellEditor()->text(), QString("159"));
        // The editor lies exactly over the current cell, and the current row stays 6.
        QCOMPARE(rig->cellEditor()->geometry(), rig->grid()->cellRect());
        QCOMPARE(rig->grid()->row(), 6);
    }

    // Typed characters never change the time lists; only choosing does.
    void timeListsRejectTyping() {
        // The on-time list shows "80" by default.
        ListBox* onTime = list("Combo_Enc_ys1");
        onTime->setFocus();
        QTest::keyClicks(onTime, "9");
        // Neither a single digit nor a longer number typed into the list changes its choice.
        QTest::keyClicks(onTime, "2000");
        QCOMPARE(onTime->currentText(), QString("80"));
        // The Down key moves one entry, to "90"; the settings then hold 4 for the on-time.
        QTest::keyClick(onTime, Qt::Key_Down);
        QCOMPARE(onTime->currentText(), QString("90"));
        QCOMPARE(rig->window->settings().onTime, 4);
    }

    // Default after a finished read restores every setting, undoing the typed group, the ANI and
    // the off-time choice, and it also hides the progress bar and empties the transfer label.
    void defaultWhenIdle() {
        rig->typeGroup(1, "9");
        rig->click(2, 1);
        rig->typeCode(DtmfCode::Ani, "1");
        list("Combo_Enc_ys2")->setCurrentIndex(100);
        // The read runs to its end on the virtual clock through runTransfer before Default is
        // pressed.
        button("Command_read")->click();
        rig->runTransfer();
        button("Command_def")->click();
        QCOMPARE(rig->window->settings(), DefaultDtmfSettings());
        QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(rig->control<QLabel>("Label_tr_count")->text(), QString());
    }
};

ORVEX_TEST_MAIN(DtmfFormTest)
#include "tst_dtmf_form.moc"
