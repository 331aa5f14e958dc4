/*
 * Drives FmPlan through TransferEngine against a simulated radio on a simulated clock, with each
 * test given a fresh rig, plan and engine. A read hands its reply blocks over through onReplies,
 * and DecodeReplies decodes them. A write sends the plan's writeImage. The wire bytes, progress
 * values, labels and prompts recorded along the way are compared with fixed expected values.
 */
#include <QtTest>

#include "core/fm/FmDefaults.h"
#include "core/fm/FmPlan.h"
#include "support/LinkRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// The FM plan on the engine against the simulated radio: the wire, the progress of a read
// and a write, and replies placed by the address they echo.
class FmPlanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkRig> rig;
    std::unique_ptr<FmPlan> plan;
    std::unique_ptr<TransferEngine> engine;
    RecordingView view;

    // Steps the simulated clock until the engine is idle with no retry queued; false means it had
    // not settled within 60 000 000 microseconds.
    bool run() {
        return rig->clock.runUntil([&] { return !engine->isBusy() && !engine->retryPending(); },
                                   Micros(60'000'000));
    }

  private slots:
    // Qt runs init before each test function, so no state carries over between tests.
    void init() {
        rig = std::make_unique<LinkRig>();
        plan = std::make_unique<FmPlan>(rig->state);
        view = RecordingView{};
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, rig->prompt, rig->panels,
                                                  rig->ports.factory()(), *plan, FmPlan::Settings(),
                                                  &view);
    }
    void cleanup() {
        // Torn down in reverse order of creation, the engine before the plan and the rig it was
        // built from.
        engine.reset();
        plan.reset();
        rig.reset();
    }

    void read() {
        FmSettings written{DefaultFmPresets(),
                           {"136.00000", "174.00000", "400.00000", "470.00000"}};
        const FmWriteImage image = EncodeFmImage(written);
        // Places the encoded area at its radio address so the read has real records to bring back.
        std::copy(image.begin(), image.end(), rig->radio.memory().begin() + kFmAreaAddress);
        std::vector<std::vector<ReadReply>> reads;
        // Collects each batch of replies the plan hands over; one read should give a single batch
        // of five.
        plan->onReplies = [&](const std::vector<ReadReply>& replies) { reads.push_back(replies); };
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(run());

        QCOMPARE(reads.size(), size_t(1));
        QCOMPARE(reads[0].size(), size_t(5));
        FmSettings read;
        FmPlan::DecodeReplies(reads[0], read);
        QVERIFY(read == written);
        // Requests for 0x3000, 0x3040, 0x3080, 0x30C0 and 0x3100.
        const auto toRadio = rig->wire(WireDirection::ToRadio);
        int requests = 0;
        // A request appears on the wire as 0x53, address high byte, address low byte, then length
        // 0x40; the post-increment checks each address in order.
        for (size_t i = 0; i + 3 < toRadio.size(); ++i)
            if (toRadio[i] == 0x53 && toRadio[i + 3] == 0x40)
                QCOMPARE(toRadio[i + 1] << 8 | toRadio[i + 2], kFmAreaAddress + 0x40 * requests++);
        QCOMPARE(requests, 5);
        QCOMPARE(view.progress, (std::vector<int>{0, 50, 66, 83, 100}));
        QCOMPARE(view.labels, (std::vector<std::string>{
                                  "Connecting with transceiver. ", "Reading 3 Data Block",
                                  "Reading 4 Data Block", "Reading 5 Data Block",
                                  "Reading 6 Data Block", "Read FM Radio parameters in gear. "}));
        QCOMPARE(rig->panels.panel(8), rig->panels.panel(10));
        QVERIFY(!rig->panels.panel(8).empty());
    }

    void write() {
        // The pattern i * 7 + 1 changes from byte to byte, so a shifted or missing byte shows up
        // in memory.
        for (size_t i = 0; i < plan->writeImage.size(); ++i)
            plan->writeImage[i] = std::uint8_t(i * 7 + 1);
        QVERIFY(engine->startByButton(TransferMode::Write));
        QVERIFY(run());
        for (size_t i = 0; i < plan->writeImage.size(); ++i)
            QCOMPARE(int(rig->radio.memory()[kFmAreaAddress + i]), int(std::uint8_t(i * 7 + 1)));
        QCOMPARE(int(rig->radio.memory()[0x3110]), int(rig->radio.memory()[0x3111]));
        std::vector<std::string> labels{"Connecting with transceiver. "};
        std::vector<int> progress{0};
        // Sixteen frames, labelled from 0, with progress of frame * 100 / 17, so frame 1 shows 5
        // and frame 16 shows 94.
        for (int frame = 1; frame <= 16; ++frame) {
            labels.push_back("Writing  " + std::to_string(frame - 1) + "  Data Block");
            progress.push_back(frame * 100 / 17);
        }
        labels.push_back("Complete writing FM Radio parameters ");
        QCOMPARE(view.labels, labels);
        QCOMPARE(view.progress, progress);
        QCOMPARE(rig->prompt.messages.back().title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages.back().text,
                 std::string("Complete writing FM Radio parameters to the transceiver."));
    }

    // Replies land where their address says, whatever order they came in, and a reply from
    // outside the area changes nothing.
    void repliesPlacedByTheirAddress() {
        FmSettings written;
        // Presets 88 to 103 MHz are named P0 to P15, so every record differs.
        for (int n = 0; n < kFmPresetCount; ++n)
            written.presets[size_t(n)] = {std::to_string(88 + n) + ".00000",
                                          "P" + std::to_string(n)};
        written.bandBoxes = {"136.00000", "174.00000", "400.00000", "470.00000"};
        const FmWriteImage image = EncodeFmImage(written);
        std::vector<ReadReply> replies;
        // The blocks are fed out of order; bytes 2-3 of a reply carry the address, high byte
        // first, and the data starts at kReplyDataOffset.
        for (int block : {4, 2, 0, 3, 1}) {
            ReadReply reply{};
            reply.fill(0xFF);
            const int address = kFmAreaAddress + 64 * block;
            reply[2] = std::uint8_t(address >> 8);
            reply[3] = std::uint8_t(address & 0xFF);
            // The fifth block gets only what is left of the image after offset 256; the rest of it
            // stays 0xFF.
            for (int i = 0; i < 64 && 64 * block + i < int(image.size()); ++i)
                reply[size_t(kReplyDataOffset + i)] = image[size_t(64 * block + i)];
            replies.push_back(reply);
        }
        ReadReply stray{};
        // Address 0x2D00 is below the area, so this all-zero reply must be ignored.
        stray[2] = 0x2D;
        replies.push_back(stray);
        FmSettings read;
        FmPlan::DecodeReplies(replies, read);
        QVERIFY(read == written);
    }
};

ORVEX_TEST_APPLESS_MAIN(FmPlanTest)
#include "tst_fm_plan.moc"
