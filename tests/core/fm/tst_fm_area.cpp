/*
 * Tests the FM area image, which holds sixteen 16-byte preset records at offsets 0x00 to 0xF0
 * followed by the band record at 0x100. EncodeFmImage builds the image whole, SpliceFmRow rewrites
 * it one preset at a time, and DecodeFmBlock fills FmSettings back from 64-byte read blocks. A
 * block is placed by the radio address it came from, counted from kFmAreaAddress, so only whole,
 * aligned records inside the area reach the settings. The band record's last four bytes pass from
 * a read into the settings and back out on a write.
 */
#include <QtTest>

#include <optional>
#include <random>
#include <vector>

#include "core/fm/FmDefaults.h"
#include "core/fm/FmImage.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Band limits in box order A lower, A upper, B lower, B upper, as whole MHz with five decimals.
const FmBandBoxes kVhfUhfBoxes = {"136.00000", "174.00000", "400.00000", "470.00000"};

// Every preset and box holds something no decoded record gives, to see what a read changes.
FmSettings MarkedSettings() {
    FmSettings settings;
    settings.presets.fill({"1.00000", "MARK"});
    settings.bandBoxes.fill("MARK");
    return settings;
}

// Copies the 16-byte record at offset; the caller must keep offset + 16 inside the image.
QByteArray Slice(const FmWriteImage& image, int offset) {
    return QByteArray(reinterpret_cast<const char*>(image.data()) + offset, 16);
}

}  // namespace

class FmAreaTest : public QObject {
    Q_OBJECT

