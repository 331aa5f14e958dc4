/*
 * Drives a two-tone transfer through TransferEngine against a simulated radio whose bytes from
 * 0x2C00 to 0x30FF are seeded with Pattern. It then checks the image read, the exact bytes sent,
 * the progress values and texts, the prompt and the panels. Each test gets a fresh LinkRig, plan,
 * view and engine from init. run advances the rig's virtual clock until the engine is idle.
 * sentInBursts groups the recorded outgoing bytes by timestamp, so every command or frame can be
 * compared whole.
 */
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "core/twotone/TwoTonePlan.h"
#include "support/LinkRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Start of the 768-byte area that the tests read and write; it ends at 0x2FFF, so 0x2CFF and
// 0x3000 are the neighbours it must leave alone.
constexpr int kBase = 0x2D00;
// Expected first burst of every transfer, read or write, and the only burst a silent radio ever
// receives.
const std::vector<std::uint8_t> kOpening = Bytes({0x50, 0xAA, 0xBB, 0x47, 0x52, 0x41, 0x4D, 0x02});

// Byte seeded at each address: address*13+5 kept to its low byte, e.g. 0x2D00 gives 5. Because 13
// is odd, any 256 consecutive addresses get 256 different values, so a block read from the wrong
// place shows up.
std::uint8_t Pattern(int address) {
    return static_cast<std::uint8_t>(address * 13 + 5);
}

}  // namespace

