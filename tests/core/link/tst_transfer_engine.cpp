/*
 * Runs the TransferEngine through whole reads and writes with a PlainBlockPlan on a LinkRig,
 * recording the progress and labels it shows through a RecordingView, the replies the plan stores
 * and how often it decodes. Each test starts from a fresh rig whose radio memory from 0x0220 holds
 * i ^ 0x5A at offset i, so every reply byte can be checked against its address, and uses default
 * settings unless it needs others. After startByButton a test either runs the virtual clock until
 * the engine is idle with no retry pending, or steps it by hand and feeds a ScriptedPort to
 * control single bytes. Assertions cover bytes and their times on the wire, panel texts, prompts
 * and the retry count.
 */
#include <QtTest>

#include "core/link/LinkTexts.h"
#include "core/link/PlainBlockPlan.h"
#include "support/LinkRig.h"
#include "support/ScriptedPort.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Lets TransferMode be a QTest data column.
Q_DECLARE_METATYPE(orvex::TransferMode)

namespace {

// Microseconds per millisecond, for converting clock stamps.
constexpr long long kMs = 1000;

// Chinese and English text pairs for the plan; the English halves give labels such as Reading 3
// Block and Read ok and the prompt Read done.
const PlainBlockPlan::Texts kTexts{
    {"读 ", "Reading "},   {" 块", " Block"},   {"写 ", "Writing "},    {" 帧", " Frame"},
    {"读完", "Read done"}, {"读好", "Read ok"}, {"写完", "Write done"}, {"写好", "Write ok"}};

// Frame n holds n·16 + i + 1 at byte i, so frame 0 starts 1, 2, 3 and frame 2 starts 33, which
// lets the memory check tell frames apart.
FrameData FrameFor(int frame) {
    FrameData data;
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(frame * 16 + i + 1);
    return data;
}

// Only the first read request of a transfer carries the leading 0x06; later ones do not, because
// the 0x06 sent after each reply already acknowledges it.
std::vector<std::uint8_t> ReadRequest(int high, int low, bool first) {
    return first ? Bytes({0x06, 0x53, high, low, 0x40}) : Bytes({0x53, high, low, 0x40});
}

// A write frame is 0x06, 0x58, the two address bytes, 0x10 and the data: 21 bytes with 16 of data.
std::vector<std::uint8_t> WriteFrame(int high, int low, const FrameData& data) {
    auto frame = Bytes({0x06, 0x58, high, low, 0x10});
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

// The eight-byte opening command that starts every attempt.
const std::vector<std::uint8_t> kOpening = Bytes({0x50, 0xAA, 0xBB, 0x47, 0x52, 0x41, 0x4D, 0x02});

}  // namespace

// The engine with a plain three-block plan at 0x0220, against the simulated radio and,
// where single bytes matter, a scripted port.
class TransferEngineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkRig> rig;
    std::unique_ptr<PlainBlockPlan> plan;
    std::unique_ptr<TransferEngine> engine;
    // Records each progress value and label the engine reports, in order.
    RecordingView view;
    // Each read reply handed to the plan, with its block index.
    std::vector<std::pair<int, ReadReply>> replies;
    // Counts decode calls; a finished read gives exactly one.
    int decodes = 0;

