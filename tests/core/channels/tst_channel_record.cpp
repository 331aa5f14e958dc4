/*
 * Checks the codec between a channel row of text cells and its 16-byte record. EncodeChannelRow
 * turns cells 1 to 11 into bytes for a given band lower edge, DecodeChannelRecord fills the cells
 * back in one of two DecodeStyle variants, and ChannelRecordLabel prints a record as decimal
 * bytes. Table tests give whole rows with every expected byte, single-field changes against a
 * plain channel, and records with their decoded cells. Round-trip tests then encode after
 * decoding, over hand-written rows and over each tone-table entry, code-group bytes 0 to 14 and
 * every flag combination, built as bytes by RecordFromFields. Expected records are written in the
 * same spaced upper-case hex that RecordToHex prints.
 */
#include <QtTest>

#include "core/channels/ChannelRecord.h"
#include "core/codec/NumberText.h"
#include "core/codec/ToneTable.h"
#include "support/TestMain.h"

using namespace orvex;

// Lets QTest data columns and QFETCH carry DecodeStyle values, which travel through QVariant.
Q_DECLARE_METATYPE(orvex::DecodeStyle)

namespace {

// "00 25 61 13 ..." to the 16 record bytes.
ChannelRecord RecordFromHex(const char* hex) {
    // fromHex skips the spaces between byte pairs, so the tables can be written in the same spaced
    // form RecordToHex prints.
    const QByteArray bytes = QByteArray::fromHex(hex);
    ChannelRecord record{};
    // A table string of the wrong length stops the whole run with qFatal instead of comparing
    // against a half-filled record.
    if (bytes.size() != static_cast<qsizetype>(record.size())) {
        qFatal("bad record in test table: %s", hex);
    }
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(i)]);
    return record;
}

QString RecordToHex(const ChannelRecord& record) {
    QByteArray bytes;
    for (const std::uint8_t b : record)
        bytes.append(static_cast<char>(b));
    // Upper case with single spaces, the same form as the expected strings, so QCOMPARE compares
    // text and prints both records readably on failure.
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Cells 1 to 11 from a list; cell 0 carries a channel number the codec must not touch.
ChannelRow RowFromCells(const QStringList& cells) {
    ChannelRow row;
    row[kCellNumber] = std::string("7");
    // List entry i goes to cell i + 1, stopping at the row's last cell, so surplus list entries
    // are dropped and missing ones leave the row's default cells.
    for (qsizetype i = 0; i < cells.size() && i + 1 < static_cast<qsizetype>(row.size()); ++i)
        row[static_cast<std::size_t>(i + 1)] = cells[i].toStdString();
    return row;
}

QStringList CellsOf(const ChannelRow& row) {
    QStringList cells;
    // Starts at 1 so the result lines up with the 11-entry lists of the test tables, which leave
    // out the channel number.
    for (std::size_t i = 1; i < row.size(); ++i)
        cells << QString::fromStdString(row[i]);
    return cells;
}

QStringList Trimmed(const QStringList& cells) {
    QStringList out;
    for (const QString& c : cells)
        out << QString::fromStdString(std::string(Trim(c.toStdString())));
    return out;
}

// A plain channel: every field at the value that sets no bit.
const QStringList kBaseCells = {"145.12500", "145.12500", "OFF", "OFF", "HIGH", "N",
                                "OFF",       "OFF",       "OFF", "OFF", ""};
// Band lower edge passed to EncodeChannelRow wherever a test does not vary it.
constexpr double kUhfVhfBand = 136;

// Fields of a record for the round-trip loops.
struct Fields {
    // Index into ToneTableEntries(), as is txTone.
    int rxTone = 0;  // tone table index
    int txTone = 0;
    bool lowPower = false;
    bool wide = false;
    // Two-bit value that goes into the low bits of byte 15; scrambler below is a nibble shifted
    // into the top of byte 14.
    int pttId = 0;
    bool busyLock = false;
    bool scanAdd = false;
    int scrambler = 0;
    // Raw byte 12, not a group number: 0xFF is what the encoder writes for no group, while byte 5
    // decodes to group 6 and byte 14 to group 15.
    int codeGroupByte = 0xFF;
    // False gives FF transmit frequency bytes and zero transmit tone bytes, the form the encoder
    // produces for an empty transmit frequency.
    bool hasTx = true;
};

ChannelRecord RecordFromFields(const Fields& f) {
    // Tone, code-group and flag bytes are all overwritten below, so only the frequency bytes and
    // the zero byte 13 carry over from this base.
    ChannelRecord r = RecordFromHex("00 25 51 14 00 75 51 14 00 00 00 00 FF 00 00 00");
    const auto& table = ToneTableEntries();
    const ToneBytes rx = ToneTextToBytes(table[static_cast<std::size_t>(f.rxTone)]);
    const ToneBytes tx = ToneTextToBytes(table[static_cast<std::size_t>(f.txTone)]);
    // Tone bytes go low then high: receive in bytes 8 and 9, transmit in 10 and 11.
    r[8] = rx.low;
    r[9] = rx.high;
    r[10] = tx.low;
    r[11] = tx.high;
    if (!f.hasTx) {
        r[4] = r[5] = r[6] = r[7] = 0xFF;
        r[10] = r[11] = 0;
    }
    r[12] = static_cast<std::uint8_t>(f.codeGroupByte);
    // Worked example: scrambler 2 with low power gives 2 << 4 | 1 = 0x21; PTT-ID 3 with scan add,
    // busy lock and wide gives 3 | 4 | 8 | 64 = 0x4F, the last two bytes of the UHF row in
    // encodeRow_data.
    r[14] = static_cast<std::uint8_t>(f.scrambler << 4 | (f.lowPower ? 1 : 0));
    r[15] = static_cast<std::uint8_t>(f.pttId | (f.scanAdd ? 4 : 0) | (f.busyLock ? 8 : 0) |
                                      (f.wide ? 64 : 0));
    return r;
}

}  // namespace

