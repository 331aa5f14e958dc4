/*
 * Drives the identification run on a LinkRig, whose virtual clock, simulated radio, port list,
 * panels and prompt let each test set up the radio, start the engine with
 * restart(TransferMode::Identify) and then read back the wire log, panel texts and shared state.
 * Each test gets a fresh rig, a plan whose identified callback only counts, and an engine over the
 * rig's port, and all three are torn down in reverse order. Times are checked in milliseconds by
 * dividing the clock's microsecond stamps by kMs. Some cases swap in a ScriptedPort to feed the
 * reply byte by byte and see exactly when it is judged.
 */
#include <QtTest>

#include "core/link/IdentificationPlan.h"
#include "core/link/LinkTexts.h"
#include "support/LinkRig.h"
#include "support/ScriptedPort.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// The identification plan's own settings, as the main window uses them; with these the opening
// bytes go out 10 ms apart, where the default settings in the transfer engine tests use 5 ms.
EngineSettings MainWindowSettings() {
    return IdentificationPlan::Settings();
}

// Clock stamps are in microseconds; dividing by this gives milliseconds, so a stamp of 15000 reads
// as 15.
constexpr long long kMs = 1000;

}  // namespace

// The main window's identification run: opening command, reply, acceptance test, retries.
class IdentificationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkRig> rig;
    // Counts calls of the plan's identified callback: one for an accepted reply, and it stays 0
    // when every attempt fails.
    int identifiedCalls = 0;
    std::unique_ptr<IdentificationPlan> plan;
    std::unique_ptr<TransferEngine> engine;

    // Uses a port from the rig's factory unless the test hands in its own, such as a ScriptedPort
    // it keeps a reference to for feeding bytes.
    void makeEngine(std::unique_ptr<SerialPort> port = nullptr) {
        if (!port) port = rig->ports.factory()();
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, rig->prompt, rig->panels,
                                                  std::move(port), *plan, MainWindowSettings());
    }

    // Times (ms) at which the PC sent the first byte of each opening command.
    std::vector<long long> openingTimes() const {
        // An identification run sends only opening commands, so each 0x50 sent to the radio marks
        // the start of one attempt.
        std::vector<long long> times;
        for (const auto& b : rig->wireBytes(WireDirection::ToRadio))
            if (b.value == 0x50) times.push_back(b.time.count() / kMs);
        return times;
    }

    // Runs until no timer is armed, which outlasts every pending retry, with 60 s of virtual time
    // as the cap.
    void runToEnd() {
        rig->clock.runUntil([&] { return !rig->clock.anyArmed(); }, Micros(60'000'000));
    }

  private slots:
    void init() {
        rig = std::make_unique<LinkRig>();
        identifiedCalls = 0;
        // The callback only counts, so acceptance is read from identifiedCalls.
        plan = std::make_unique<IdentificationPlan>([this] { ++identifiedCalls; });
        makeEngine();
    }
    // The engine goes first because it was built from the plan and the rig's parts.
    void cleanup() {
        engine.reset();
        plan.reset();
        rig.reset();
    }

    // Band_Low starts at 1 so the check shows it is overwritten; the reported top of 470 is stored
    // as 471 in every high field while the panel shows 470. The second runToEnd checks that
    // nothing runs again after success: still one callback and one opening.
    void acceptedReplyPublishesTheBand() {
        rig->state.Band_Low = 1;
        engine->restart(TransferMode::Identify);
        rig->clock.runUntil([&] { return identifiedCalls > 0; }, Micros(5'000'000));

        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(rig->panels.panel(2), std::string("Connect well with radio."));
        QCOMPARE(rig->panels.panel(10), std::string(" 400-- 470 MHZ"));
        QCOMPARE(rig->panels.panel(8), std::string());
        QCOMPARE(rig->state.Band_Low, 400.0);
        QCOMPARE(rig->state.Band_High, 471.0);
        QCOMPARE(rig->state.Band_Low_A, 400.0);
        QCOMPARE(rig->state.Band_High_A, 471.0);
        QCOMPARE(rig->state.Band_Low_B, 400.0);
        QCOMPARE(rig->state.Band_High_B, 471.0);
        QVERIFY(!engine->port().isOpen());
        QVERIFY(!engine->isBusy());
        QVERIFY(!rig->ports.isHeldOpen(1));
        QVERIFY(rig->prompt.messages.empty());
        runToEnd();
        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(openingTimes().size(), size_t(1));
    }

    // Some editors' identifications also write panel 8, with the same text as panel 10.
    void panelEightWhenThePlanAsks() {
        // Only the panel 8 flag differs from the main window settings, so the engine is rebuilt
        // directly with them.
        EngineSettings settings = MainWindowSettings();
        settings.writesPanel8 = true;
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, rig->prompt, rig->panels,
                                                  rig->ports.factory()(), *plan, settings);
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(rig->panels.panel(8), std::string(" 400-- 470 MHZ"));
        QCOMPARE(rig->panels.panel(10), std::string(" 400-- 470 MHZ"));
    }

    // The first byte leaves 15 ms after the start, each further byte 10 ms after the last.
    void openingCommandBytesAndTimes() {
        // With 10 ms spacing the first byte leaves at 15 ms and the eighth at 15 + 70 = 85 ms.
        engine->restart(TransferMode::Identify);
        runToEnd();
        const auto sent = rig->wireBytes(WireDirection::ToRadio);
        QCOMPARE(sent.size(), size_t(8));
        const std::vector<int> expected = {0x50, 0xAA, 0xBB, 0x47, 0x52, 0x41, 0x4D, 0x02};
        for (size_t i = 0; i < 8; ++i) {
            QCOMPARE(int(sent[i].value), expected[i]);
            QCOMPARE(sent[i].time.count(), (15 + 10 * static_cast<long long>(i)) * kMs);
        }
    }

    // Each row sets the radio's band and optional junk before the reply; a single leading byte is
    // tolerated, and in every row Band_High ends one above the reported top.
    void otherBandsAndLeadingJunk_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<QString>("panel");
        QTest::newRow("vhf") << 136 << 174 << QByteArray() << " 136-- 174 MHZ";
        QTest::newRow("one junk byte") << 400 << 470 << QByteArray("\x11", 1) << " 400-- 470 MHZ";
        QTest::newRow("low band") << 66 << 88 << QByteArray() << " 66-- 88 MHZ";
    }
    void otherBandsAndLeadingJunk() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QByteArray, junk);
        QFETCH(QString, panel);
        rig->radio.config().bandLowMHz = low;
        rig->radio.config().bandHighMHz = high;
        rig->radio.faults().junkBeforeIdentification.assign(junk.begin(), junk.end());
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(QString::fromStdString(rig->panels.panel(10)), panel);
        QCOMPARE(rig->state.Band_Low, double(low));
        QCOMPARE(rig->state.Band_High, double(high + 1));
    }

    // A wrong family, a reply one byte short, or no reply: four attempts, 1000 ms after the
    // last byte of each and 1500 ms apart, then the fault text.
    void rejectedRepliesEndInFault_data() {
        // The first row answers with 0xB0 where the accepted family byte is 0xA0, the second cuts
        // the reply to eight bytes, the third sends nothing.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("replyLength");
        QTest::addColumn<bool>("silent");
        QTest::newRow("family nibble B") << 0xB0 << 9 << false;
        QTest::newRow("eight bytes only") << 0xA0 << 8 << false;
        QTest::newRow("silence") << 0xA0 << 9 << true;
    }
    void rejectedRepliesEndInFault() {
        QFETCH(int, family);
        QFETCH(int, replyLength);
        QFETCH(bool, silent);
        rig->radio.config().familyByte = static_cast<std::uint8_t>(family);
        rig->radio.faults().identificationLength = replyLength;
        rig->radio.faults().silent = silent;
        // A known text in panel 2 shows it stays untouched until the last attempt fails.
        rig->panels.setPanelText(2, "Connecting with transceiver... ");
        engine->restart(TransferMode::Identify);

        // Each attempt: bytes from +15 to +85 ms, time-out at +1085, retry at +2585.
        rig->clock.advanceMs(4 * 2585 - 1);
        QCOMPARE(rig->panels.panel(2), std::string("Connecting with transceiver... "));
        rig->clock.advanceMs(1);
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
        QCOMPARE(openingTimes(), (std::vector<long long>{15, 2600, 5185, 7770}));
        QCOMPARE(identifiedCalls, 0);
        QCOMPARE(rig->state.Band_High, 471.0);
        QVERIFY(!engine->isBusy());
        QVERIFY(!engine->port().isOpen());
        QVERIFY(!rig->clock.anyArmed());
        QVERIFY(rig->prompt.messages.empty());
    }

    // With two bytes before the 0xAA the family byte is not among the nine bytes taken, so
    // the reply fails the test, every time.
    void twoLeadingBytesAreTooMany() {
        rig->radio.faults().junkBeforeIdentification = {0x00, 0x55};
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(identifiedCalls, 0);
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
    }

    void anAttemptThatThenSucceeds() {
        // The radio ignores the first two openings, so the third, at 5185 ms, succeeds and one of
        // the three retries is left.
        rig->radio.faults().ignoreOpenings = 2;
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(openingTimes(), (std::vector<long long>{15, 2600, 5185}));
        QCOMPARE(engine->retriesLeft(), 1);
    }

    void aPortThatWillNotOpenIsReportedOnceWithoutRetry() {
        // Opening fails at once, so there is a single prompt, Port_Error is set, panel 2 keeps its
        // text and no retry is armed even after 20 s.
        rig->state.Comm_Port = 6;  // nothing there
        rig->panels.setPanelText(2, "before");
        engine->restart(TransferMode::Identify);
        rig->clock.advanceMs(20'000);
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Communication Port Open Error ！"));
        QVERIFY(rig->state.Port_Error);
        QCOMPARE(rig->panels.panel(2), std::string("before"));
        QVERIFY(!engine->isBusy());
        QVERIFY(!rig->clock.anyArmed());
    }

    void aNewPortStartsAFreshRun() {
        rig->radio.faults().silent = true;
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));

        // A second simulated radio on port 3 answers normally; switching Comm_Port and restarting
        // resets the retry count to 3 before any attempt runs.
        SimulatedRadio second(rig->clock);
        rig->ports.attach(3, second);
        rig->state.Comm_Port = 3;
        engine->restart(TransferMode::Identify);
        QCOMPARE(engine->retriesLeft(), 3);
        runToEnd();
        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(rig->panels.panel(2), std::string("Connect well with radio."));
        // Detached while the local radio still exists, before it goes out of scope.
        rig->ports.detach(3);
    }

    // A restart while a retry is pending must not be stopped by that retry.
    void restartDuringThePendingRetry() {
        // Only the first opening is ignored. By 1200 ms that attempt has timed out at 1085 and its
        // retry waits for 2585; the restart sends a new opening at 1215, and the list of two
        // opening times shows the old retry never fires.
        rig->radio.faults().ignoreOpenings = 1;
        engine->restart(TransferMode::Identify);
        rig->clock.advanceMs(1200);  // the first attempt has timed out
        QVERIFY(engine->retryPending());
        engine->restart(TransferMode::Identify);
        runToEnd();
        QCOMPARE(identifiedCalls, 1);
        QCOMPARE(openingTimes(), (std::vector<long long>{15, 1215}));
    }

    // Byte-exact cases on a scripted port.
    void replyEvaluatedOnlyFromTheNinthByte() {
        // The engine takes the port; the reference lets the test inspect what was written and feed
        // bytes in.
        auto scripted = std::make_unique<ScriptedPort>();
        ScriptedPort& port = *scripted;
        makeEngine(std::move(scripted));
        engine->restart(TransferMode::Identify);
        rig->clock.advanceMs(100);
        // By 100 ms all eight opening bytes are out, the last having left at 85 ms.
        QCOMPARE(port.written, Bytes({0x50, 0xAA, 0xBB, 0x47, 0x52, 0x41, 0x4D, 0x02}));
        // Eight bytes, starting with the 0xAA marker and with 0xA0 as the eighth, are held without
        // a verdict.
        port.feed(Bytes({0xAA, 0x04, 0x00, 0x00, 0x04, 0x07, 0x00, 0xA0}));
        QCOMPARE(identifiedCalls, 0);
        port.feed(Bytes({0x00, 0x77, 0x88}));  // the ninth byte and two trailing ones
        QCOMPARE(identifiedCalls, 1);
        QVERIFY(!port.isOpen());
        // Bytes after the ninth are taken with the reply, so nothing is left waiting on the closed
        // port.
        QCOMPARE(port.bytesWaiting(), 0);
    }

    void replyWithoutMarkerIsDropped() {
        auto scripted = std::make_unique<ScriptedPort>();
        ScriptedPort& port = *scripted;
        makeEngine(std::move(scripted));
        engine->restart(TransferMode::Identify);
        rig->clock.advanceMs(100);
        // No 0xAA among nine bytes: the reply is dropped and the attempt times out.
        port.feed(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(identifiedCalls, 0);
        // 1100 ms more passes the 1085 ms time-out of the first attempt.
        rig->clock.advanceMs(1100);
        QVERIFY(engine->retryPending());
    }
};

ORVEX_TEST_APPLESS_MAIN(IdentificationTest)
#include "tst_identification.moc"