    void makeEngine(std::unique_ptr<SerialPort> port = nullptr, EngineSettings settings = {}) {
        if (!port) port = rig->ports.factory()();
        // The previous engine is destroyed before the new one is built on the same rig.
        engine.reset();
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, rig->prompt, rig->panels,
                                                  std::move(port), *plan, settings, &view);
    }
    // Both conditions are needed because isBusy is already false while a retry waits between
    // attempts, as buttonDuringAPendingRetry shows.
    bool runUntilIdle(long long limitMs = 60'000) {
        return rig->clock.runUntil([&] { return !engine->isBusy() && !engine->retryPending(); },
                                   Micros(limitMs * kMs));
    }

  private slots:
    void init() {
        rig = std::make_unique<LinkRig>();
        plan = std::make_unique<PlainBlockPlan>(rig->state, std::array<std::uint8_t, 2>{0x02, 0x20},
                                                3, 3, kTexts);
        plan->onReply = [this](int block, const ReadReply& reply) {
            replies.push_back({block, reply});
        };
        plan->frameData = FrameFor;
        plan->onDecode = [this] { ++decodes; };
        replies.clear();
        decodes = 0;
        view = RecordingView{};
        // Fills 256 bytes, covering all three 64-byte read blocks.
        for (int i = 0; i < 0x100; ++i)
            rig->radio.memory()[static_cast<size_t>(0x0220 + i)] =
                static_cast<std::uint8_t>(i ^ 0x5A);
        makeEngine();
    }
    void cleanup() {
        engine.reset();
        plan.reset();
        rig.reset();
    }

    void readOfThreeBlocks() {
        QVERIFY(engine->startByButton(TransferMode::Read));
        // Progress 0 and the connecting label are reported at once, before any byte is sent.
        QCOMPARE(view.progress, std::vector<int>{0});
        QCOMPARE(view.labels, std::vector<std::string>{"Connecting with transceiver. "});
        QVERIFY(runUntilIdle());

        // Each reply is acknowledged before the next request; the first request carries the
        // leading 0x06 and the last reply is acknowledged too.
        QCOMPARE(rig->wire(WireDirection::ToRadio),
                 Concat({kOpening, ReadRequest(0x02, 0x20, true), Bytes({0x06}),
                         ReadRequest(0x02, 0x60, false), Bytes({0x06}),
                         ReadRequest(0x02, 0xA0, false), Bytes({0x06})}));
        // Replies are stored as blocks 0, 1, 2; the counter shown runs from 3 to 4 of 4.
        QCOMPARE(replies.size(), size_t(3));
        // Bytes 2 and 3 of each reply echo its block address 0x0220 + 0x40·k and bytes 5 to 68
        // carry the 64 memory bytes; block 1's byte 5, for example, is 0x40 ^ 0x5A = 0x1A.
        for (int k = 0; k < 3; ++k) {
            const ReadReply& reply = replies[static_cast<size_t>(k)].second;
            QCOMPARE(replies[static_cast<size_t>(k)].first, k);
            QCOMPARE(int(reply[2]), 0x02);
            QCOMPARE(int(reply[3]), 0x20 + 0x40 * k);
            QCOMPARE(int(reply[5]), (0x40 * k) ^ 0x5A);
            QCOMPARE(int(reply[68]), (0x40 * k + 63) ^ 0x5A);
        }
        QCOMPARE(decodes, 1);
        QCOMPARE(view.progress, (std::vector<int>{0, 75, 100}));
        QCOMPARE(view.labels,
                 (std::vector<std::string>{"Connecting with transceiver. ", "Reading 3 Block",
                                           "Reading 4 Block", "Read ok"}));
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Read done"));
        QCOMPARE(rig->panels.panel(2), std::string("Connect well with radio."));
        QVERIFY(!engine->port().isOpen());
        rig->clock.advanceMs(5);  // the last acknowledgement reaches the radio
        QVERIFY(!rig->clock.anyArmed());
    }

    // The acknowledgement leaves as the 69th byte arrives; the next request starts 15 ms
    // later and its bytes follow every 5 ms.
    void readPacing() {
        engine->startByButton(TransferMode::Read);
        QVERIFY(runUntilIdle());
        const auto sent = rig->wireBytes(WireDirection::ToRadio);
        const auto received = rig->wireBytes(WireDirection::ToPc);
        // Opening command: +15 ms, then every 5 ms.
        for (size_t i = 0; i < 8; ++i)
            QCOMPARE(sent[i].time.count(), (15 + 5 * long(i)) * kMs);
        // The ToPc log starts with the 9-byte identification reply, so index 9 + 68 is the last
        // byte of the first 69-byte read reply.
        const auto lastOfFirstReply = received[9 + 68].time;
        // Sent index 13 follows the 8 opening bytes and the 5-byte first request.
        const auto ack = sent[8 + 5];
        QCOMPARE(int(ack.value), 0x06);
        QCOMPARE(ack.time, lastOfFirstReply);
        // The second request's four bytes start at index 14, at +15, +20, +25 and +30 ms.
        for (size_t i = 0; i < 4; ++i)
            QCOMPARE(sent[14 + i].time, lastOfFirstReply + Micros((15 + 5 * long(i)) * kMs));
    }

    void writeOfThreeBlocks() {
        QVERIFY(engine->startByButton(TransferMode::Write));
        QVERIFY(runUntilIdle());
        // Frame 0 follows the identification, each later frame the acknowledgement of the
        // one before; every frame starts with 0x06.
        QCOMPARE(
            rig->wire(WireDirection::ToRadio),
            Concat({kOpening, WriteFrame(0x02, 0x20, FrameFor(0)),
                    WriteFrame(0x02, 0x30, FrameFor(1)), WriteFrame(0x02, 0x40, FrameFor(2))}));
        // Frame k lands at 0x0220 + 16·k; 0x0250 is the first byte after the three frames and
        // keeps its initial 0x30 ^ 0x5A.
        for (int frame = 0; frame < 3; ++frame)
            for (int i = 0; i < 16; ++i)
                QCOMPARE(int(rig->radio.memory()[static_cast<size_t>(0x0220 + frame * 16 + i)]),
                         frame * 16 + i + 1);
        QCOMPARE(int(rig->radio.memory()[0x0250]), 0x30 ^ 0x5A);  // untouched
        // The write shows 0, 33 and 66 and no 100.
        QCOMPARE(view.progress, (std::vector<int>{0, 33, 66}));
        QCOMPARE(view.labels.back(), std::string("Write ok"));
        QCOMPARE(view.labels[1], std::string("Writing 0 Frame"));
        QCOMPARE(rig->prompt.messages.at(0).text, std::string("Write done"));

        // Each frame leaves only after the radio acknowledged the previous one.
        const auto sent = rig->wireBytes(WireDirection::ToRadio);
        const auto received = rig->wireBytes(WireDirection::ToPc);
        // After the 9 identification bytes each received byte is an acknowledgement, one per
        // frame.
        std::vector<Micros> acks;
        for (size_t i = 9; i < received.size(); ++i)
            acks.push_back(received[i].time);
        QCOMPARE(acks.size(), size_t(3));
        // Frame k starts at sent index 8 + 21·k and must follow the acknowledgement of frame k −
        // 1.
        for (size_t frame = 1; frame < 3; ++frame)
            QVERIFY(sent[8 + 21 * frame].time > acks[frame - 1]);
    }

    void writeIgnoresAnEarlyAcknowledgement() {
        auto scripted = std::make_unique<ScriptedPort>();
        ScriptedPort& port = *scripted;
        makeEngine(std::move(scripted));
        engine->startByButton(TransferMode::Write);
        rig->clock.advanceMs(60);
        // An identification reply the engine accepts, fed once the opening is out.
        port.feed(Bytes({0xAA, 4, 0, 0, 4, 7, 0, 0xA0, 0}));
        rig->clock.advanceMs(40);  // part of the first frame is out
        const size_t sentSoFar = port.written.size();
        // The test is now in the middle of frame 0, so any acknowledgement is early.
        QVERIFY(sentSoFar > 8 && sentSoFar < 8 + 21);
        port.feed(Bytes({0x06, 0x99, 0x06}));  // too early, junk, too early
        rig->clock.advanceMs(200);
        // Bytes received before the frame is fully out do not count, so frame 1 waits.
        QCOMPARE(port.written.size(), size_t(8 + 21));  // still only the first frame
        port.feed(Bytes({0x06}));
        rig->clock.advanceMs(200);
        // A 0x06 after the whole first frame releases frame 1.
        QCOMPARE(port.written.size(), size_t(8 + 21 + 21));
    }

    void replyArrivingInPiecesAndTrailingBytes() {
        auto scripted = std::make_unique<ScriptedPort>();
        ScriptedPort& port = *scripted;
        makeEngine(std::move(scripted));
        engine->startByButton(TransferMode::Read);
        rig->clock.advanceMs(60);
        port.feed(Bytes({0xAA, 4, 0, 0, 4, 7, 0, 0xA0, 0}));
        rig->clock.advanceMs(40);
        // The eight opening bytes and the five-byte first request are out.
        QCOMPARE(port.written.size(), size_t(8 + 5));

        std::vector<std::uint8_t> reply(69, 0x11);
        reply[2] = 0x02;
        reply[3] = 0x20;
        // The reply comes in pieces of 30 and 38 and then its last byte with three extra; nothing
        // is stored before the 69th byte.
        port.feed(std::vector<std::uint8_t>(reply.begin(), reply.begin() + 30));
        port.feed(std::vector<std::uint8_t>(reply.begin() + 30, reply.begin() + 68));
        QVERIFY(replies.empty());
        auto last = std::vector<std::uint8_t>{reply[68], 0xEE, 0xEE, 0xEE};
        port.feed(last);
        QCOMPARE(replies.size(), size_t(1));
        QCOMPARE(port.bytesWaiting(), 0);  // the bytes after the 69th went with the reply
        // The acknowledgement leaves as the reply completes.
        QCOMPARE(port.written.back(), std::uint8_t(0x06));
    }

    // One byte of noise before the identification: the first nine bytes realign into an
    // accepted reply, and its last byte arrives after them. It must not become the first byte
    // of the first read reply.
    void identificationTailDoesNotShiftTheReplies_data() {
        QTest::addColumn<int>("noise");
        QTest::newRow("0x13") << 0x13;
        QTest::newRow("0x00") << 0x00;
        // 0x57 is also the value each reply starts with, so for this row bytes 3 and 68 carry the
        // check.
        QTest::newRow("0x57") << 0x57;
    }
    void identificationTailDoesNotShiftTheReplies() {
        QFETCH(int, noise);
        rig->radio.faults().junkBeforeIdentification = Bytes({noise});
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(runUntilIdle());
        QCOMPARE(decodes, 1);
        QCOMPARE(replies.size(), size_t(3));
        for (int k = 0; k < 3; ++k) {
            const ReadReply& reply = replies[static_cast<size_t>(k)].second;
            QCOMPARE(int(reply[0]), 0x57);
            QCOMPARE(int(reply[3]), 0x20 + 0x40 * k);
            QCOMPARE(int(reply[68]), (0x40 * k + 63) ^ 0x5A);
        }
    }

    void silentRadioFourAttemptsThenFault() {
        rig->radio.faults().silent = true;
        engine->startByButton(TransferMode::Read);
        // Each attempt: 8 bytes at 15 + 5 ms steps, time-out 1000 ms after the last, retry
        // 1500 ms after that.
        const long long attempt = 50 + 1000 + 1500;
        // Eight bytes take 15 to 50 ms, so each attempt spans 50 + 1000 + 1500 = 2550 ms and the
        // fault appears at 4 × 2550 = 10200 ms, after 32 bytes.
        rig->clock.advanceMs(4 * attempt - 1);
        QVERIFY(rig->panels.panel(2) != "Communication fault.");
        QCOMPARE(view.labels, std::vector<std::string>{"Connecting with transceiver. "});
        rig->clock.advanceMs(1);
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
        QCOMPARE(rig->wire(WireDirection::ToRadio).size(), size_t(4 * 8));
        QVERIFY(!engine->isBusy());
        QVERIFY(!engine->port().isOpen());
        QVERIFY(!rig->clock.anyArmed());
        QVERIFY(rig->prompt.messages.empty());
        // The label tells of the fault; the bar keeps its value.
        QCOMPARE(view.labels, (std::vector<std::string>{"Connecting with transceiver. ",
                                                        "Communication fault."}));
        QCOMPARE(view.progress, std::vector<int>{0});
        // Read can be pressed again at once.
        rig->radio.faults().silent = false;
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(runUntilIdle());
        QCOMPARE(decodes, 1);
    }

    // The signalling editors report used-up retries in their own window, not in panel 2.
    void retriesUsedUpReportedInTheEditor() {
        // Burst sending, a 3000 ms retry delay and failure reporting in the editor; there are
        // still four attempts of eight bytes.
        makeEngine(nullptr, {.burst = true, .retryDelayMs = 3000, .failureInEditor = true});
        rig->radio.faults().silent = true;
        engine->startByButton(TransferMode::Write);
        QVERIFY(runUntilIdle());
        QCOMPARE(rig->wire(WireDirection::ToRadio).size(), size_t(4 * 8));
        QVERIFY(rig->panels.panel(2) != "Communication fault.");
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Fail connect with transceiver."));
        // The failure resets the bar to 0, unlike the main window fault, where it keeps its value.
        QCOMPARE(view.progress.back(), 0);
        QCOMPARE(view.labels.back(), std::string("Communication fault."));
        QVERIFY(!engine->isBusy());
        QVERIFY(!engine->port().isOpen());
        QVERIFY(!rig->clock.anyArmed());
    }

    void missingAcknowledgementRestartsTheWrite() {
        // The radio withholds one acknowledgement, so the write times out, starts again from a new
        // opening and then finishes.
        rig->radio.faults().withholdAckOfWriteFrame = 3;
        engine->startByButton(TransferMode::Write);
        QVERIFY(runUntilIdle());
        QCOMPARE(rig->prompt.messages.at(0).text, std::string("Write done"));
        QCOMPARE(engine->retriesLeft(), 2);
        // Among these bytes 0xBB occurs only in the opening command, since addresses, headers and
        // frame data stay below it, so counting it counts openings: two, leaving 2 of 3 retries.
        int openings = 0;
        for (auto byte : rig->wire(WireDirection::ToRadio))
            openings += byte == 0xBB;
        QCOMPARE(openings, 2);
    }

    void busyRefusalChangesNothing() {
        engine->startByButton(TransferMode::Read);
        // At 300 ms the read is under way; both presses are refused with the busy prompt and the
        // read still completes with three replies.
        rig->clock.advanceMs(300);
        QVERIFY(engine->readBusy());
        QVERIFY(!engine->startByButton(TransferMode::Write));
        QVERIFY(!engine->startByButton(TransferMode::Read));
        QCOMPARE(rig->prompt.texts(),
                 (std::vector<std::string>(2, "Read-write operating with transceiver .")));
        QVERIFY(engine->readBusy());
        QVERIFY(runUntilIdle());
        QCOMPARE(decodes, 1);
        QCOMPARE(replies.size(), size_t(3));
    }

    void busyRefusalInChinese() {
        // -1 selects the Chinese texts here, as 1 does in the pulled cable rows, while 0 gives
        // English.
        rig->state.Language_Flag = -1;
        engine->startByButton(TransferMode::Write);
        engine->startByButton(TransferMode::Read);
        QCOMPARE(rig->prompt.messages.at(0).title, std::string("操作提示"));
        QCOMPARE(rig->prompt.messages.at(0).text, std::string("正在与对讲机进行读写操作 ！"));
        QCOMPARE(view.labels.at(0), std::string("正在与对讲机联络 ！"));
    }

    // Pressing Read while a retry is pending must not leave the editor busy forever.
    void buttonDuringAPendingRetry() {
        // The first opening is ignored; at 1200 ms a retry is pending but isBusy is false, so the
        // press is accepted and starts a fresh run with all three retries.
        rig->radio.faults().ignoreOpenings = 1;
        engine->startByButton(TransferMode::Read);
        rig->clock.advanceMs(1200);
        QVERIFY(engine->retryPending());
        QVERIFY(!engine->isBusy());
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(runUntilIdle());
        QCOMPARE(decodes, 1);
        QVERIFY(!engine->isBusy());
        QCOMPARE(engine->retriesLeft(), 3);
    }

    void portThatWillNotOpen() {
        // Nothing opens on port 7: the press is refused before any progress, label or timer.
        rig->state.Comm_Port = 7;
        QVERIFY(!engine->startByButton(TransferMode::Read));
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Communication Port Open Error ！"));
        QVERIFY(!engine->isBusy());
        QVERIFY(view.progress.empty());
        QVERIFY(view.labels.empty());
        QVERIFY(!rig->clock.anyArmed());
    }

    void pulledCableEndsTheTransfer() {
        // 40 bytes in both directions fall inside the first read reply, after 8 + 9 + 5 = 22: one
        // prompt, no decode and no further bytes.
        rig->radio.faults().pullCableAfterBytes = 40;
        engine->startByButton(TransferMode::Read);
        rig->clock.advanceMs(5000);
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string("The communication port failed; the connection with the transceiver "
                             "was interrupted."));
        QVERIFY(!engine->isBusy());
        QVERIFY(!engine->retryPending());
        QVERIFY(!engine->port().isOpen());
        QCOMPARE(decodes, 0);
        const size_t sent = rig->wire(WireDirection::ToRadio).size();
        rig->clock.advanceMs(20'000);
        QCOMPARE(rig->wire(WireDirection::ToRadio).size(), sent);  // no retry
        // The port is gone now: the next Read reports it like any port that will not open.
        QVERIFY(!engine->startByButton(TransferMode::Read));
        QCOMPARE(rig->prompt.messages.back().text, std::string("Communication Port Open Error ！"));
    }

    // A cable pulled after the identification left panel 2 saying the link was good and the
    // label showing the last block count.
    void pulledCableLeavesNoProgressText_data() {
        QTest::addColumn<TransferMode>("mode");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("afterBytes");  // bytes in both directions before the pull
        QTest::addColumn<QString>("panel2");
        QTest::addColumn<QString>("label");
        const QString en = "Communication fault.";
        const QString zhPanel = "联机故障 ！";
        const QString zhLabel = "与对讲机通讯故障 ！";
        // 17 identification bytes plus 75 and 74 for the first two block exchanges make 166, so
        // the pull comes during block 2's exchange.
        QTest::newRow("read, block 2, english") << TransferMode::Read << 0 << 170 << en << en;
        QTest::newRow("read, block 2, chinese")
            << TransferMode::Read << 1 << 170 << zhPanel << zhLabel;
        // 17 identification bytes, frame 0 with its acknowledgement (22) and frame 1 (21) make 60.
        QTest::newRow("write, frame 2, english") << TransferMode::Write << 0 << 60 << en << en;
        QTest::newRow("write, frame 2, chinese")
            << TransferMode::Write << 1 << 60 << zhPanel << zhLabel;
        // 12 is the eight opening bytes and four of the identification reply.
        QTest::newRow("identification reply") << TransferMode::Read << 0 << 12 << en << en;
    }
    void pulledCableLeavesNoProgressText() {
        QFETCH(TransferMode, mode);
        QFETCH(int, language);
        QFETCH(int, afterBytes);
        QFETCH(QString, panel2);
        QFETCH(QString, label);
        rig->state.Language_Flag = language;
        rig->radio.faults().pullCableAfterBytes = afterBytes;
        QVERIFY(engine->startByButton(mode));
        QVERIFY(runUntilIdle());
        // Whatever the stage, a single prompt is shown, and panel 2 and the last label both show
        // the fault text in the chosen language.
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(rig->panels.panel(2)), panel2);
        QVERIFY(!view.labels.empty());
        QCOMPARE(QString::fromStdString(view.labels.back()), label);
        QVERIFY(!engine->port().isOpen());
        QVERIFY(!rig->clock.anyArmed());
    }
};

ORVEX_TEST_APPLESS_MAIN(TransferEngineTest)
#include "tst_transfer_engine.moc"
