/*
 * Pins the tone table and its byte codec. ToneTableEntries lists padded display entries: OFF
 * first, then CTCSS tones, then DCS codes, normal and then inverted. ToneTextToBytes and
 * ToneBytesToText convert between a shown tone and a low/high byte pair. The rows show CTCSS tones
 * stored as tenths of a hertz in a little-endian 16-bit value, and DCS codes as a running number
 * in the low byte with a zero high byte. The round-trip slots tie both directions together over
 * every table entry and over text that names no entry.
 */
#include <QtTest>

#include "core/codec/ToneTable.h"
#include "support/TestMain.h"

using namespace orvex;

Q_DECLARE_METATYPE(orvex::ToneBytes)

class ToneTableTest : public QObject {
    Q_OBJECT

  private slots:
    void entries_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        // Padding depends on the index: three leading blanks below 10, two from 10 to 99, and one
        // from 100 on. The entries are therefore not all the same width.
        QTest::newRow("off") << 0 << "   OFF      ";
        QTest::newRow("first ctcss") << 1 << "   67.0    ";
        QTest::newRow("index 9") << 9 << "   88.5    ";
        QTest::newRow("index 10") << 10 << "  91.5    ";
        QTest::newRow("index 12") << 12 << "  97.4    ";
        QTest::newRow("index 13") << 13 << "  100.0   ";
        QTest::newRow("last ctcss") << 50 << "  254.1   ";
        QTest::newRow("first dcs") << 51 << "  D023N   ";
        QTest::newRow("index 99") << 99 << "  D266N   ";
        QTest::newRow("index 100") << 100 << " D271N   ";
        QTest::newRow("last normal") << 155 << " D754N   ";
        QTest::newRow("first inverted") << 156 << " D023I   ";
        QTest::newRow("last inverted") << 260 << " D754I   ";
    }
    void entries() {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QCOMPARE(QString::fromStdString(ToneTableEntries()[static_cast<size_t>(index)]), entry);
    }

    void textToBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("off") << "OFF" << 0x00 << 0x00;
        QTest::newRow("empty") << "" << 0x00 << 0x00;
        // 67.0 is stored as 0x029E = 670, ten times the tone, with the low byte first. 100 and
        // 100.5 encode the same way even though 100.5 is not a table tone.
        QTest::newRow("67.0") << "67.0" << 0x9E << 0x02;
        QTest::newRow("71.9") << "71.9" << 0xCF << 0x02;
        QTest::newRow("88.5") << "88.5" << 0x75 << 0x03;
        QTest::newRow("254.1") << "254.1" << 0xED << 0x09;
        QTest::newRow("100 without decimals") << "100" << 0xE8 << 0x03;
        QTest::newRow("100.5 not in the list") << "100.5" << 0xED << 0x03;
        // DCS codes use a zero high byte and count from 1 in the low byte. D023N is 1 and D754N is
        // 0x69 = 105, and the inverted codes continue from 0x6A = 106. Blanks around the text are
        // ignored.
        QTest::newRow("D023N") << "D023N" << 0x01 << 0x00;
        QTest::newRow("D023N with blanks") << "  D023N   " << 0x01 << 0x00;
        QTest::newRow("D754N") << "D754N" << 0x69 << 0x00;
        QTest::newRow("D023I") << "D023I" << 0x6A << 0x00;
        QTest::newRow("D754I") << "D754I" << 0xD2 << 0x00;
    }
    void textToBytes() {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        const ToneBytes bytes = ToneTextToBytes(text.toStdString());
        QCOMPARE(int(bytes.low), low);
        QCOMPARE(int(bytes.high), high);
    }

    void bytesToText_data() {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("text");
        // OFF is shown for all-zero bytes, for a high byte of FF and for FF 00.
        QTest::newRow("00 00") << 0x00 << 0x00 << "OFF";
        QTest::newRow("FF FF") << 0xFF << 0xFF << "OFF";
        QTest::newRow("05 FF") << 0x05 << 0xFF << "OFF";
        QTest::newRow("FF 00") << 0xFF << 0x00 << "OFF";
        QTest::newRow("67.0") << 0x9E << 0x02 << "67.0";
        QTest::newRow("88.5") << 0x75 << 0x03 << "88.5";
        QTest::newRow("254.1") << 0xED << 0x09 << "254.1";
        QTest::newRow("100.0") << 0xE8 << 0x03 << "100.0";
        QTest::newRow("100.5") << 0xED << 0x03 << "100.5";
        // DCS text comes back padded exactly like its table entry, while CTCSS text comes back
        // trimmed.
        QTest::newRow("D023N") << 0x01 << 0x00 << "  D023N   ";
        QTest::newRow("D754N") << 0x69 << 0x00 << " D754N   ";
        QTest::newRow("D023I") << 0x6A << 0x00 << " D023I   ";
        QTest::newRow("D754I") << 0xD2 << 0x00 << " D754I   ";
        // 0xD3 = 211 lies past the 210 DCS codes, so the text is empty.
        QTest::newRow("beyond the table") << 0xD3 << 0x00 << "";
        // High bytes 0x80 and 0xFE are still read as tenths although the table stops at 254.1; for
        // example, 0x8000 = 32768 shows 3276.8.
        QTest::newRow("high byte 0x80") << 0x00 << 0x80 << "3276.8";
        QTest::newRow("high byte 0xFE") << 0xFE << 0xFE << "6527.8";
    }
    void bytesToText() {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ToneBytesToText(static_cast<std::uint8_t>(low),
                                                        static_cast<std::uint8_t>(high))),
                 text);
    }

    void dcsCanBeTrimmed() {
        // The third argument drops the DCS padding. A CTCSS text is already unpadded, so it comes
        // back unchanged.
        QCOMPARE(ToneBytesToText(0x01, 0x00, true), std::string("D023N"));
        QCOMPARE(ToneBytesToText(0x9E, 0x02, true), std::string("67.0"));
    }

    // Every table entry converts to bytes and back to the same entry.
    void everyEntryRoundTrips() {
        const auto& entries = ToneTableEntries();
        for (int k = 1; k < kToneCount; ++k) {
            const auto& entry = entries[static_cast<size_t>(k)];
            const ToneBytes b = ToneTextToBytes(entry);
            const std::string back = ToneBytesToText(b.low, b.high);
            // Below kFirstDcs the expected text is the entry with its blanks trimmed, because
            // CTCSS text comes back unpadded. DCS entries must come back exactly as listed.
            const std::string expected =
                k < kFirstDcs ? std::string(entry.substr(
                                    entry.find_first_not_of(' '),
                                    entry.find_last_not_of(' ') - entry.find_first_not_of(' ') + 1))
                              : entry;
            QVERIFY2(back == expected, entry.c_str());
        }
    }

    void emptyTextOfAnUnknownDcsEncodesAsOff() {
        const std::string text = ToneBytesToText(0xD3, 0x00);
        // The empty text shown for an unknown DCS index encodes as 00 00, so writing that text
        // back sets the tone to OFF.
        QCOMPARE(ToneTextToBytes(text), (ToneBytes{0, 0}));
    }
};

ORVEX_TEST_APPLESS_MAIN(ToneTableTest)
#include "tst_tone_table.moc"
