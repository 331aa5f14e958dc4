/*
 * Tests the 16-byte band record. Each of the four limit boxes (A lower, A upper, B lower and B
 * upper) becomes three bytes holding the hundreds, tens and units digits of its value rounded to
 * whole MHz, and bytes 12-15 are 0xFF. Decoding turns the digits back into five-decimal texts,
 * ignores bytes 12-15, and leaves a box empty when its digits are not all 0-9.
 */
#include <QtTest>

#include "core/fm/FmBandRecord.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Missing texts leave their boxes empty, and texts past kFmBandBoxCount are dropped.
FmBandBoxes Boxes(const QStringList& texts) {
    FmBandBoxes boxes;
    for (qsizetype i = 0; i < texts.size() && i < kFmBandBoxCount; ++i)
        boxes[static_cast<std::size_t>(i)] = texts[i].toStdString();
    return boxes;
}

QStringList Texts(const FmBandBoxes& boxes) {
    QStringList texts;
    for (const std::string& box : boxes)
        texts << QString::fromStdString(box);
    return texts;
}

}  // namespace

class FmBandRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void encode_data() {
        QTest::addColumn<QStringList>("boxes");  // A lower, A upper, B lower, B upper
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("VHF and UHF")
            << QStringList{"136.00000", "174.00000", "400.00000", "470.00000"}
            << QByteArray::fromHex("010306010704040000040700FFFFFFFF");
        // 9 encodes as 00 00 09 and 100 as 01 00 00.
        QTest::newRow("below 100: hundreds digit 0")
            << QStringList{"66.00000", "88.00000", "9.00000", "100.00000"}
            << QByteArray::fromHex("000606000808000009010000FFFFFFFF");
        // Halves round up: 173.5 gives 174, 399.99999 gives 400 and 470.49 gives 470.
        QTest::newRow("rounded to whole MHz")
            << QStringList{"136.4", "173.5", "399.99999", "470.49"}
            << QByteArray::fromHex("010306010704040000040700FFFFFFFF");
        QTest::newRow("empty boxes as 0")
            << QStringList{"", "", "", ""}
            << QByteArray::fromHex("000000000000000000000000FFFFFFFF");
        // 1234 is held at 999 and -5 at 0; 999.6 stays 999 even though it would round to 1000, and
        // text with no number encodes as 0.
        QTest::newRow("beyond three digits or negative kept in range")
            << QStringList{"1234", "-5", "999.6", "abc"}
            << QByteArray::fromHex("090909000000090909000000FFFFFFFF");
        // The leading number is read and the rest ignored, so 145MHz with a leading blank gives
        // 145 once the blank is skipped.
        QTest::newRow("number at the start of the text")
            << QStringList{" 145MHz", "150.00000 ", "430", "440"}
            << QByteArray::fromHex("010405010500040300040400FFFFFFFF");
    }
    void encode() {
        QFETCH(QStringList, boxes);
        QFETCH(QByteArray, record);
        const FmRecord encoded = EncodeFmBandRecord(Boxes(boxes));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(encoded.data()), 16).toHex(' '),
                 record.toHex(' '));
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("VHF and UHF")
            << QByteArray::fromHex("010306010704040000040700FFFFFFFF")
            << QStringList{"136.00000", "174.00000", "400.00000", "470.00000"};
        // An all-zero limit decodes to 0.00000, not to an empty box.
        QTest::newRow("leading zero digits dropped")
            << QByteArray::fromHex("000606000808000009000000FFFFFFFF")
            << QStringList{"66.00000", "88.00000", "9.00000", "0.00000"};
        QTest::newRow("bytes 12-15 ignored")
            << QByteArray::fromHex("01030601070404000004070001020304")
            << QStringList{"136.00000", "174.00000", "400.00000", "470.00000"};
        // Byte 5 is 0x0A, which spoils A upper; bytes 9-11 are 0F FF FF, which spoil B upper.
        QTest::newRow("a limit with a byte above 9 stays empty")
            << QByteArray::fromHex("01030601070A0400000FFFFFFFFFFFFF")
            << QStringList{"136.00000", "", "400.00000", ""};
        QTest::newRow("erased record") << QByteArray::fromHex("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")
                                       << QStringList{"", "", "", ""};
    }
    void decode() {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, boxes);
        FmRecord stored{};
        std::copy_n(reinterpret_cast<const std::uint8_t*>(record.constData()), stored.size(),
                    stored.begin());
        QCOMPARE(Texts(DecodeFmBandRecord(stored)), boxes);
    }

    void boxesSurviveTheRecord() {
        // Whole values within 0-999 MHz come back unchanged from the round trip.
        const FmBandBoxes boxes = Boxes({"66.00000", "88.00000", "350.00000", "999.00000"});
        QCOMPARE(Texts(DecodeFmBandRecord(EncodeFmBandRecord(boxes))), Texts(boxes));
    }

    void boxText_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 136.0 << "136.00000";
        QTest::newRow("below 100") << 66.0 << "66.00000";
        QTest::newRow("fraction rounded") << 173.6 << "174.00000";
    }
    // FmBandBoxText gives the value rounded to whole MHz, followed by five zero decimals.
    void boxText() {
        QFETCH(double, mhz);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FmBandBoxText(mhz)), text);
    }
};

ORVEX_TEST_APPLESS_MAIN(FmBandRecordTest)
#include "tst_fm_band_record.moc"