// Each private slot is a test; a slot named x_data supplies the table rows that QFETCH reads in
// slot x.
class ChannelRecordTest : public QObject {
    Q_OBJECT

  private slots:
    // Whole rows with every byte of the result.
    void encodeRow_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("bandLow");
        QTest::addColumn<QString>("record");
        // The band column is passed as EncodeChannelRow's second argument; each row lists all 16
        // expected bytes.
        QTest::newRow("136.12500, band from 136 MHz")
            << QStringList{"136.12500", "136.12500", "OFF", "OFF", "HIGH", "N",
                           "OFF",       "OFF",       "OFF", "OFF", ""}
            << 136.0 << "00 25 61 13 00 25 61 13 00 00 00 00 FF 00 00 00";
        QTest::newRow("UHF 439.98750 and 145.50000")
            << QStringList{"439.98750", "145.50000", "67.0", "D023N", "LOW", "W",
                           "BOTH",      "ON",        "ON",   "2",     "1"}
            << 400.0 << "50 87 99 43 00 00 55 14 9E 02 01 00 00 00 21 4F";
        QTest::newRow("66.12500, band below 100 MHz")
            << QStringList{"66.12500", "88.50000", "254.1", "D754I", "HIGH", "W",
                           "EOT",      "OFF",      "ON",    "4",     "15"}
            << 66.0 << "00 25 61 06 00 00 85 08 ED 09 D2 00 0E 00 40 46";
        // An empty transmit frequency gives FF in bytes 4 to 7 and zero transmit tone bytes.
        QTest::newRow("no transmit frequency")
            << QStringList{"145.12500", "",   "71.9", "OFF", "HIGH", "N",
                           "BOT",       "ON", "OFF",  "OFF", "3"}
            << kUhfVhfBand << "00 25 51 14 FF FF FF FF CF 02 00 00 02 00 00 09";
        // Every cell is trimmed before parsing, so the result matches the unpadded values; code
        // group 5 gives byte 12 = 0x04.
        QTest::newRow("blanks around every cell")
            << QStringList{" 145.12500 ", "\t145.12500", "  D023N   ", " 67.0 ", " HIGH ", " N ",
                           " BOTH ",      " ON ",        " ON ",       " 2 ",    " 5 "}
            << kUhfVhfBand << "00 25 51 14 00 25 51 14 01 00 9E 02 04 00 20 0F";
        // An empty receive frequency marks the whole channel empty: all 16 bytes are FF whatever
        // the other cells hold, and the next row shows that blanks alone count as empty.
        QTest::newRow("empty receive frequency, other cells full")
            << QStringList{"",     "145.12500", "67.0", "D023N", "LOW", "W",
                           "BOTH", "ON",        "ON",   "2",     "1"}
            << kUhfVhfBand << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
        QTest::newRow("receive frequency of blanks only")
            << QStringList{"   ", "145.12500", "67.0", "OFF", "HIGH", "N",
                           "OFF", "OFF",       "OFF",  "OFF", ""}
            << kUhfVhfBand << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
    }
    void encodeRow() {
        QFETCH(QStringList, cells);
        QFETCH(double, bandLow);
        QFETCH(QString, record);
        QCOMPARE(RecordToHex(EncodeChannelRow(RowFromCells(cells), bandLow)), record);
    }

    // One cell changed from the plain channel; the bytes from `firstByte` on are compared.
    void encodeField_data() {
        // cell indexes the row directly, so 3 is the receive tone and 11 the code group, matching
        // kBaseCells shifted by one.
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("firstByte");
        QTest::addColumn<QList<int>>("bytes");

        QTest::newRow("rx tone D023N") << 3 << "D023N" << 8 << QList<int>{0x01, 0x00};
        QTest::newRow("rx tone D023I") << 3 << " D023I   " << 8 << QList<int>{0x6A, 0x00};
        QTest::newRow("rx tone 67.0") << 3 << "67.0" << 8 << QList<int>{0x9E, 0x02};
        QTest::newRow("rx tone 71.9") << 3 << "71.9" << 8 << QList<int>{0xCF, 0x02};
        QTest::newRow("rx tone 254.1") << 3 << "254.1" << 8 << QList<int>{0xED, 0x09};
        QTest::newRow("rx tone OFF") << 3 << "OFF" << 8 << QList<int>{0x00, 0x00};
        // An empty tone cell encodes like OFF.
        QTest::newRow("rx tone empty") << 3 << "" << 8 << QList<int>{0x00, 0x00};
        QTest::newRow("tx tone D754N") << 4 << "D754N" << 10 << QList<int>{0x69, 0x00};
        QTest::newRow("tx tone 88.5") << 4 << "88.5" << 10 << QList<int>{0x75, 0x03};

        // Lower case and empty text both set the low-power bit; HIGH with blanks is trimmed and
        // stays high.
        QTest::newRow("power HIGH") << 5 << "HIGH" << 14 << QList<int>{0x00};
        QTest::newRow("power LOW") << 5 << "LOW" << 14 << QList<int>{0x01};
        QTest::newRow("power lower case high") << 5 << "high" << 14 << QList<int>{0x01};
        QTest::newRow("power empty") << 5 << "" << 14 << QList<int>{0x01};
        QTest::newRow("power HIGH with blanks") << 5 << "  HIGH " << 14 << QList<int>{0x00};

        // Lower-case n and empty text both give the wide bit 0x40, like W.
        QTest::newRow("bandwidth N") << 6 << "N" << 15 << QList<int>{0x00};
        QTest::newRow("bandwidth W") << 6 << "W" << 15 << QList<int>{0x40};
        QTest::newRow("bandwidth lower case n") << 6 << "n" << 15 << QList<int>{0x40};
        QTest::newRow("bandwidth empty") << 6 << "" << 15 << QList<int>{0x40};

        // PTT-ID fills bits 0 and 1 of byte 15; an unlisted word such as MID gives 0.
        QTest::newRow("PTT-ID OFF") << 7 << "OFF" << 15 << QList<int>{0x00};
        QTest::newRow("PTT-ID BOT") << 7 << "BOT" << 15 << QList<int>{0x01};
        QTest::newRow("PTT-ID EOT") << 7 << "EOT" << 15 << QList<int>{0x02};
        QTest::newRow("PTT-ID BOTH") << 7 << "BOTH" << 15 << QList<int>{0x03};
        QTest::newRow("PTT-ID unknown word") << 7 << "MID" << 15 << QList<int>{0x00};

        // ON is matched with case: lower-case on leaves the 0x08 bit clear.
        QTest::newRow("busy lock ON") << 8 << "ON" << 15 << QList<int>{0x08};
        QTest::newRow("busy lock lower case") << 8 << "on" << 15 << QList<int>{0x00};
        QTest::newRow("scan add ON") << 9 << "ON" << 15 << QList<int>{0x04};
        QTest::newRow("scan add OFF") << 9 << "OFF" << 15 << QList<int>{0x00};

        // The scrambler text is read as a number, its whole part kept, clamped to 15 and shifted
        // into the high nibble of byte 14; negative or non-numeric text gives 0, so 2.7 gives 2
        // and thus 0x20.
        QTest::newRow("scrambler OFF") << 10 << "OFF" << 14 << QList<int>{0x00};
        QTest::newRow("scrambler 1") << 10 << "1" << 14 << QList<int>{0x10};
        QTest::newRow("scrambler 2") << 10 << "2" << 14 << QList<int>{0x20};
        QTest::newRow("scrambler 4") << 10 << "4" << 14 << QList<int>{0x40};
        QTest::newRow("scrambler 15") << 10 << "15" << 14 << QList<int>{0xF0};
        QTest::newRow("scrambler 16 clamps to 15") << 10 << "16" << 14 << QList<int>{0xF0};
        QTest::newRow("scrambler huge clamps to 15")
            << 10 << "99999999999999999999" << 14 << QList<int>{0xF0};
        QTest::newRow("scrambler negative is off") << 10 << "-3" << 14 << QList<int>{0x00};
        QTest::newRow("scrambler 2.7 keeps its whole part")
            << 10 << "2.7" << 14 << QList<int>{0x20};
        QTest::newRow("scrambler word is off") << 10 << "abc" << 14 << QList<int>{0x00};

        // Two bytes are checked so byte 13 is seen to stay 0. Group n becomes byte n - 1: 1 gives
        // 0x00, 100 gives 0x63, 3.9 gives 3 and so 0x02, and 256 gives 0xFF, the same byte as no
        // group, which 0, 257, negative, non-numeric and 400-digit text also give.
        QTest::newRow("code group empty") << 11 << "" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group blanks") << 11 << "   " << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group 1") << 11 << "1" << 12 << QList<int>{0x00, 0x00};
        QTest::newRow("code group 15") << 11 << "15" << 12 << QList<int>{0x0E, 0x00};
        QTest::newRow("code group 256") << 11 << "256" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group 100") << 11 << "100" << 12 << QList<int>{0x63, 0x00};
        QTest::newRow("code group 0 is none") << 11 << "0" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group 257 is none") << 11 << "257" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group negative is none") << 11 << "-4" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group word is none") << 11 << "abc" << 12 << QList<int>{0xFF, 0x00};
        QTest::newRow("code group 3.9 keeps its whole part")
            << 11 << "3.9" << 12 << QList<int>{0x02, 0x00};
        QTest::newRow("code group with 400 digits is none")
            << 11 << QString(400, '9') << 12 << QList<int>{0xFF, 0x00};
    }
    void encodeField() {
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(int, firstByte);
        QFETCH(QList<int>, bytes);
        // With the plain channel every other field sets no bits, so the checked bytes show the one
        // changed field alone.
        ChannelRow row = RowFromCells(kBaseCells);
        row[static_cast<std::size_t>(cell)] = text.toStdString();
        const ChannelRecord record = EncodeChannelRow(row, kUhfVhfBand);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto at = static_cast<std::size_t>(firstByte + i);
            // The message names the failing byte index and prints the whole record.
            QVERIFY2(record[at] == bytes[i],
                     qPrintable(QString("byte %1 of %2").arg(at).arg(RecordToHex(record))));
        }
    }

    void decode_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<DecodeStyle>("style");
        QTest::addColumn<QStringList>("cells");
        // Most rows run in both styles; the name prefix read or file keeps each row name unique.
        const auto both = {DecodeStyle::AfterRead, DecodeStyle::FromFile};
        for (const DecodeStyle style : both) {
            const char* name = style == DecodeStyle::AfterRead ? "read" : "file";
            // Code-group byte FF: emptied after a read, left as it was from a file.
            const QString noGroup = style == DecodeStyle::AfterRead ? "" : "old";
            QTest::addRow("%s: empty channel", name)
                << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF" << style
                << QStringList(11, QString());
            // Byte 0 = FF alone empties every cell, even with valid data in the other 15 bytes.
            QTest::addRow("%s: byte 0 alone marks an empty channel", name)
                << "FF 25 51 14 00 25 51 14 9E 02 01 00 00 00 21 4F" << style
                << QStringList(11, QString());
            QTest::addRow("%s: every field set", name)
                << "00 25 51 14 00 75 51 14 9E 02 9E 02 00 00 21 4F" << style
                << QStringList{"145.12500", "145.17500", "67.0", "67.0", "LOW", "W",
                               "BOTH",      "ON",        "ON",   "2",    "1"};
            QTest::addRow("%s: every field clear", name)
                << "00 25 61 13 00 25 61 13 00 00 00 00 FF 00 00 00" << style
                << QStringList{"136.12500", "136.12500", "OFF", "OFF", "HIGH", "N",
                               "OFF",       "OFF",       "OFF", "OFF", noGroup};
            // An FF transmit frequency empties the transmit frequency and transmit tone cells
            // while the rest decodes: byte 14 = F1 gives scrambler 15 and low power, byte 15 =
            // 0x45 = 0x40 | 0x04 | 0x01 gives wide, scan add and BOT, and byte 12 = 5 gives group
            // 6. The receive DCS tone keeps its padding in both styles.
            QTest::addRow("%s: no transmit frequency, rest still decoded", name)
                << "00 25 51 14 FF FF FF FF 01 00 01 00 05 00 F1 45" << style
                << QStringList{"145.12500", "",    "  D023N   ", "",   "LOW", "W",
                               "BOT",       "OFF", "ON",         "15", "6"};
            QTest::addRow("%s: below 100 MHz", name)
                << "00 25 61 06 00 00 85 08 00 00 00 00 FF 00 00 00" << style
                << QStringList{"66.12500", "88.50000", "OFF", "OFF", "HIGH", "N",
                               "OFF",      "OFF",      "OFF", "OFF", noGroup};
            // Byte 13 and the bits of bytes 14 and 15 outside the power bit, scrambler nibble and
            // flag bits show in no cell.
            QTest::addRow("%s: bits outside the fields are ignored", name)
                << "00 25 51 14 00 25 51 14 00 00 00 00 FF AA 0E B0" << style
                << QStringList{"145.12500", "145.12500", "OFF", "OFF", "HIGH", "N",
                               "OFF",       "OFF",       "OFF", "OFF", noGroup};
            QTest::addRow("%s: PTT-ID EOT, busy lock alone", name)
                << "00 25 51 14 00 25 51 14 00 00 00 00 FF 00 00 0A" << style
                << QStringList{"145.12500", "145.12500", "OFF", "OFF", "HIGH", "N",
                               "EOT",       "ON",        "OFF", "OFF", noGroup};
            // High bytes from 0x80 show the raw value in tenths: 0x8000 = 32768 gives 3276.8 and
            // 0xFEFE = 65278 gives 6527.8. Code-group byte 0 decodes to group 1.
            QTest::addRow("%s: CTCSS high byte 0x80 and 0xFE", name)
                << "00 25 51 14 00 25 51 14 00 80 FE FE 00 00 00 00" << style
                << QStringList{"145.12500", "145.12500", "3276.8", "6527.8", "HIGH", "N",
                               "OFF",       "OFF",       "OFF",    "OFF",    "1"};
            // An FF in either tone byte makes that tone OFF.
            QTest::addRow("%s: tone with an FF byte is off", name)
                << "00 25 51 14 00 25 51 14 05 FF FF 00 00 00 00 00" << style
                << QStringList{"145.12500", "145.12500", "OFF", "OFF", "HIGH", "N",
                               "OFF",       "OFF",       "OFF", "OFF", "1"};
            QTest::addRow("%s: code group byte 14", name)
                << "00 25 51 14 00 25 51 14 00 00 00 00 0E 00 00 00" << style
                << QStringList{"145.12500", "145.12500", "OFF", "OFF", "HIGH", "N",
                               "OFF",       "OFF",       "OFF", "OFF", "15"};
        }

        // The two styles differ here only.
        const auto dcsRow = [](const char* txTone, const char* group) {
            return QStringList{"145.12500", "145.12500", " D754I   ", txTone, "HIGH", "N",
                               "OFF",       "OFF",       "OFF",       "OFF",  group};
        };
        // After a read the transmit DCS tone is trimmed and code-group bytes 15 and 255 empty the
        // cell; from a file the tone keeps its padding and those bytes leave the cell as it was.
        // The receive tone stays padded in both.
        QTest::newRow("read: DCS transmit tone trimmed")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 00 00 00 00" << DecodeStyle::AfterRead
            << dcsRow("D023N", "1");
        QTest::newRow("file: DCS transmit tone as stored")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 00 00 00 00" << DecodeStyle::FromFile
            << dcsRow("  D023N   ", "1");
        QTest::newRow("read: code group byte 15 empties the cell")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 0F 00 00 00" << DecodeStyle::AfterRead
            << dcsRow("D023N", "");
        QTest::newRow("file: code group byte 15 keeps the cell")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 0F 00 00 00" << DecodeStyle::FromFile
            << dcsRow("  D023N   ", "old");
        QTest::newRow("read: code group byte 255 empties the cell")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 FF 00 00 00" << DecodeStyle::AfterRead
            << dcsRow("D023N", "");
        QTest::newRow("file: code group byte 255 keeps the cell")
            << "00 25 51 14 00 25 51 14 D2 00 01 00 FF 00 00 00" << DecodeStyle::FromFile
            << dcsRow("  D023N   ", "old");
    }
    void decode() {
        QFETCH(QString, record);
        QFETCH(DecodeStyle, style);
        QFETCH(QStringList, cells);
        // Every cell starts out filled, so a cell the decoder leaves alone shows "old".
        ChannelRow row;
        row.fill("old");
        DecodeChannelRecord(RecordFromHex(qPrintable(record)), row, style);
        QCOMPARE(CellsOf(row), cells);
        // Cell 0 lies outside CellsOf, so it is checked on its own: the decoder must not write the
        // channel number.
        QCOMPARE(row[kCellNumber], std::string("old"));
    }

    void rowRoundTrip_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("bandLow");
        QTest::newRow("VHF, every field set")
            << QStringList{"145.12500", "144.62500", "D023N", "D754I", "LOW", "W",
                           "BOTH",      "ON",        "ON",    "4",     "15"}
            << 136.0;
        QTest::newRow("UHF, CTCSS tones")
            << QStringList{"439.98750", "434.00000", "67.0", "254.1", "HIGH", "N",
                           "BOT",       "OFF",       "ON",   "OFF",   "1"}
            << 400.0;
        QTest::newRow("below 100 MHz")
            << QStringList{"66.12500", "88.50000", "100.5", "OFF", "LOW", "W",
                           "EOT",      "ON",       "OFF",   "2",   ""}
            << 66.0;
        QTest::newRow("no transmit frequency")
            << QStringList{"145.12500", "",    "D023I", "",    "HIGH", "N",
                           "OFF",       "OFF", "OFF",   "OFF", "7"}
            << 136.0;
        // All-empty cells encode to all-FF bytes and must decode back to empty cells.
        QTest::newRow("empty channel") << QStringList(11, QString()) << 136.0;
    }
    void rowRoundTrip() {
        QFETCH(QStringList, cells);
        QFETCH(double, bandLow);
        const ChannelRecord record = EncodeChannelRow(RowFromCells(cells), bandLow);
        ChannelRow row;
        DecodeChannelRecord(record, row, DecodeStyle::AfterRead);
        // Decoded tone cells can carry padding, so they are trimmed before the text comparison.
        QCOMPARE(Trimmed(CellsOf(row)), cells);
        // The untrimmed row is re-encoded, so the encoder must accept the padding the decoder adds
        // and give the same bytes.
        QCOMPARE(EncodeChannelRow(row, bandLow), record);
    }

    // Every value of every field, decoded and encoded again, gives the same bytes, in both
    // decode styles.
    void recordRoundTripOverAllFieldValues() {
        std::vector<Fields> cases;
        // Each tone index as receive tone is paired with the reversed index as transmit tone, so
        // every table entry is used in both places.
        for (int tone = 0; tone < kToneCount; ++tone) {
            Fields f;
            f.rxTone = tone;
            f.txTone = kToneCount - 1 - tone;
            cases.push_back(f);
        }
        // Raw group bytes 0 to 14; the default 0xFF in Fields covers the no-group case.
        for (int group = 0; group <= 14; ++group) {
            Fields f;
            f.codeGroupByte = group;
            cases.push_back(f);
        }
        Fields noTx;
        noTx.rxTone = 60;
        noTx.txTone = 30;
        noTx.hasTx = false;
        cases.push_back(noTx);
        // 2 * 2 * 4 * 2 * 2 * 16 = 1024 bit patterns: bit 0 low power, bit 1 wide, bits 2 and 3
        // PTT-ID, bit 4 busy lock, bit 5 scan add, bits 6 to 9 scrambler. For example 181 gives
        // low power, PTT-ID 1, busy lock, scan add and scrambler 2, so bytes 14 and 15 are 0x21
        // and 0x0D.
        for (int flags = 0; flags < 2 * 2 * 4 * 2 * 2 * 16; ++flags) {
            Fields f;
            f.lowPower = (flags & 1) != 0;
            f.wide = (flags & 2) != 0;
            f.pttId = (flags >> 2) & 3;
            f.busyLock = (flags & 16) != 0;
            f.scanAdd = (flags & 32) != 0;
            f.scrambler = flags >> 6;
            cases.push_back(f);
        }
        for (const DecodeStyle style : {DecodeStyle::AfterRead, DecodeStyle::FromFile}) {
            for (const Fields& fields : cases) {
                const ChannelRecord record = RecordFromFields(fields);
                ChannelRow row;
                DecodeChannelRecord(record, row, style);
                // One band argument for every case, so the base record's frequency bytes must also
                // survive decoding and encoding unchanged.
                const ChannelRecord again = EncodeChannelRow(row, kUhfVhfBand);
                QVERIFY2(again == record,
                         qPrintable(RecordToHex(record) + " -> " + RecordToHex(again)));
            }
        }
    }

    // Values that never come from the encoder are shown as unsigned tenths of a hertz and
    // come back unchanged.
    void ctcssHighBytesFrom0x80RoundTrip() {
        // 0xFF is left out because an FF tone byte decodes as OFF. For example high 0x80 and low
        // 0x55 must read as (32768 + 85) / 10 = 3285.3.
        for (int high = 0x80; high <= 0xFE; ++high) {
            for (const int low : {0x00, 0x55, 0xFE}) {
                ChannelRecord record = RecordFromFields(Fields{});
                record[8] = static_cast<std::uint8_t>(low);
                record[9] = static_cast<std::uint8_t>(high);
                ChannelRow row;
                DecodeChannelRecord(record, row, DecodeStyle::AfterRead);
                QCOMPARE(QString::fromStdString(row[kCellRxTone]).toDouble(),
                         (256.0 * high + low) / 10.0);
                // The decoded text must encode back to the same two bytes.
                QCOMPARE(EncodeChannelRow(row, kUhfVhfBand), record);
            }
        }
    }

    // Byte 13 is never read, and always written as 0.
    void byte13IsAlwaysWrittenZero() {
        Fields fields;
        fields.lowPower = true;
        fields.scrambler = 3;
        ChannelRecord record = RecordFromFields(fields);
        // A non-zero byte 13 in the input must not reach the re-encoded record.
        record[13] = 0xAA;
        ChannelRow row;
        DecodeChannelRecord(record, row, DecodeStyle::AfterRead);
        QCOMPARE(EncodeChannelRow(row, kUhfVhfBand)[13], std::uint8_t{0});
    }

    void label_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("label");
        // Each byte in decimal with a leading space: 0x25 gives 37 and 0x9E gives 158.
        QTest::newRow("channel") << "00 25 61 13 00 25 61 13 9E 02 01 00 FF 00 21 4F"
                                 << " 0 37 97 19 0 37 97 19 158 2 1 0 255 0 33 79";
        QTest::newRow("empty channel")
            << "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF" << QString(" 255").repeated(16);
        QTest::newRow("zeros") << "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                               << QString(" 0").repeated(16);
    }
    void label() {
        QFETCH(QString, record);
        QFETCH(QString, label);
        QCOMPARE(QString::fromStdString(ChannelRecordLabel(RecordFromHex(qPrintable(record)))),
                 label);
    }
};

ORVEX_TEST_APPLESS_MAIN(ChannelRecordTest)
#include "tst_channel_record.moc"
