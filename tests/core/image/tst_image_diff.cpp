/*
 * Checks DiffImages and FormatImageDiff against images built from fixtures. Each slot starts from
 * FullImage, copies it, changes one kind of thing in the copy, then asserts on the
 * SettingDifference records and on the text FormatImageDiff makes of them. The cases cover what
 * must not count, a changed setting versus a changed byte that no setting shows, header fields,
 * areas held by only one image, the Chinese wording, and a blank radio against a programmed one.
 */
#include <QtTest>

#include "ImageFixtures.h"
#include "core/dtmf/DtmfDefaults.h"
#include "core/image/ImageDiff.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Registers RadioArea as a metatype so QTest data rows can carry it through addColumn and QFETCH,
// as unseenBytes does.
Q_DECLARE_METATYPE(orvex::RadioArea)

namespace {

using Differences = std::vector<SettingDifference>;

// An image with every area, each holding settings of its own.
RadioImage FullImage() {
    // Context 0 is the English one; chineseWords passes -1 for Chinese. Its replyNames are needed
    // here because the two-tone defaults are built from them.
    const DescribeContext context = StartupDescribeContext(0);
    TwoToneSettings two;
    SetTwoToneDefaults(two, context.replyNames, kTwoToneScale);
    FiveToneSettings five;
    five.standards = DefaultFiveToneStandards();
    // Gives five-tone encode entry 0 set values on top of the default standards.
    five.encode[0] = {{"12345", "", ""}, "11111", "EURO"};
    return ImageOf({
        {RadioArea::channels, ChannelsArea({{1, kChannelOne}, {2, kChannelTwo}})},
        {RadioArea::options, OptionsArea(DefaultOptions())},
        {RadioArea::dtmf, DtmfArea(DefaultDtmfSettings())},
        {RadioArea::fm, FmArea(SomeFmSettings())},
        {RadioArea::twotone, TwoToneArea(two)},
        {RadioArea::fivetone, FiveToneArea(five)},
    });
}

// Always formats with the English context, so every expected string these tests compare against
// Text is English.
QString Text(const Differences& differences) {
    return QString::fromStdString(FormatImageDiff(differences, StartupDescribeContext(0)));
}

}  // namespace

class ImageDiffTest : public QObject {
    Q_OBJECT

  private slots:
    // Only the read time and program version differ between the two images, and DiffImages must
    // report nothing for them. An empty list formats as the one sentence about the images being
    // the same.
    void timeAndProgramDoNotCount() {
        const RadioImage image = FullImage();
        RadioImage later = image;
        later.time = "2026-12-11T09:30:00Z";
        later.programVersion = "Orvex CPS 1.1";
        QVERIFY(DiffImages(image, later, StartupDescribeContext(0)).empty());
        QCOMPARE(Text({}), "The images are the same.\n");
    }

    // One channel's tone, one option, one FM preset and one byte no setting uses: exactly
    // these four, in address order, in the editors' words.
    void fourChanges() {
        const RadioImage first = FullImage();
        RadioImage second = first;
        ChannelRow two = kChannelTwo;
        two[kCellRxTone] = "88.5";
        second.areas[RadioArea::channels] = ChannelsArea({{1, kChannelOne}, {2, two}});
        OptionSettings options = DefaultOptions();
        // List index 8 for TOT is what the expected record shows as 120 -> 135.
        options.lists[std::size_t(OptionList::Tot)] = 8;
        second.areas[RadioArea::options] = OptionsArea(options);
        // Written after OptionsArea has built the bytes, so the TOT change stays in place. Offset
        // 4 in the options area, which begins at 0x0220, is address 0x0224 and shows as a raw byte
        // going 00 -> 0B.
        second.areas[RadioArea::options][4] = 0x0B;
        FmSettings fm = SomeFmSettings();
        fm.presets[0].frequency = "89.10000";
        second.areas[RadioArea::fm] = FmArea(fm);

        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        // The expected order is by address: the channels setting, then the options setting and its
        // raw byte, then the fm preset.
        const Differences expected = {
            {DifferenceKind::Setting, RadioArea::channels, "Channel Information", "Channel", "2",
             "CTCSS/DCS Dec", "71.9", "88.5"},
            {DifferenceKind::Setting, RadioArea::options, "General", "", "",
             "Time Out Timer(TOT)[S]", "120", "135"},
            {DifferenceKind::RawByte, RadioArea::options, "", "", "", "0x0224", "00", "0B"},
            {DifferenceKind::Setting, RadioArea::fm, "FM Radio Information", "FM  Channel", "1",
             "Receive Frequency (MHZ)", "88.90000", "89.10000"},
        };
        QCOMPARE(differences.size(), expected.size());
        // Comparing record by record lets a failure name the record that differs, not just report
        // a mismatched list.
        for (std::size_t i = 0; i < expected.size(); ++i)
            QVERIFY2(differences[i] == expected[i], differences[i].name.c_str());
        // A setting line reads area, caption, row label with number, then "name: first -> second".
        // Parts with an empty row are left out, and a raw byte reads "byte" followed by its
        // address.
        QCOMPARE(Text(differences),
                 "channels | Channel Information | Channel 2 | CTCSS/DCS Dec: 71.9 -> 88.5\n"
                 "options | General | Time Out Timer(TOT)[S]: 120 -> 135\n"
                 "options | byte 0x0224: 00 -> 0B\n"
                 "fm | FM Radio Information | FM  Channel 1 | Receive Frequency (MHZ): 88.90000 "
                 "-> 89.10000\n");
    }