// The two-tone plan on the engine against the simulated radio on the virtual clock.
class TwoTonePlanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkRig> rig;
    std::unique_ptr<TwoTonePlan> plan;
    // The engine is given this member's address, so tests clear it by assigning a fresh
    // RecordingView, which keeps that address the same.
    RecordingView view;
    std::unique_ptr<TransferEngine> engine;

    // Waits on retryPending as well as isBusy so that a scheduled retry is not cut off; gives up
    // after 600 s of virtual time, and the tests require a true result.
    bool run() {
        return rig->clock.runUntil([&] { return !engine->isBusy() && !engine->retryPending(); },
                                   Micros(600'000'000));
    }

    // The PC's bytes split into what went out at one moment each.
    std::vector<std::vector<std::uint8_t>> sentInBursts() const {
        std::vector<std::vector<std::uint8_t>> bursts;
        Micros last{-1};
        for (const WireByte& b : rig->wireBytes(WireDirection::ToRadio)) {
            // Micros{-1} precedes any recorded time and the empty check also opens the first
            // burst; each change of timestamp starts a new burst, so bytes written at one virtual
            // moment stay together.
            if (bursts.empty() || b.time != last) bursts.emplace_back();
            bursts.back().push_back(b.value);
            last = b.time;
        }
        return bursts;
    }

  private slots:
    void init() {
        rig = std::make_unique<LinkRig>();
        plan = std::make_unique<TwoTonePlan>(rig->state);
        view = RecordingView{};
        // Built last because it takes the rig's state, clock, prompt and panels, a port from the
        // rig's factory, the plan and the view.
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, rig->prompt, rig->panels,
                                                  rig->ports.factory()(), *plan,
                                                  TwoTonePlan::Settings(), &view);
        // Seeds a margin around 0x2D00–0x2FFF, so a write spilling over either edge would change a
        // seeded byte.
        for (int a = 0x2C00; a < 0x3100; ++a)
            rig->radio.memory()[size_t(a)] = Pattern(a);
    }
    void cleanup() {
        // Tears down in reverse order, so the engine goes before the plan and the rig whose parts
        // it was built from.
        engine.reset();
        plan.reset();
        rig.reset();
    }

    void readsTwelveBlocksIntoOneImage() {
        std::vector<TwoTonePlan::ReadImage> reads;
        // onRead receives each finished image; a single read must deliver exactly one.
        plan->onRead = [&](const TwoTonePlan::ReadImage& image) { reads.push_back(image); };
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(run());

        QCOMPARE(reads.size(), 1u);
        for (int i = 0; i < 768; ++i)
            QCOMPARE(reads[0][size_t(i)], Pattern(kBase + i));

        // The opening command, the first request, then an acknowledgement and the next request
        // after each reply; every one of them whole at one moment.
        std::vector<std::vector<std::uint8_t>> expected = {kOpening,
                                                           Bytes({0x06, 0x53, 0x2D, 0x00, 0x40})};
        // Replies are 64 bytes (0x40), so the first request at 0x2D00 is followed by eleven more,
        // up to 0x2D00 + 64*11 = 0x2FC0. The last reply is answered by an acknowledgement alone,
        // giving 25 bursts in all.
        for (int k = 1; k < 12; ++k) {
            const int address = kBase + 64 * k;
            expected.push_back(Bytes({0x06}));
            expected.push_back(Bytes({0x53, address >> 8, address & 0xFF, 0x40}));
        }
        expected.push_back(Bytes({0x06}));
        QCOMPARE(sentInBursts(), expected);

        // After the first 0, each value is 100*n/13 rounded down for the n = 3..13 named in the
        // labels, e.g. n = 4 gives 30.
        QCOMPARE(view.progress, (std::vector<int>{0, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100}));
        std::vector<std::string> labels = {"Connecting with transceiver. "};
        for (int n = 3; n <= 13; ++n)
            labels.push_back("Reading " + std::to_string(n) + " Data Block");
        labels.push_back("Read Signal parameters in gear. ");
        QCOMPARE(view.labels, labels);

        QCOMPARE(rig->prompt.messages.size(), 1u);
        QCOMPARE(rig->prompt.messages[0].title, "Operate Prompt");
        QCOMPARE(rig->prompt.messages[0].text, "Complete reading the data from transceiver.");
        // The identification every editor uses: panel 2, panel 10 and the band limits.
        QCOMPARE(rig->panels.panel(2), "Connect well with radio.");
        // Band_High is expected to be 471, one above the upper limit written to panel 10.
        QCOMPARE(rig->panels.panel(10), " 400-- 470 MHZ");
        QCOMPARE(rig->panels.panel(8), "");
        QCOMPARE(rig->state.Band_High, 471);
    }

    void writesFortyEightFramesEachWhole() {
        // Each byte is its index XOR 0xA5, truncated to 8 bits, so the radio's memory shows
        // exactly which value each position received.
        for (size_t i = 0; i < plan->writeImage.size(); ++i)
            plan->writeImage[i] = static_cast<std::uint8_t>(i ^ 0xA5);
        QVERIFY(engine->startByButton(TransferMode::Write));
        QVERIFY(run());

        for (int i = 0; i < 768; ++i)
            QCOMPARE(rig->radio.memory()[size_t(kBase + i)], std::uint8_t(i ^ 0xA5));
        // The bytes just below and just above the area keep their Pattern, which shows that the
        // write stays within 0x2D00–0x2FFF.
        QCOMPARE(rig->radio.memory()[0x2CFF], Pattern(0x2CFF));
        QCOMPARE(rig->radio.memory()[0x3000], Pattern(0x3000));

        const auto bursts = sentInBursts();
        QCOMPARE(bursts.size(), 49u);
        QCOMPARE(bursts[0], kOpening);
        // Each frame is 0x06, 0x58, the big-endian address and the length 0x10, followed by 16
        // data bytes; 48 frames of 16 bytes cover the 768 bytes.
        for (int line = 0; line < 48; ++line) {
            const int address = kBase + 16 * line;
            std::vector<std::uint8_t> frame =
                Bytes({0x06, 0x58, address >> 8, address & 0xFF, 0x10});
            for (int i = 0; i < 16; ++i)
                frame.push_back(std::uint8_t((16 * line + i) ^ 0xA5));
            QCOMPARE(bursts[size_t(line + 1)], frame);
        }
        // The last frame goes to 0x2D00 + 16*47 = 0x2FF0.
        QCOMPARE(bursts.back()[2], 0x2F);
        QCOMPARE(bursts.back()[3], 0xF0);

        const std::vector<int> progress = {0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22,
                                           25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47,
                                           50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 72,
                                           75, 77, 79, 81, 83, 85, 87, 89, 91, 93, 95, 97};
        std::vector<std::string> labels = {"Connecting with transceiver. "};
        for (int line = 1; line < 48; ++line)
            labels.push_back("Writing  " + std::to_string(line - 1) + "  Data Block");
        labels.push_back("Complete writing Signal parameters ");
        QCOMPARE(view.progress, progress);
        QCOMPARE(view.labels, labels);
        QCOMPARE(rig->prompt.messages.size(), 1u);
        QCOMPARE(rig->prompt.messages[0].title, "Operate Prompt");
        QCOMPARE(rig->prompt.messages[0].text,
                 "Complete writing Signal parameters to the transceiver.");
    }

    void chineseProgressTexts() {
        // A Language_Flag of -1 selects the Chinese texts, as pick(-1) does in the texts tests.
        rig->state.Language_Flag = -1;
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(run());
        QVERIFY(view.labels.size() >= 3u);
        QCOMPARE(view.labels[1], "正在读取 3 数据块");
        QCOMPARE(view.labels.back(), "信令参数读出正常 ！");
        QCOMPARE(rig->prompt.messages.at(0).title, "操作提示");
        QCOMPARE(rig->prompt.messages.at(0).text, "从对讲机中读取数据完毕 ！");

        // The same engine then writes; the view and the prompt are cleared first, so only the
        // write's texts are checked.
        view = RecordingView{};
        rig->prompt.messages.clear();
        QVERIFY(engine->startByButton(TransferMode::Write));
        QVERIFY(run());
        QCOMPARE(view.labels[1], "正在写入  0  数据块");
        QCOMPARE(view.labels.back(), "信令参数写入完毕 ！");
        QCOMPARE(rig->prompt.messages.at(0).text, "向对讲机写入信令参数完毕 ！");
    }

    // Silence: four attempts, each retried 3000 ms after its watchdog expired, then the report in
    // the editor rather than in the status bar.
    void usedUpRetriesAreReportedInTheEditor() {
        for (TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
            // Both modes run on one engine, so the silence fault and every recorder are reset at
            // the top of each pass.
            rig->radio.faults().silent = true;
            rig->radio.clearTranscript();
            rig->prompt.messages.clear();
            rig->panels.panels.fill("");
            view = RecordingView{};
            QVERIFY(engine->startByButton(mode));
            QVERIFY(run());

            const auto bursts = sentInBursts();
            QCOMPARE(bursts.size(), 4u);
            for (const auto& burst : bursts)
                QCOMPARE(burst, kOpening);
            std::vector<Micros> starts;
            Micros last{-1};
            for (const WireByte& b : rig->wireBytes(WireDirection::ToRadio))
                if (b.time != last) starts.push_back(last = b.time);
            // Four starts give three gaps, each exactly (1000+3000+15) ms = 4015 ms of virtual
            // time.
            for (size_t k = 1; k < starts.size(); ++k)
                QCOMPARE(starts[k] - starts[k - 1], Micros((1000 + 3000 + 15) * 1000));

            QCOMPARE(rig->prompt.messages.size(), 1u);
            // The failure title is cased 'Operate prompt', unlike the success title 'Operate
            // Prompt'.
            QCOMPARE(rig->prompt.messages[0].title, "Operate prompt");
            QCOMPARE(rig->prompt.messages[0].text, "Fail connect with transceiver.");
            QCOMPARE(view.progress.back(), 0);
            QCOMPARE(view.labels.back(), "Communication fault.");
            // Panel 2 stays empty because identification never succeeded.
            QCOMPARE(rig->panels.panel(2), "");
            QVERIFY(!engine->isBusy());
        }
    }

    // A radio of another family is turned away by the identification every editor uses.
    void anotherFamilyIsNotAccepted() {
        // A family byte of 0xB0 makes identification fail, so no band reaches panel 10.
        rig->radio.config().familyByte = 0xB0;
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(run());
        QVERIFY(!engine->identified());
        QCOMPARE(rig->prompt.texts(), std::vector<std::string>{"Fail connect with transceiver."});
        QCOMPARE(rig->panels.panel(10), "");
    }
};

ORVEX_TEST_APPLESS_MAIN(TwoTonePlanTest)
#include "tst_twotone_plan.moc"
