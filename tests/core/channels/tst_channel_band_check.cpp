/*
 * Tests ChannelsOutsideBand, which returns the one-based numbers of the channel rows whose receive
 * or transmit frequency lies outside a band, and OutsideBandQuestion, which words the question
 * asked before such channels are written, in English or Chinese. Both take the band as its low end
 * and the Band_High value.
 */
#include <QtTest>

#include "core/channels/ChannelBandCheck.h"
#include "support/QtText.h"
#include "support/TestMain.h"

using namespace orvex;
using orvex::test::Q;

namespace {

// A 136-174 MHz radio: Band_High holds one MHz above the band's top.
constexpr double kLow = 136;
constexpr double kHigh = 175;

// Builds a row with only the two frequency cells set; every other cell stays as ChannelRow gives
// it.
ChannelRow Channel(const char* rx, const char* tx) {
    ChannelRow row;
    row[kCellRxFrequency] = rx;
    row[kCellTxFrequency] = tx;
    return row;
}

}  // namespace

// Which channels Write asks about before they go into the radio, and how it asks.
class ChannelBandCheckTest : public QObject {
    Q_OBJECT

  private slots:
    // One channel, judged as the cell check judges a typed frequency.
    void oneChannel_data() {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<bool>("outside");
        QTest::newRow("both in band") << "145.00000"
                                      << "150.02500" << false;
        QTest::newRow("no transmit frequency") << "145.00000"
                                               << "" << false;
        // Both ends count as in band. 136.00000 is in and 135.99999 is out; at the top, 175.00000,
        // equal to kHigh, is in and 175.00001 is out.
        QTest::newRow("lowest") << "136.00000"
                                << "136.00000" << false;
        QTest::newRow("below the lowest") << "135.99999"
                                          << "136.00000" << true;
        QTest::newRow("the band's top") << "174.99999"
                                        << "174.99999" << false;
        QTest::newRow("the one MHz above the top") << "175.00000"
                                                   << "175.00000" << false;
        QTest::newRow("above that") << "145.00000"
                                    << "175.00001" << true;
        QTest::newRow("receive in another band") << "446.00625"
                                                 << "145.00000" << true;
        QTest::newRow("transmit in another band") << "145.00000"
                                                  << "446.00625" << true;
        QTest::newRow("both in another band") << "446.00625"
                                              << "446.00625" << true;
        // Blanks around a frequency are ignored, and a transmit cell of blanks counts as no
        // transmit frequency.
        QTest::newRow("blanks around") << " 145.00000 "
                                       << "  " << false;
        // A receive cell that does not read as a number is counted as outside.
        QTest::newRow("no number") << "1:5.12500"
                                   << "145.00000" << true;
        QTest::newRow("empty channel") << ""
                                       << "" << false;
        // A channel is judged empty by its receive cell alone, so an out-of-band transmit
        // frequency is not reported when the receive cell holds only a blank.
        QTest::newRow("empty channel, transmit left") << " "
                                                      << "446.00625" << false;
    }
    void oneChannel() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(bool, outside);
        // The first row is always in band, so the row under test is channel 2 and a hit comes back
        // as {2}.
        const std::vector<ChannelRow> rows{
            Channel("145.00000", "145.00000"),
            Channel(rx.toUtf8().constData(), tx.toUtf8().constData())};
        QCOMPARE(ChannelsOutsideBand(rows, kLow, kHigh),
                 outside ? std::vector<int>{2} : std::vector<int>{});
    }

    void channelsAreNumberedFromOne() {
        std::vector<ChannelRow> rows(16, Channel("", ""));
        rows[0] = Channel("446.00625", "446.00625");
        rows[4] = Channel("145.00000", "145.00000");
        rows[15] = Channel("145.00000", "440.00000");
        QCOMPARE(ChannelsOutsideBand(rows, kLow, kHigh), (std::vector<int>{1, 16}));
        // With 400-471 the same rows give channel 5 (145 MHz) and channel 16 (receive at 145 MHz,
        // though transmit at 440 MHz is in band). Channel 1 at 446 MHz is now inside, and the
        // blank rows are never reported.
        QCOMPARE(ChannelsOutsideBand(rows, 400, 471), (std::vector<int>{5, 16}));
        QVERIFY(ChannelsOutsideBand({}, kLow, kHigh).empty());
    }

    void question_data() {
        QTest::addColumn<std::vector<int>>("channels");
        // In these rows, 0 asks for English and -1 for Chinese.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        // The singular form says "channel" and "it"; the plural lists the numbers separated by
        // commas and says "them".
        QTest::newRow("one, English")
            << std::vector<int>{7} << 0
            << "1 channel (channel 7) has a receive or transmit frequency outside the radio's "
               "band of 136-174 MHZ; the radio cannot work on it.\n"
               "Write the channels into the radio all the same?";
        QTest::newRow("several, English")
            << std::vector<int>{1, 2, 16} << 0
            << "3 channels (channels 1, 2, 16) have a receive or transmit frequency outside the "
               "radio's band of 136-174 MHZ; the radio cannot work on them.\n"
               "Write the channels into the radio all the same?";
        QTest::newRow("one, Chinese")
            << std::vector<int>{7} << -1
            << "有 1 个信道（信道 7）的接收或发射频率超出对讲机的频段 136-174 MHZ，"
               "对讲机不能在该频率上工作。\n仍然写入对讲机吗？";
        QTest::newRow("several, Chinese")
            << std::vector<int>{1, 2, 16} << -1
            << "有 3 个信道（信道 1、2、16）的接收或发射频率超出对讲机的频段 136-174 MHZ，"
               "对讲机不能在这些频率上工作。\n仍然写入对讲机吗？";
    }
    void question() {
        QFETCH(std::vector<int>, channels);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(Q(OutsideBandQuestion(channels, kLow, kHigh, language)), text);
    }

    // The band is named as the radio's: the identified 400-470 MHz, not 400-471.
    void questionNamesTheIdentifiedBand() {
        // The band named is one MHz below the Band_High passed in, so 471 is shown as 470 and 89
        // as 88.
        QVERIFY(Q(OutsideBandQuestion({3}, 400, 471, 0)).contains("band of 400-470 MHZ"));
        QVERIFY(Q(OutsideBandQuestion({3}, 66, 89, -1)).contains("频段 66-88 MHZ"));
    }
};

ORVEX_TEST_APPLESS_MAIN(ChannelBandCheckTest)
#include "tst_channel_band_check.moc"