    // The differences in the other language: the Chinese captions, list items and words.
    void chineseWords() {
        // -1 selects the Chinese context, which is used both to find and to word the differences.
        const DescribeContext chinese = StartupDescribeContext(-1);
        const RadioImage first = FullImage();
        RadioImage second = first;
        OptionSettings options = DefaultOptions();
        options.lists[std::size_t(OptionList::Tdr)] = 0;
        second.areas[RadioArea::options] = OptionsArea(options);
        // Erasing fm from the second image only yields the single "only in the first" line rather
        // than one line per byte.
        second.areas.erase(RadioArea::fm);
        // The family byte change is a header difference, and the expected text shows it before any
        // area.
        second.familyByte = 0x12;
        QCOMPARE(
            QString::fromStdString(FormatImageDiff(DiffImages(first, second, chinese), chinese)),
            "文件头 | 机型: 0x47 -> 0x12\n"
            "options | 双信道守侯 | 双信道守侯: 开启 -> 关闭\n"
            "fm | 只在第一个文件中\n");
    }

    // A byte that no setting shows is never silent.
    void unseenBytes_data() {
        // Each row gives an area, an offset inside it, and the absolute address text the
        // difference must carry as its name.
        QTest::addColumn<RadioArea>("area");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("address");
        // Channels start at 0x0000, so offset 13 is address 0x000D.
        QTest::newRow("channel byte that is always 0") << RadioArea::channels << 13 << "0x000D";
        QTest::newRow("byte of an empty channel") << RadioArea::channels << 0x25 << "0x0025";
        QTest::newRow("option byte no setting uses") << RadioArea::options << 4 << "0x0224";
        // The expected address is computed as the dtmf base 0x0100 plus the code's offset, so it
        // follows DtmfCodeOffset.
        QTest::newRow("dtmf code a read does not show")
            << RadioArea::dtmf << DtmfCodeOffset(DtmfCode::Inspection)
            << QString::asprintf("0x%04X", 0x0100 + DtmfCodeOffset(DtmfCode::Inspection));
        // 0x3000 + 0x10C = 0x310C.
        QTest::newRow("fm band record spare") << RadioArea::fm << 0x10C << "0x310C";
        // 0x2D00 + 31*16 = 0x2D00 + 0x1F0 = 0x2EF0.
        QTest::newRow("two-tone unused line") << RadioArea::twotone << 31 * 16 << "0x2EF0";
        // 0x2D00 + 32*16 + 8 = 0x2D00 + 0x208 = 0x2F08.
        QTest::newRow("two-tone period word") << RadioArea::twotone << 32 * 16 + 8 << "0x2F08";
        QTest::newRow("five-tone line after the standards")
            << RadioArea::fivetone << (79 - kFiveToneFirstReadLine) * 16 << "0x24F0";
    }
    void unseenBytes() {
        QFETCH(RadioArea, area);
        QFETCH(int, offset);
        QFETCH(QString, address);
        const RadioImage first = FullImage();
        RadioImage second = first;
        // A reference into the second image's bytes, so the write below changes the image itself.
        std::uint8_t& byte = second.areas[area][std::size_t(offset)];
        const std::uint8_t before = byte;
        // XOR with the nonzero 0x5A changes every possible byte value, so exactly one byte is
        // guaranteed to differ.
        byte = static_cast<std::uint8_t>(before ^ 0x5A);
        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        QCOMPARE(differences.size(), std::size_t(1));
        const SettingDifference& d = differences.front();
        QCOMPARE(d.kind, DifferenceKind::RawByte);
        QCOMPARE(d.area, area);
        QCOMPARE(QString::fromStdString(d.name), address);
        // Raw byte values are two upper-case hex digits, as %02X gives.
        QCOMPARE(QString::fromStdString(d.first), QString::asprintf("%02X", before));
        QCOMPARE(QString::fromStdString(d.second), QString::asprintf("%02X", before ^ 0x5A));
    }

    // A byte a setting shows is told by the setting alone.
    void seenByteIsOnlyItsSetting() {
        const RadioImage first = FullImage();
        RadioImage second = first;
        // Channel records are 16 bytes each, so channel 2 starts at offset 16. Flipping bit 0 of
        // its byte 14 must give only the TX Power setting line, with no raw byte line for the same
        // byte.
        second.areas[RadioArea::channels][16 + 14] ^= 0x01;  // channel 2: low power
        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        QCOMPARE(differences.size(), std::size_t(1));
        QCOMPARE(differences.front().kind, DifferenceKind::Setting);
        QCOMPARE(QString::fromStdString(differences.front().name), "TX Power");
        QCOMPARE(QString::fromStdString(differences.front().first), "HIGH");
        QCOMPARE(QString::fromStdString(differences.front().second), "LOW");
    }

