/*
 * Drives the five-tone signalling editor through FiveToneWindowRig against a simulated radio. Each
 * test plants bytes in the radio's memory or edits the window, presses Read or Write, and lets
 * runTransfer carry the transfer to its end. It then compares the grids, combo boxes, check boxes,
 * progress bar, status label and prompts with what those bytes should give. Each slot gets a fresh
 * rig from init and drops it in cleanup, so no test sees another's memory or messages. The
 * menu-entry test builds the main window's rig instead.
 */
#include <QAction>
#include <QProgressBar>
#include <QPushButton>

#include "FiveToneWindowRig.h"
#include "support/TestMain.h"
#include "support/WindowRig.h"
#include "windows/shell/MDImain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Where line `line` of the five-tone area starts, 16 bytes a line.
constexpr int LineAddress(int line) {
    return 0x2000 + line * 16;
}

// Copies one 16-byte line of the simulated radio's memory into a vector of int, so it can be
// compared with the int lists the tests write out.
std::vector<int> RadioLine(LinkRig& rig, int line) {
    const std::span<std::uint8_t> bytes = rig.memoryArea(LineAddress(line), 16);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

// Reads fill the window, writes send what it shows, and a silent radio is reported in the
// window; the main window's disabled 5 TONE entry opens the editor once enabled.
class FiveToneTransfersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FiveToneWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }

  private slots:
    void init() {
        rig = std::make_unique<FiveToneWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void readFillsTheWindow() {
        for (int line = 64; line < 144; ++line)
            rig->putInMemory(LineAddress(line), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        rig->putInMemory(LineAddress(64), {20, 16, 3});
        rig->putInMemory(LineAddress(78), {255, 255, 255});
        rig->putInMemory(LineAddress(80),
                         {1, 2, 3, 255, 255, 255, 255, 1, 2, 3, 9, 9, 9, 9, 9, 11});
        rig->putInMemory(LineAddress(81),
                         {255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20});
        rig->putInMemory(LineAddress(96), {10, 11, 12, 13, 14});
        rig->putInMemory(LineAddress(111), {200, 3, 0, 100});
        rig->putInMemory(LineAddress(115), {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4});
        rig->putInMemory(LineAddress(131), {5, 4, 3, 2, 1, 3, 9, 8, 0x0F, 0x1F, 0, 2, 8, 0});
        rig->putInMemory(LineAddress(143), {200, 1, 7, 100});
        rig->showTab(2);
        // Selecting decode code 9 before the read gives meaning to the later check that code 1 is
        // selected again.
        rig->click(rig->decode(), 9, 0);

        button("Command_read")->click();
        // The checks below assume the read has finished once runTransfer returns.
        rig->runTransfer();

        QCOMPARE(rig->messages(),
                 std::vector<std::string>{"Complete reading the data from transceiver."});
        QCOMPARE(rig->control<QLabel>("Label_tr_count")->text(),
                 QString("Read Signal parameters in gear. "));
        QCOMPARE(rig->control<QProgressBar>("ProgressBar1")->value(), 100);
        QCOMPARE(rig->rowOf(rig->standards(), 1), (QStringList{"200", " ", "3"}));
        QCOMPARE(rig->rowOf(rig->standards(), 15), (QStringList{"2550", " ", " "}));
        QCOMPARE(rig->rowOf(rig->standards(), 2), (QStringList{"0", "0", "0"}));
        QCOMPARE(rig->rowOf(rig->encode(), 1),
                 (QStringList{"123  ", "  123", "99999", "ABCDE", "EURO"}));
        QCOMPARE(rig->rowOf(rig->encode(), 2),
                 (QStringList{"     ", "00000", "00000", "00000", ""}));
        QCOMPARE(rig->control<ListBox>("Combo_Enc_ys1")->currentText(), QString("1000"));
        QCOMPARE(rig->control<ListBox>("Combo_Enc_ys2")->currentText(), QString("30"));
        QCOMPARE(rig->control<ListBox>("Combo_Enc_ys4")->currentText(), QString("1000"));
        QCOMPARE(rig->rowOf(rig->decode(), 4), (QStringList{"ZVEI2", "11111", "3.Monitor", "22222",
                                                            "", "33333", "8.Revive", "54321"}));
        QCOMPARE(rig->control<ListBox>("Combo_Dec_Res_Time")->currentText(), QString("8000"));
        QCOMPARE(rig->control<ListBox>("Combo_Dec_Back_Time")->currentText(), QString("2500"));
        QVERIFY(rig->check("Check_Dec_back")->isChecked());
        QVERIFY(rig->check("Check_Dec_Bcl")->isChecked());
        // Code 1 is selected again after a read.
        QCOMPARE(rig->window->selectedDecodeCode(), 0);
        QCOMPARE(rig->control<QGroupBox>("Frame_Dec_xx")->title(),
                 QString("Execute after Code 1 Decode Succeeded "));
        // Selecting code 4 makes the two loops below test the check boxes as read for code 4
        // rather than for code 1.
        rig->click(rig->decode(), 4, 0);
        for (const char* name : {"Check_Disp_0", "Check_Led_0", "Check_Kz_0", "Check_Ts_0",
                                 "Check_zh0_0", "Check_zh4_0", "Check_zh1_1", "Check_Ts_2"})
            QVERIFY2(rig->check(name)->isChecked(), name);
        for (const char* name : {"Check_Disp_1", "Check_zh0_1", "Check_Kz_2", "Check_zh0_2"})
            QVERIFY2(!rig->check(name)->isChecked(), name);
    }

    void writeSendsWhatTheWindowShows() {
        rig->showTab(1);
        rig->typeCode(rig->encode(), "Text_Encode", 1, 2, "12c45");
        rig->click(rig->encode(), 1, 1);
        rig->showTab(2);
        rig->click(rig->decode(), 15, 0);
        rig->check("Check_zh2_2")->click();
        rig->choose(rig->decode(), "Combo_Decode", 15, 7, "8.Revive");
        rig->click(rig->decode(), 15, 8);
        // Clearing the prompts here leaves only the write's own message for the comparison below.
        rig->prompt.messages.clear();

        button("Command_Write")->click();
        rig->runTransfer();

        QCOMPARE(rig->messages(), std::vector<std::string>{
                                      "Complete writing Signal parameters to the transceiver."});
        QCOMPARE(rig->control<QLabel>("Label_tr_count")->text(),
                 QString("Complete writing Signal parameters "));
        // The frequency planes: EURO digit 0.
        QCOMPARE(int(rig->radio.memory()[0x20B0]), 0xD3);
        QCOMPARE(int(rig->radio.memory()[0x23B0]), 0x09);
        QCOMPARE(RadioLine(*rig, 64),
                 (std::vector<int>{10, 10, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(RadioLine(*rig, 80),
                 (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 255, 4, 5, 5, 6, 7, 8, 9, 0}));
        QCOMPARE(RadioLine(*rig, 96),
                 (std::vector<int>{0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(RadioLine(*rig, 111),
                 (std::vector<int>{40, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(RadioLine(*rig, 81), std::vector<int>(16, 255));
        QCOMPARE(RadioLine(*rig, 142),
                 (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 8, 12, 0, 0, 0, 0, 4, 0, 0}));
        QCOMPARE(RadioLine(*rig, 143),
                 (std::vector<int>{59, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void silentRadioIsReportedInTheWindow() {
        // The silent fault makes the simulated radio give no answer, so the read fails at the
        // connection step.
        rig->radio.faults().silent = true;
        button("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Fail connect with transceiver."));
        QCOMPARE(rig->control<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(rig->control<QLabel>("Label_tr_count")->text(), QString("Communication fault."));
        // The failed read must leave the transfer engine idle, as a finished one would.
        QVERIFY(!rig->window->engine().isBusy());
    }

    void fiveToneMenuEntry() {
        // Uses the main window's rig, not the editor rig from init. startUp and settle bring the
        // main window to the state where its actions can be looked up.
        WindowRig main;
        main.startUp();
        main.settle();
        QAction* entry = main.window->action("Sig_5tone");
        QVERIFY(entry);
        QVERIFY(main.window->action("sig_edit")->isEnabled());
        // The 5 TONE entry starts disabled while sig_edit is enabled, so the test enables it by
        // hand before triggering it.
        QVERIFY(!entry->isEnabled());
        entry->setEnabled(true);
        entry->trigger();
        QVERIFY(main.window->childWindow("frm_5tone"));
    }
};

ORVEX_TEST_MAIN(FiveToneTransfersTest)
#include "tst_fivetone_transfers.moc"
