/*
 * Drives the frequency codec through Qt Test. Cov_Freq turns four stored bytes into the shown
 * text, Freq_Encode and EncodeShownFrequency turn text back into four bytes for a band's lower
 * edge in MHz, and CanonicalMHz formats a number of MHz. Each data-driven slot fetches rows by the
 * column names and types its _data function declares, so a column must be renamed or retyped in
 * both places. Beyond the fixed rows, one slot checks text to bytes to text over every 10 Hz step
 * from 10 to 999.99999 MHz. Another feeds 200000 seeded random byte quadruples through the
 * shown-text path.
 */
#include <QtTest>

#include <random>

#include "core/codec/Frequency.h"
#include "support/TestMain.h"

using namespace orvex;

class FrequencyTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row pairs stored bytes, written as hex in memory order, with the exact text Cov_Freq
    // must return. All-zero bytes show eight zeros with no point. The all-FF row pins the text for
    // bytes whose nibbles are not decimal digits.
    void covFreq_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("145.125") << QByteArray::fromHex("00255114") << "145.12500";
        QTest::newRow("140 whole") << QByteArray::fromHex("00000014") << "140.00000";
        QTest::newRow("88.5 below 100") << QByteArray::fromHex("00008508") << "88.50000";
        QTest::newRow("10 two digits") << QByteArray::fromHex("00000001") << "10.00000";
        QTest::newRow("zero has no point") << QByteArray::fromHex("00000000") << "00000000";
        QTest::newRow("439.9875") << QByteArray::fromHex("50879943") << "439.98750";
        QTest::newRow("10 Hz digit") << QByteArray::fromHex("01000014") << "140.00001";
        QTest::newRow("nibble 15 counts") << QByteArray::fromHex("FFFFFFFF") << "1666.66665";
        QTest::newRow("999.99999") << QByteArray::fromHex("99999999") << "999.99999";
    }
    void covFreq() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // QByteArray's operator[] yields char, which may be signed, so each byte is cast to
        // uint8_t. Bytes from 0x80 up then arrive as 128..255 rather than as negative values.
        const auto b = [&](int i) { return static_cast<std::uint8_t>(bytes[i]); };
        QCOMPARE(QString::fromStdString(Cov_Freq(b(0), b(1), b(2), b(3))), text);
    }

    void covFreqDigitsMatchesPacked() {
        // Cov_Freq_Digits takes one digit per shown position and must give the same text as the
        // packed bytes of the same frequency. A leading 0 digit is dropped, so {0,8,8,5,0,0,0,0}
        // shows 88.50000.
        QCOMPARE(Cov_Freq_Digits({1, 4, 5, 1, 2, 5, 0, 0}), std::string("145.12500"));
        QCOMPARE(Cov_Freq_Digits({0, 8, 8, 5, 0, 0, 0, 0}), std::string("88.50000"));
    }

    void freqEncode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("bandLow");
        QTest::addColumn<QByteArray>("bytes");
        // bandLow is the lower edge of the band in MHz. 88.50000 encodes differently with 66 and
        // with 136, so the side of 100 MHz the band lies on decides where the digits go.
        QTest::newRow("145.125") << "145.12500" << 400.0 << QByteArray::fromHex("00255114");
        QTest::newRow("136.125") << "136.12500" << 136.0 << QByteArray::fromHex("00256113");
        QTest::newRow("145.5") << "145.50000" << 136.0 << QByteArray::fromHex("00005514");
        QTest::newRow("439.9875") << "439.98750" << 400.0 << QByteArray::fromHex("50879943");
        QTest::newRow("88.5 low band") << "88.50000" << 66.0 << QByteArray::fromHex("00008508");
        QTest::newRow("66.125 low band") << "66.12500" << 66.0 << QByteArray::fromHex("00256106");
        // Empty or blank-only text encodes as all-FF bytes, and blanks around a frequency are
        // dropped before encoding.
        QTest::newRow("empty") << "" << 400.0 << QByteArray::fromHex("FFFFFFFF");
        QTest::newRow("blanks only") << "   " << 400.0 << QByteArray::fromHex("FFFFFFFF");
        QTest::newRow("trimmed") << " 145.12500 " << 400.0 << QByteArray::fromHex("00255114");
        // Below 100 MHz on a band from 100 MHz up, the digits land one position off.
        QTest::newRow("88.5 high band") << "88.50000" << 136.0 << QByteArray::fromHex("00000088");
        // Characters that are not digits are encoded as digit 0 in their position instead of
        // rejecting the text.
        QTest::newRow("letters count 0") << "1a5.x2500" << 400.0 << QByteArray::fromHex("00255010");
    }
    void freqEncode() {
        QFETCH(QString, text);
        QFETCH(double, bandLow);
        QFETCH(QByteArray, bytes);
        const FrequencyBytes encoded = Freq_Encode(text.toStdString(), bandLow);
        // All four encoded bytes are compared at once as a QByteArray, so a failure prints both
        // byte sequences.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(encoded.data()), 4), bytes);
    }

    // A cell's text as a write sends it: by the digit positions wherever they give the text
    // back, otherwise as the frequency a read showed that way.
    void encodeShownFrequency_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("bandLow");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("typed, high band")
            << "145.12500" << 136.0 << QByteArray::fromHex("00255114");
        QTest::newRow("typed, low band") << "88.50000" << 66.0 << QByteArray::fromHex("00008508");
        QTest::newRow("empty") << " " << 136.0 << QByteArray::fromHex("FFFFFFFF");
        // Freq_Encode places 88.50000 one position off on a 136 MHz band. This path instead
        // returns the bytes that show 88.50000 again, whichever band is given.
        QTest::newRow("below 100 on a high band")
            << "88.50000" << 136.0 << QByteArray::fromHex("00008508");
        QTest::newRow("above 100 on a low band")
            << "145.12500" << 66.0 << QByteArray::fromHex("00255114");
        // 8.9.0000 and 10000000 cannot come back through the digit positions, so the expected
        // bytes are those a read would have shown them from.
        QTest::newRow("8.9 MHz as a read shows it")
            << "8.9.0000" << 136.0 << QByteArray::fromHex("00008900");
        QTest::newRow("1 MHz as a read shows it")
            << "10000000" << 66.0 << QByteArray::fromHex("00001000");
        QTest::newRow("zero") << "00000000" << 136.0 << QByteArray::fromHex("00000000");
        // Both 1000 MHz and 1502.37495 MHz need stored values beyond decimal digits, and these
        // rows pin the exact bytes.
        QTest::newRow("1000 MHz: a nibble above 9")
            << "100000000" << 136.0 << QByteArray::fromHex("000000A0");
        QTest::newRow("1502.37495 MHz") << "1502.37495" << 400.0 << QByteArray::fromHex("957423F0");
        // Text that no stored bytes can show falls back to the digit positions, matching
        // Freq_Encode's row for the same text.
        QTest::newRow("no stored frequency shows so: positions")
            << "1a5.x2500" << 400.0 << QByteArray::fromHex("00255010");
    }
    void encodeShownFrequency() {
        QFETCH(QString, text);
        QFETCH(double, bandLow);
        QFETCH(QByteArray, bytes);
        const FrequencyBytes encoded = EncodeShownFrequency(text.toStdString(), bandLow);
        // Comparing hex strings makes a mismatch print readable byte values.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(encoded.data()), 4).toHex(),
                 bytes.toHex());
    }

    // Whatever four bytes a radio holds (but FF in byte 0, an empty slot), the text a read
    // shows encodes to bytes that show the same text, on bands either side of 100 MHz.
    void shownTextOfAnyBytesComesBack() {
        // A fixed seed makes the 200000 cases the same on every run, so a failure can be
        // reproduced.
        std::mt19937 random(20);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 200000; ++i) {
            // Taking % 255 keeps byte 0 within 0..254, so an FF first byte never occurs.
            const std::uint8_t b0 = static_cast<std::uint8_t>(byte(random) % 255);
            const auto b1 = static_cast<std::uint8_t>(byte(random));
            const auto b2 = static_cast<std::uint8_t>(byte(random));
            const auto b3 = static_cast<std::uint8_t>(byte(random));
            const std::string shown = Cov_Freq(b0, b1, b2, b3);
            // 66 and 136 lie on either side of 100 MHz, and the text must survive on both.
            for (const double bandLow : {66.0, 136.0}) {
                const FrequencyBytes again = EncodeShownFrequency(shown, bandLow);
                // Only the shown text is compared, so the bytes in again may differ from the
                // random ones.
                QCOMPARE(Cov_Freq(again[0], again[1], again[2], again[3]), shown);
            }
        }
    }

    // Every 10 Hz step from 10.00000 to 999.99999 MHz survives Freq_Encode then Cov_Freq,
    // with the band on the same side of 100 MHz as the frequency.
    void roundTripWholeRange_data() {
        QTest::addColumn<int>("firstMHz");
        QTest::addColumn<int>("lastMHz");
        QTest::addColumn<double>("bandLow");
        QTest::newRow("below 100 MHz") << 10 << 99 << 66.0;
        QTest::newRow("100 to 549 MHz") << 100 << 549 << 136.0;
        QTest::newRow("550 to 999 MHz") << 550 << 999 << 400.0;
    }
    void roundTripWholeRange() {
        QFETCH(int, firstMHz);
        QFETCH(int, lastMHz);
        QFETCH(double, bandLow);
        int failures = 0;
        long long checked = 0;
        for (int mhz = firstMHz; mhz <= lastMHz; ++mhz) {
            // mhz is written without padding, so below 100 the text starts with two digits, as in
            // 88.50000.
            const std::string whole = std::to_string(mhz) + ".";
            for (int fraction = 0; fraction < 100000; ++fraction) {
                char decimals[6];
                // Fills five decimals from the right with f % 10, zero-padded. For example,
                // fraction 250 gives 00250, and with 145 MHz the text 145.00250.
                for (int i = 4, f = fraction; i >= 0; --i, f /= 10)
                    decimals[i] = char('0' + f % 10);
                decimals[5] = 0;
                const std::string text = whole + decimals;
                const FrequencyBytes b = Freq_Encode(text, bandLow);
                // ++failures runs only when the round trip fails. The < 5 test limits warnings to
                // the first four failures while every failure is still counted.
                if (Cov_Freq(b[0], b[1], b[2], b[3]) != text && ++failures < 5)
                    qWarning("round trip failed for %s", text.c_str());
                ++checked;
            }
        }
        QCOMPARE(failures, 0);
        // checked confirms that the loops covered every step; for example, 10 to 99 MHz is 90 ×
        // 100000 = 9000000 texts. The LL suffix gives the expected value the same long long type
        // as checked, which QCOMPARE needs.
        QCOMPARE(checked, (lastMHz - firstMHz + 1) * 100000LL);
    }

    void canonical_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 145.0 << "145.00000";
        QTest::newRow("one decimal") << 145.5 << "145.50000";
        QTest::newRow("below 100") << 66.1 << "66.10000";
        // Values are rounded to five decimals, that is 10 Hz. 145.123456 becomes 145.12346, and
        // 145.999999 carries into 146.00000.
        QTest::newRow("rounded to 10 Hz") << 145.123456 << "145.12346";
        QTest::newRow("rounded down") << 145.123454 << "145.12345";
        QTest::newRow("carry into MHz") << 145.999999 << "146.00000";
    }
    void canonical() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(CanonicalMHz(value)), text);
    }
};

// The Q_OBJECT class is declared in this .cpp, so the moc output for it is included at the end of
// the file.
ORVEX_TEST_APPLESS_MAIN(FrequencyTest)
#include "tst_frequency.moc"
