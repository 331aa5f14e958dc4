/*
 * Runs OptionPlan on a TransferEngine against the simulated radio in LinkRig and checks three
 * things: which memory is read or written, the progress values and labels the view receives, and
 * the messages. init builds a new rig, plan, prompt and engine before each test and seeds radio
 * memory 0x0200–0x033F with a pattern. cleanup then destroys them in the reverse of that order. A
 * read must deliver one image taken from 0x0220 on, and a write must send four 16-byte frames
 * covering 0x0220–0x025F. The exact byte timing on the wire is checked as well.
 * LabelAtMessagePrompt records the label shown when each message appears, so the order of label
 * and message can be checked.
 */
#include <QtTest>

#include "core/options/OptionPlan.h"
#include "support/LinkRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Records each message with the transfer label that stood when it appeared.
struct LabelAtMessagePrompt : RecordingPrompt {
    // Keeps a reference to the view, so the view must outlive the prompt; here both are test
    // members and the prompt is reset first.
    explicit LabelAtMessagePrompt(const RecordingView& v) : view(v) {}
    void warning(std::string_view title, std::string_view text, std::string_view detail) override {
        RecordingPrompt::warning(title, text, detail);
        // Stores the newest label at the moment of the warning, or an empty string if no label has
        // been set yet.
        labelAtMessage.push_back(view.labels.empty() ? std::string() : view.labels.back());
    }
    const RecordingView& view;
    std::vector<std::string> labelAtMessage;
};

}  // namespace