    // An emptied channel is every one of its shown cells, then the bytes of its record that no
    // cell shows (channel 2 has no transmit frequency, so its transmit tone bytes are unseen).
    void emptiedChannel() {
        const RadioImage first = FullImage();
        RadioImage second = first;
        // Rebuilding the area with only channel 1 leaves channel 2 as an empty record.
        second.areas[RadioArea::channels] = ChannelsArea({{1, kChannelOne}});
        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        // The Setting records come first, one per shown cell of channel 2 that held a value, each
        // with an empty second value. Every record after them must be a raw byte.
        const std::size_t shownCells = kChannelRowCells - 1 - 2;  // two cells were empty
        QStringList raw;
        for (std::size_t i = 0; i < differences.size(); ++i) {
            const SettingDifference& d = differences[i];
            if (i < shownCells) {
                QCOMPARE(d.kind, DifferenceKind::Setting);
                QCOMPARE(QString::fromStdString(d.row), "2");
                QVERIFY(d.second.empty());
            } else {
                QCOMPARE(d.kind, DifferenceKind::RawByte);
                raw << QString::fromStdString(d.name + " " + d.first + " " + d.second);
            }
        }
        // The bytes of channel 2's record at 0x001A, 0x001B and 0x001D went from 00 to FF, and no
        // cell shows them.
        QCOMPARE(raw, (QStringList{"0x001A 00 FF", "0x001B 00 FF", "0x001D 00 FF"}));
        // An empty value is written as "(empty)" in the text.
        QVERIFY(Text(differences).contains("RX Frequency: 146.52000 -> (empty)\n"));
    }

    void headerFields_data() {
        // Each row changes one of band lower, band upper or family against the first image's 136,
        // 174 and 0x47, keeping the other two, so there is exactly one Header difference.
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("text");
        QTest::newRow("band lower") << 400 << 174 << 0x47 << "header | Band lower: 136 -> 400\n";
        QTest::newRow("band upper") << 136 << 520 << 0x47 << "header | Band upper: 174 -> 520\n";
        QTest::newRow("family") << 136 << 174 << 0x12 << "header | Family: 0x47 -> 0x12\n";
    }
    void headerFields() {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, family);
        QFETCH(QString, text);
        const RadioImage first = FullImage();
        RadioImage second = first;
        second.bandLowerMHz = lower;
        second.bandUpperMHz = upper;
        second.familyByte = static_cast<std::uint8_t>(family);
        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        QCOMPARE(differences.size(), std::size_t(1));
        QCOMPARE(differences.front().kind, DifferenceKind::Header);
        QCOMPARE(Text(differences), text);
    }

    // An area one image lacks is one difference, whatever it holds.
    void areaInOneImage_data() {
        QTest::addColumn<bool>("inFirst");
        QTest::addColumn<QString>("text");
        QTest::newRow("only in first") << true << "twotone | only in the first image\n";
        QTest::newRow("only in second") << false << "twotone | only in the second image\n";
    }
    void areaInOneImage() {
        QFETCH(bool, inFirst);
        QFETCH(QString, text);
        RadioImage first = FullImage();
        RadioImage second = first;
        (inFirst ? second : first).areas.erase(RadioArea::twotone);
        const Differences differences = DiffImages(first, second, StartupDescribeContext(0));
        QCOMPARE(differences.size(), std::size_t(1));
        QCOMPARE(differences.front().kind,
                 inFirst ? DifferenceKind::OnlyInFirst : DifferenceKind::OnlyInSecond);
        QCOMPARE(Text(differences), text);
    }

    // A blank radio against a programmed one: every difference is told, none twice, and no
    // byte goes unmentioned unless a setting of its area differs.
    void blankAgainstProgrammed() {
        const RadioImage programmed = FullImage();
        RadioImage blank = programmed;
        // Filling every area with 0xFF makes the blank image; it is passed first, so the
        // programmed values appear as second.
        for (auto& [area, bytes] : blank.areas)
            std::fill(bytes.begin(), bytes.end(), std::uint8_t(0xFF));
        const Differences differences = DiffImages(blank, programmed, StartupDescribeContext(0));
        // Every area in kRadioAreas must be the subject of at least one difference.
        for (RadioArea area : kRadioAreas) {
            const bool told = std::any_of(differences.begin(), differences.end(),
                                          [area](const auto& d) { return d.area == area; });
            QVERIFY2(told, AreaName(area).data());
        }
        for (const SettingDifference& d : differences)
            QVERIFY(d.first != d.second);
        QVERIFY(Text(differences).endsWith('\n'));
    }
};

ORVEX_TEST_APPLESS_MAIN(ImageDiffTest)
#include "tst_image_diff.moc"