  private slots:
    // Bytes 12-15 of the band record go back to the radio as the last read brought them.
    void bandSpareBytesKept() {
        FmSettings settings;
        // Before any read, the spare bytes are encoded as 0xFF.
        QCOMPARE(Slice(EncodeFmImage(settings), 0x100).right(4), QByteArray(4, char(0xFF)));
        std::vector<std::uint8_t> block(64, 0xFF);
        // One decimal digit per byte, three per limit (136, 174, 400 and 470), then four spare
        // bytes that no default produces.
        const std::uint8_t band[16] = {1, 3, 6, 1, 7, 4, 4, 0, 0, 4, 7, 0, 0x12, 0x00, 0x7F, 0xA5};
        std::copy(std::begin(band), std::end(band), block.begin());
        DecodeFmBlock(kFmBandRecordAddress, block, settings);
        QCOMPARE(settings.bandBoxes[1], std::string("174.00000"));
        QCOMPARE(Slice(EncodeFmImage(settings), 0x100).toHex(' '),
                 QByteArray::fromHex("01030601070404000004070012007FA5").toHex(' '));
    }
    // Preset layout, as these rows show it: bytes 0-7 hold the frequency as one decimal digit per
    // byte, three for whole MHz and five after the point (88.9 gives 00 08 08 09 00 00 00 00).
    // Bytes 8-13 hold the name in ASCII, right-aligned and padded with 0xFF, and bytes 14-15 are
    // 0xFF. An empty preset has zero digits and an all-0xFF name.
    void imageRecords_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("preset 1 88.9 LMNEW")
            << 0x00 << QByteArray("0008080900000000FF4C4D4E4557FFFF");
        QTest::newRow("preset 3 empty") << 0x20 << QByteArray("0000000000000000FFFFFFFFFFFFFFFF");
        QTest::newRow("preset 10 98.3 FJQX")
            << 0x90 << QByteArray("0009080300000000FFFF464A5158FFFF");
        QTest::newRow("preset 12 103.9 CCTV6")
            << 0xB0 << QByteArray("0100030900000000FF4343545636FFFF");
        QTest::newRow("band record") << 0x100 << QByteArray("010306010704040000040700FFFFFFFF");
    }
    void imageRecords() {
        QFETCH(int, offset);
        QFETCH(QByteArray, record);
        // Preset 10 sits at 0x90 because record n starts at (n - 1) * 16.
        const FmWriteImage image = EncodeFmImage({DefaultFmPresets(), kVhfUhfBoxes});
        QCOMPARE(Slice(image, offset).toHex(' '), QByteArray::fromHex(record).toHex(' '));
    }

    // The write image read back the way the radio answers, five 64-byte blocks from 0x3000
    // (the last holding the band record and 48 unused bytes), restores every preset and box.
    void tableSurvivesWriteAndRead_data() {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("default presets") << true;
        QTest::newRow("every preset used") << false;
    }
    void tableSurvivesWriteAndRead() {
        QFETCH(bool, defaults);
        // The box values reach down to two digits and up to 999, testing the three-digit band
        // encoding.
        FmSettings written{DefaultFmPresets(), {"66.00000", "88.00000", "350.00000", "999.00000"}};
        if (!defaults) {
            // The frequencies cover both ends, 87.5 and 108, and put digits in each of the five
            // decimal places.
            const std::array<const char*, kFmPresetCount> frequencies = {
                "87.50000",  "87.50001",  "88.12345",  "89.99999", "90.00000", "91.10000",
                "93.70000",  "95.00050",  "97.60000",  "99.00000", "99.99999", "100.00000",
                "100.00001", "104.56789", "107.99999", "108.00000"};
            // The names cycle through every length from one to six characters.
            const std::array<const char*, 6> names = {"A", "BC", "DEF", "GHIJ", "KLMNO", "PQRSTU"};
            for (std::size_t n = 0; n < written.presets.size(); ++n)
                written.presets[n] = {frequencies[n], names[n % names.size()]};
        }
        const FmWriteImage image = EncodeFmImage(written);
        std::vector<std::uint8_t> radio(image.begin(), image.end());
        // The image ends with the band record at 0x100, early in the fifth block; the rest of that
        // block is padded with 0xFF, as erased memory would be.
        radio.resize(5 * 64, 0xFF);

        FmSettings read = MarkedSettings();
        // Reads from 0x3000, 0x3040, 0x3080, 0x30C0 and 0x3100, each with its own 64-byte slice.
        for (std::size_t block = 0; block < 5; ++block)
            DecodeFmBlock(static_cast<std::uint16_t>(kFmAreaAddress + 64 * block),
                          std::span(radio).subspan(64 * block, 64), read);
        for (std::size_t n = 0; n < written.presets.size(); ++n) {
            QCOMPARE(QString::fromStdString(read.presets[n].frequency),
                     QString::fromStdString(written.presets[n].frequency));
            QCOMPARE(QString::fromStdString(read.presets[n].name),
                     QString::fromStdString(written.presets[n].name));
        }
        QVERIFY(read.bandBoxes == written.bandBoxes);
    }

    // Which parts of the editor one block changes, by the address it was read from.
    void blockPlacedByAddress_data() {
        // Worked placements: 0x3010 is offset 0x10, so its four records are presets 2-5. 0x30E0
        // starts at preset 15, reaches the band record with its third record and drops the fourth,
        // which falls at 0x3110. A 40-byte block at 0x3040 holds presets 5 and 6 whole plus an
        // 8-byte tail that is ignored. An address off a 16-byte boundary places nothing.
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QList<int>>("presets");
        QTest::addColumn<bool>("band");
        QTest::newRow("0x3000: 1-4") << 0x3000 << 64 << QList<int>{1, 2, 3, 4} << false;
        QTest::newRow("0x30C0: 13-16") << 0x30C0 << 64 << QList<int>{13, 14, 15, 16} << false;
        QTest::newRow("0x3100: band only") << 0x3100 << 64 << QList<int>{} << true;
        QTest::newRow("0x3010: 2-5") << 0x3010 << 64 << QList<int>{2, 3, 4, 5} << false;
        QTest::newRow("0x30E0: 15, 16, band") << 0x30E0 << 64 << QList<int>{15, 16} << true;
        QTest::newRow("short block: whole records only")
            << 0x3040 << 40 << QList<int>{5, 6} << false;
        QTest::newRow("off a record boundary") << 0x3008 << 64 << QList<int>{} << false;
        QTest::newRow("below the area") << 0x2FC0 << 64 << QList<int>{} << false;
        QTest::newRow("beyond the band record") << 0x3110 << 64 << QList<int>{} << false;
    }
    void blockPlacedByAddress() {
        QFETCH(int, address);
        QFETCH(int, bytes);
        QFETCH(QList<int>, presets);
        QFETCH(bool, band);
        // Each record of the block is preset 100.00000 "NEW"; as a band record its first
        // limit reads 100 MHz.
        const FmRecord record = EncodeFmRow({"100.00000", "NEW"});
        std::vector<std::uint8_t> data;
        // Appends whole records until the length is reached, then cuts the tail; for example, 40
        // bytes become 48 and then 40, which leaves an 8-byte partial record.
        while (data.size() < static_cast<std::size_t>(bytes))
            data.insert(data.end(), record.begin(), record.end());
        data.resize(static_cast<std::size_t>(bytes));

        const FmSettings before = MarkedSettings();
        FmSettings after = before;
        DecodeFmBlock(static_cast<std::uint16_t>(address), data, after);
        for (int n = 1; n <= kFmPresetCount; ++n) {
            const FmPresetRow& row = after.presets[static_cast<std::size_t>(n - 1)];
            const FmPresetRow expected = presets.contains(n)
                                             ? FmPresetRow{"100.00000", "NEW"}
                                             : before.presets[static_cast<std::size_t>(n - 1)];
            QVERIFY2(row == expected, qPrintable(QString("preset %1").arg(n)));
        }
        // Only the first box is compared; MARK there means the band record was left untouched.
        QCOMPARE(QString::fromStdString(after.bandBoxes[0]), band ? "100.00000" : "MARK");
    }

    // ---------------------------------------------------------------------------------------
    // A changed row into the write image

    void rowSplicedWithTheBandRecord_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("row 1") << 1;
        QTest::newRow("row 8") << 8;
        QTest::newRow("row 16") << 16;
    }
    void rowSplicedWithTheBandRecord() {
        QFETCH(int, row);
        // The spare bytes are set so that the band record written by the splice carries them and
        // differs from an all-default one.
        FmSettings settings{DefaultFmPresets(), kVhfUhfBoxes};
        settings.bandSpare = {0x12, 0x34, 0x56, 0x78};
        FmWriteImage image;
        // Fills the image with 0xAB so that bytes the splice leaves alone can be told apart from
        // those it writes.
        image.fill(0xAB);
        const std::optional<FmRecord> record = SpliceFmRow(image, settings, row);
        QVERIFY(record.has_value());

        const FmWriteImage whole = EncodeFmImage(settings);
        // The record offset of the row: row 8 starts at 0x70 and row 16 at 0xF0.
        const int preset = (row - 1) * 16;
        QCOMPARE(Slice(image, preset).toHex(' '), Slice(whole, preset).toHex(' '));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(record->data()), 16).toHex(' '),
                 Slice(whole, preset).toHex(' '));
        // Each splice also rewrites the band record, spare bytes included.
        QCOMPARE(Slice(image, 0x100).toHex(' '), Slice(whole, 0x100).toHex(' '));
        for (int offset = 0; offset < 0x100; offset += 16)
            if (offset != preset)
                QVERIFY2(Slice(image, offset) == QByteArray(16, char(0xAB)),
                         qPrintable(QString("record at %1").arg(offset)));
    }

    void rowOutsideThePresetsChangesNothing_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("row 0") << 0;
        QTest::newRow("row 17, the band record") << 17;
        QTest::newRow("row -1") << -1;
    }
    void rowOutsideThePresetsChangesNothing() {
        QFETCH(int, row);
        FmWriteImage image;
        image.fill(0xAB);
        const FmWriteImage before = image;
        // Rows outside 1-16 return no record, and 17 is not taken as the band record.
        QVERIFY(!SpliceFmRow(image, {DefaultFmPresets(), kVhfUhfBoxes}, row).has_value());
        QCOMPARE(image, before);
    }

    // Whatever a read brought, splicing every row gives the image a whole write encodes.
    void everyRowSplicedGivesTheWholeImage() {
        std::mt19937 random(17);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int round = 0; round < 200; ++round) {
            std::vector<std::uint8_t> memory(std::size_t(kFmWriteBlocks) * 16);
            // About half the bytes are digits 0-9, so many frequency fields decode; the rest are
            // any byte, including values above 9 that spoil a field.
            for (std::uint8_t& b : memory)
                b = std::uint8_t(byte(random) < 128 ? byte(random) % 10 : byte(random));
            FmSettings settings;
            DecodeFmBlock(kFmAreaAddress, memory, settings);
            // Starts from a zeroed image; equality after every row is spliced means the splices
            // cover every byte a whole encode writes, band record included.
            FmWriteImage image{};
            for (int row = 1; row <= kFmPresetCount; ++row)
                SpliceFmRow(image, settings, row);
            QCOMPARE(image, EncodeFmImage(settings));
        }
    }
};

ORVEX_TEST_APPLESS_MAIN(FmAreaTest)
#include "tst_fm_area.moc"
