/*
 * Loads channel files into the channel window and checks the question Write asks when written
 * channels lie outside the band of the simulated 136-174 MHz radio. Files are built by encoding
 * cell lists as a radio of another band would store them, then formatting a write image and
 * opening it through the dialog. Each test starts the radio's memory from seeded random bytes, so
 * anything a write sends, or fails to send, shows in the first 256 bytes. A yes sends rows 1 to 16
 * encoded for 136; a no leaves the port, the radio and the grid untouched.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <random>

#include "ChannelWindowRig.h"
#include "core/channels/ChannelFile.h"
#include "core/channels/ChannelRecord.h"
#include "support/QtText.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// A channel file leaves the code-group cell as the grid had it (empty here): the channels
// have none.
const QStringList kUhf = {"446.00625", "446.00625", "OFF", "OFF", "HIGH", "N",
                          "OFF",       "OFF",       "ON",  "OFF", ""};
// The receive frequency is inside 136-174 but the transmit frequency is not, so this channel still
// counts as outside the band.
const QStringList kVhfReceiveUhfTransmit = {"145.50000", "446.10000", "67.0", "OFF", "LOW", "W",
                                            "OFF",       "OFF",       "ON",   "OFF", ""};
const QStringList kVhf = {"150.02500", "150.02500", "OFF", "OFF", "HIGH", "W",
                          "OFF",       "OFF",       "ON",  "OFF", ""};

ChannelRecord Encoded(const QStringList& cells, double bandLow) {
    ChannelRow row{};
    for (int c = 1; c <= 11; ++c)
        row[size_t(c)] = cells[c - 1].toStdString();
    return EncodeChannelRow(row, bandLow);
}

// A channel file of `count` channels, `channels` (number, cells) filled and the others
// empty, encoded as a radio of the band from `bandLow` would store them.
QByteArray ChannelFileText(int count, const std::vector<std::pair<int, QStringList>>& channels,
                           double bandLow) {
    WriteImage image{};
    for (auto& row : image)
        row.fill(0xFF);
    for (const auto& [number, cells] : channels) {
        const ChannelRecord record = Encoded(cells, bandLow);
        // Image rows are indexed by channel number, so channel 16 goes to image[16]; rows not
        // listed stay 0xFF.
        std::copy(record.begin(), record.end(), image[size_t(number)].begin());
    }
    return QByteArray::fromStdString(FormatChannelFile(count, image));
}

}  // namespace

// Write asks before it puts channels outside the identified radio's band into the radio: a
// 136-174 MHz radio and a channel file saved from a 400-470 MHz one.
class ChannelWriteBandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<ChannelWindowRig> rig;
    // Memory as init left it, used to show that a declined write changed nothing.
    SimulatedRadio::Memory before{};

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    QString label() { return rig->control<QLabel>("Label_tr_count")->text(); }
    void load(const QString& name, const QByteArray& text) {
        folder->write(name, text);
        ConfirmInDialog(button("Command_open"), "Form_open_chann", name);
        rig->clock.advanceMs(500);
        QCOMPARE(rig->prompt.texts().back(),
                 std::string("Succeed fold the channel parameter from file."));
        rig->prompt.messages.clear();
    }
    // What rows 1 to 16 of the grid become on the wire: the radio's channel area after a
    // write.
    std::vector<std::uint8_t> channelArea() const {
        // The first 256 bytes are 16 records of 16 bytes each, channels 1 to 16.
        return {rig->radio.memory().begin(), rig->radio.memory().begin() + 256};
    }
    std::vector<std::uint8_t> expectedArea(const std::vector<std::pair<int, QStringList>>& rows) {
        std::vector<std::uint8_t> area(256, 0xFF);
        for (const auto& [number, cells] : rows) {
            const ChannelRecord record = Encoded(cells, 136);
            // Each listed channel is encoded for a low edge of 136 at offset (n - 1) * 16, and
            // unlisted channels stay 0xFF.
            std::copy(record.begin(), record.end(), area.begin() + (number - 1) * 16);
        }
        return area;
    }

  private slots:
    void init() {
        folder = std::make_unique<WorkingFolder>();
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
        // Memory the radio held before, different from anything a write would bring.
        std::mt19937 random(20);
        for (auto& byte : rig->radio.memory())
            byte = static_cast<std::uint8_t>(random());
        before = rig->radio.memory();
    }
    void cleanup() {
        rig.reset();
        folder.reset();
    }

    void outsideTheBandAsksFirst_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        // The question names the count and the out-of-band channels 1, 2 and 16; channel 5, at
        // 150.025 MHz, is inside the band and is not named.
        const QString english =
            "3 channels (channels 1, 2, 16) have a receive or transmit frequency outside the "
            "radio's band of 136-174 MHZ; the radio cannot work on them.\n"
            "Write the channels into the radio all the same?";
        const QString chinese =
            "有 3 个信道（信道 1、2、16）的接收或发射频率超出对讲机的频段 136-174 MHZ，"
            "对讲机不能在这些频率上工作。\n仍然写入对讲机吗？";
        QTest::newRow("English, no")
            << 0 << false << "Operate prompt" << english << QStringList{"Yes", "No"};
        QTest::newRow("English, yes")
            << 0 << true << "Operate prompt" << english << QStringList{"Yes", "No"};
        QTest::newRow("Chinese, no")
            << -1 << false << "操作提示" << chinese << QStringList{"是", "否"};
        QTest::newRow("Chinese, yes")
            << -1 << true << "操作提示" << chinese << QStringList{"是", "否"};
    }
    void outsideTheBandAsksFirst() {
        QFETCH(int, language);
        QFETCH(bool, yes);
        QFETCH(QString, title);
        QFETCH(QString, question);
        QFETCH(QStringList, buttons);
        const std::vector<std::pair<int, QStringList>> channels{
            {1, kUhf}, {2, kVhfReceiveUhfTransmit}, {5, kVhf}, {16, kUhf}};
        // The file is encoded for a low edge of 400 while the radio covers 136-174, so channels 1,
        // 2 and 16 fall outside the band.
        load("uhf.chann", ChannelFileText(16, channels, 400));
        QCOMPARE(rig->row(1), kUhf);  // loading keeps what the file holds

        rig->state.Language_Flag = static_cast<std::int16_t>(language);
        // One queued answer goes to the question Write raises.
        rig->prompt.answers = {yes};
        button("Command_Write")->click();
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        const RecordingPrompt::Message& asked = rig->prompt.messages[0];
        QVERIFY(asked.question);
        QCOMPARE(Q(asked.title), title);
        QCOMPARE(Q(asked.text), question);
        QCOMPARE((QStringList{Q(asked.yes), Q(asked.no)}), buttons);

        if (!yes) {
            // Nothing was sent and nothing changed.
            QVERIFY(rig->radio.transcript().empty());
            // The port was never opened, the engine is not busy and no retry is pending, so
            // declining stopped the write before any transfer began.
            QCOMPARE(rig->ports.stats(1).opens, 0);
            QVERIFY(!rig->window->engine().isBusy());
            QVERIFY(!rig->window->engine().retryPending());
            QCOMPARE(label(), QString());
            QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
            // Ten seconds on the clock show that nothing was scheduled to send later.
            rig->clock.advanceMs(10'000);
            QVERIFY(rig->radio.transcript().empty());
            QVERIFY(rig->radio.memory() == before);
            QCOMPARE(rig->prompt.messages.size(), size_t(1));
            QCOMPARE(rig->row(1), kUhf);
            return;
        }
        rig->runTransfer();
        // The area holds the cells re-encoded for 136, not the file's bytes for 400, and channels
        // absent from the file hold 0xFF.
        QCOMPARE(channelArea(), expectedArea(channels));
        QCOMPARE(rig->prompt.messages.size(), size_t(2));
        QVERIFY(!rig->prompt.messages[1].question);
        QCOMPARE(rig->prompt.texts()[1],
                 std::string(language ? "向对讲机写入数据完毕 ！"
                                      : "Complete writing the data to transceiver."));
    }

    // Channels the radio can work on go without a question, and so do channels beyond the
    // sixteen that a write sends.
    void noQuestionWhenEveryWrittenChannelIsInBand_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("beyond");
        QTest::newRow("sixteen channels") << 16 << 0;
        // Channel 18 is outside the band but lies beyond the 16 channels a write sends, so no
        // question is expected.
        QTest::newRow("channel 18 outside, not written") << 20 << 18;
    }
    void noQuestionWhenEveryWrittenChannelIsInBand() {
        QFETCH(int, count);
        QFETCH(int, beyond);
        std::vector<std::pair<int, QStringList>> channels{{1, kVhf}, {16, kVhf}};
        if (beyond) channels.push_back({beyond, kUhf});
        load("vhf.chann", ChannelFileText(count, channels, 136));
        // If a question were asked, this false answer would stop the write and the completion
        // message would not appear.
        rig->prompt.answers = {false};  // an unexpected question would stop the write
        button("Command_Write")->click();
        rig->runTransfer();
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Complete writing the data to transceiver."});
        // Only channels 1 and 16 show in the area; channel 18 is not sent.
        QCOMPARE(channelArea(), expectedArea({{1, kVhf}, {16, kVhf}}));
    }

    // Write during a transfer is refused as always, without a question.
    void busyRefusalComesFirst() {
        load("uhf.chann", ChannelFileText(16, {{3, kUhf}}, 400));
        button("Command_read")->click();
        // After 300 ms the read is still in progress when Write is clicked.
        rig->clock.advanceMs(300);
        button("Command_Write")->click();
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Read-write operating with transceiver ."});
        QVERIFY(!rig->prompt.messages[0].question);
    }
};

ORVEX_TEST_MAIN(ChannelWriteBandTest)
#include "tst_channel_write_band.moc"