// The options plan on the engine against the simulated radio: which blocks move, what the
// progress bar and label show, and which bytes form the image.
class OptionPlanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<LinkRig> rig;
    std::unique_ptr<OptionPlan> plan;
    std::unique_ptr<TransferEngine> engine;
    RecordingView view;
    std::unique_ptr<LabelAtMessagePrompt> prompt;
    // Filled by plan->onRead, one image per completed read, and cleared in init.
    std::vector<OptionImage> reads;

    // Advances the virtual clock until the engine is idle with no retry pending, and gives up
    // after 60,000,000 µs of virtual time, so the QVERIFY around it fails instead of waiting
    // forever.
    bool run() {
        return rig->clock.runUntil([&] { return !engine->isBusy() && !engine->retryPending(); },
                                   Micros(60'000'000));
    }

  private slots:
    void init() {
        rig = std::make_unique<LinkRig>();
        plan = std::make_unique<OptionPlan>(rig->state);
        // Set before the engine is built, so no read result can arrive without a handler.
        plan->onRead = [this](const OptionPlan::ReadImage& read) {
            reads.push_back(OptionPlan::ImageOf(read));
        };
        reads.clear();
        // The view is reset before the new prompt takes a reference to it.
        view = RecordingView{};
        prompt = std::make_unique<LabelAtMessagePrompt>(view);
        engine = std::make_unique<TransferEngine>(rig->state, rig->clock, *prompt, rig->panels,
                                                  rig->ports.factory()(), *plan,
                                                  OptionPlan::Settings(), &view);
        // Each byte of 0x0200–0x033F holds its address × 7 mod 256, for example 0x0220 × 7 = 3808,
        // which is 0xE0, so any byte read or left unwritten can be checked from its address.
        for (int a = 0x0200; a < 0x0340; ++a)
            rig->radio.memory()[size_t(a)] = std::uint8_t(a * 7);
    }
    void cleanup() {
        // The engine goes first because it uses the prompt, the plan and the rig's parts; the plan
        // then goes before the rig whose state it was given.
        engine.reset();
        prompt.reset();
        plan.reset();
        rig.reset();
    }

    void readTakesTheFirstBlockOnly_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << 0
                                 << QStringList{"Connecting with transceiver. ",
                                                "Reading 3 Data Block", "Reading 4 Data Block",
                                                "Reading 5 Data Block",
                                                "Read optional parameters in gear. "};
        QTest::newRow("Chinese") << -1
                                 << QStringList{"正在与对讲机联络 ！", "正在读取 3 数据块",
                                                "正在读取 4 数据块", "正在读取 5 数据块",
                                                "可选参数读出正常 ！"};
    }
    void readTakesTheFirstBlockOnly() {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        // Language_Flag is set before the transfer starts, so labels and messages come out in the
        // chosen language.
        rig->state.Language_Flag = std::int16_t(language);
        QVERIFY(engine->startByButton(TransferMode::Read));
        QVERIFY(run());
        // A single image must arrive.
        QCOMPARE(reads.size(), size_t(1));
        for (int i = 0; i < kOptionImageSize; ++i)
            QCOMPARE(int(reads[0][size_t(i)]), int(std::uint8_t((0x0220 + i) * 7)));
        QCOMPARE(view.progress, (std::vector<int>{0, 60, 80, 100}));
        QStringList shown;
        for (const auto& label : view.labels)
            shown << QString::fromStdString(label);
        QCOMPARE(shown, labels);
        // The label is set before the completion message appears.
        QCOMPARE(prompt->messages.size(), size_t(1));
        // -1 counts as true in this condition, so the Chinese row expects the Chinese title.
        QCOMPARE(prompt->messages[0].title, std::string(language ? "操作提示" : "Operate Prompt"));
        QCOMPARE(QString::fromStdString(prompt->labelAtMessage[0]), labels.back());
    }

    void writeSendsFourFrames() {
        for (size_t i = 0; i < plan->writeImage.size(); ++i)
            plan->writeImage[i] = std::uint8_t(200 - i);
        QVERIFY(engine->startByButton(TransferMode::Write));
        QVERIFY(run());
        std::vector<std::uint8_t> frames;
        const auto wire = rig->wire(WireDirection::ToRadio);
        // The first 8 bytes sent come before the frames and are dropped here.
        frames.assign(wire.begin() + 8, wire.end());
        std::vector<std::uint8_t> expected;
        for (int f = 0; f < 4; ++f) {
            // Frame f is 06, the write byte 58, address 02 20+16f, and length 10, so the four
            // frames write 0x0220, 0x0230, 0x0240 and 0x0250 with 16 bytes each.
            const auto head = Bytes({0x06, 0x58, 0x02, 0x20 + 0x10 * f, 0x10});
            expected.insert(expected.end(), head.begin(), head.end());
            expected.insert(expected.end(), plan->writeImage.begin() + 16 * f,
                            plan->writeImage.begin() + 16 * f + 16);
        }
        QCOMPARE(frames, expected);
        for (size_t i = 0; i < plan->writeImage.size(); ++i)
            QCOMPARE(rig->radio.memory()[0x0220 + i], plan->writeImage[i]);
        // 0x0260 follows the last written byte and must still hold the seeded pattern.
        QCOMPARE(int(rig->radio.memory()[0x0260]), int(std::uint8_t(0x0260 * 7)));
        // The write's progress stops at 75 and its block labels run 0 to 2 for four frames; the
        // test fixes these values as shown.
        QCOMPARE(view.progress, (std::vector<int>{0, 25, 50, 75}));
        QCOMPARE(view.labels, (std::vector<std::string>{
                                  "Connecting with transceiver. ", "Writing  0  Data Block",
                                  "Writing  1  Data Block", "Writing  2  Data Block",
                                  "Complete writing optional parameters "}));
        QCOMPARE(prompt->texts(), std::vector<std::string>{
                                      "Complete writing optional parameters to the transceiver."});
        // A write's label follows its message.
        QCOMPARE(prompt->labelAtMessage, std::vector<std::string>{"Writing  2  Data Block"});
    }

    // 10 ms between the bytes of a frame after the 15 ms first tick.
    void pacing() {
        engine->startByButton(TransferMode::Write);
        QVERIFY(run());
        const auto sent = rig->wireBytes(WireDirection::ToRadio);
        // The first 8 bytes must each follow the previous one by 10,000 µs.
        for (size_t i = 1; i < 8; ++i)
            QCOMPARE((sent[i].time - sent[i - 1].time).count(), 10'000L);
        // Bytes 8 and 9 are the first two of the first frame; the gap between bytes 7 and 8 is not
        // checked.
        QCOMPARE((sent[9].time - sent[8].time).count(), 10'000L);
    }
};

ORVEX_TEST_APPLESS_MAIN(OptionPlanTest)
#include "tst_option_plan.moc"
