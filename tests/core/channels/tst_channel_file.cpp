/*
 * Tests the plain-text channel file: FormatChannelFile writes a count line and one line of
 * kFileColumns values per channel from a WriteImage, ParseChannelFile reads such text into
 * ChannelFileContents or a ChannelFileError, and ApplyChannelFile copies parsed records back into
 * an image. Image row 0 holds no record: records 1 to count come from image rows 1 to count, and
 * only their first kFileColumns bytes. The parser takes any mix of separators, reports a fault
 * with its record, value and a shortened excerpt, and ChannelFileErrorText words the error in
 * English or Chinese.
 */
#include <QtTest>

#include <memory>

#include "core/channels/ChannelFile.h"
#include "support/TestMain.h"

using namespace orvex;

// Registers the fault enum so the faults table can hold it in a column and QFETCH can read it
// back.
Q_DECLARE_METATYPE(orvex::ChannelFileFault)

namespace {

// Write images are large; keep them off the stack.
std::unique_ptr<WriteImage> ZeroImage() {
    // The tests rely on a fresh image being all zero: roundTripThroughTheImage expects 0 in every
    // cell the file does not carry.
    return std::make_unique<WriteImage>();
}

// Row n, column c holds (n * 7 + c * 13) mod 256: every row and column different.
std::unique_ptr<WriteImage> PatternImage() {
    // For example row 3, column 21 holds (21 + 273) mod 256 = 38, the cell that
    // applyTouchesOnlyTheRecordsOfTheFile checks.
    auto image = ZeroImage();
    for (std::size_t n = 0; n < image->size(); ++n)
        for (std::size_t c = 0; c < (*image)[n].size(); ++c)
            (*image)[n][c] = static_cast<std::uint8_t>((n * 7 + c * 13) % 256);
    return image;
}

// The values of records 1 to `records` of the pattern image, each followed by `separator`.
std::string PatternValues(int records, std::string_view separator) {
    auto image = PatternImage();
    std::string text;
    // Records start at image row 1, the row the parser's record 1 comes from; the separator also
    // follows the last value, so a case that needs none chops it.
    for (int n = 1; n <= records; ++n) {
        for (int c = 0; c < kFileColumns; ++c) {
            text +=
                std::to_string((*image)[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]);
            text += separator;
        }
    }
    return text;
}

QByteArray WithoutLastValue(std::string text) {
    // Trailing spaces go first so that the last space found is the one before the last value, and
    // erasing from just after it drops that value; with no space left, npos + 1 wraps to 0 and the
    // whole text is erased.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    text.erase(text.find_last_of(' ') + 1);
    return QByteArray::fromStdString(text);
}

const ChannelFileContents* Contents(const ChannelFileParse& parse) {
    return std::get_if<ChannelFileContents>(&parse);
}

const ChannelFileError* Error(const ChannelFileParse& parse) {
    return std::get_if<ChannelFileError>(&parse);
}

// Gives QVERIFY2 a message: the English error text when parsing failed, else the channel count.
QString Describe(const ChannelFileParse& parse) {
    if (const auto* error = Error(parse))
        return QString::fromStdString(ChannelFileErrorText(*error, 0));
    return QString("%1 channels").arg(Contents(parse)->channelCount);
}

// The values of the first `count` records of the pattern image, as the parser returns them.
void VerifyPatternRecords(const ChannelFileParse& parse, int count) {
    const auto* contents = Contents(parse);
    QVERIFY2(contents != nullptr, qPrintable(Describe(parse)));
    QCOMPARE(contents->channelCount, count);
    QCOMPARE(contents->records.size(), static_cast<std::size_t>(count));
    auto image = PatternImage();
    for (int n = 1; n <= count; ++n) {
        const auto& row = (*image)[static_cast<std::size_t>(n)];
        // Record n - 1 of the result is compared with image row n, since the file's first record
        // is image row 1; std::equal runs over the record's own length, so image bytes past it are
        // not compared.
        const ChannelFileRecord& record = contents->records[static_cast<std::size_t>(n - 1)];
        QVERIFY2(std::equal(record.begin(), record.end(), row.begin()),
                 qPrintable(QString("record %1").arg(n)));
    }
}

}  // namespace

class ChannelFileTest : public QObject {
    Q_OBJECT

  private slots:
    void formatsKnownImageExactly() {
        // Record 1 mixes 0, 255, small and three-digit values; byte 22 of row 1 and all of row 3
        // are set to show that neither is written.
        auto image = ZeroImage();
        auto& one = (*image)[1];
        const std::uint8_t record[] = {0, 37,  97, 19, 0xFF, 0xFF, 0xFF, 0xFF, 158, 2, 1,
                                       0, 255, 0,  33, 79,   1,    2,    3,    4,   5, 250};
        std::copy(std::begin(record), std::end(record), one.begin());
        one[22] = 99;  // beyond the file's columns
        (*image)[2].fill(0xFF);
        (*image)[3].fill(7);  // beyond the count
        // Each value is written as a space, the number and a space, so neighbours are two spaces
        // apart and a line opens and closes with a space before CR LF; the count line has the same
        // form. Row 2 filled with 0xFF gives kFileColumns times " 255 ".
        std::string expected = " 2 \r\n";
        expected +=
            " 0  37  97  19  255  255  255  255  158  2  1  0  255  0  33  79  1  2  3  4  5  "
            "250 \r\n";
        for (int c = 0; c < kFileColumns; ++c)
            expected += " 255 ";
        expected += "\r\n";
        QCOMPARE(FormatChannelFile(2, *image), expected);
    }

    void savesCountLineAndOneLinePerChannel() {
        auto image = PatternImage();
        const QString file = QString::fromStdString(FormatChannelFile(16, *image));
        QVERIFY(file.startsWith(" 16 \r\n"));
        QVERIFY(file.endsWith(" \r\n"));
        // No LF may appear without a CR before it, so every line break is CR LF.
        QVERIFY(!file.contains(QRegularExpression("[^\r]\n")));
        const QStringList lines = file.split("\r\n");
        QCOMPARE(lines.size(), 18);  // 17 lines and the empty rest after the last CR LF
        QVERIFY(lines.last().isEmpty());
        for (int n = 1; n <= 16; ++n) {
            // Splitting on two spaces gives one piece per value because every value is wrapped in
            // single spaces.
            const QStringList values = lines[n].split("  ");
            QCOMPARE(values.size(), kFileColumns);
            QVERIFY(lines[n].startsWith(' '));
            QVERIFY(lines[n].endsWith(' '));
        }
    }

    void countIsClampedWhenSaving_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("saved");
        // Counts below 1 are saved as 1 and above 260 as 260; the file is parsed back and its
        // records compared with the pattern image.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("-5") << -5 << 1;
        QTest::newRow("261") << 261 << 260;
        QTest::newRow("260") << 260 << 260;
    }
    void countIsClampedWhenSaving() {
        QFETCH(int, count);
        QFETCH(int, saved);
        auto image = PatternImage();
        VerifyPatternRecords(ParseChannelFile(FormatChannelFile(count, *image)), saved);
    }

    void roundTripThroughTheImage() {
        auto source = PatternImage();
        // All 260 channels are written so every record row of the image is carried.
        const ChannelFileParse parse = ParseChannelFile(FormatChannelFile(260, *source));
        const auto* contents = Contents(parse);
        QVERIFY2(contents != nullptr, qPrintable(Describe(parse)));

        // Row 0 of the target is set to 0xAB to show that applying leaves it alone.
        auto target = ZeroImage();
        (*target)[0].fill(0xAB);
        ApplyChannelFile(*contents, *target);
        for (std::size_t n = 0; n < target->size(); ++n) {
            for (std::size_t c = 0; c < kWriteImageColumns; ++c) {
                // A cell is carried when it lies in a record row (1 on) and within the file's
                // columns; every other cell must keep 0xAB in row 0 or 0 elsewhere.
                const bool carried = n >= 1 && c < static_cast<std::size_t>(kFileColumns);
                const std::uint8_t expected = carried ? (*source)[n][c] : (n == 0 ? 0xAB : 0);
                QVERIFY2((*target)[n][c] == expected,
                         qPrintable(QString("row %1 column %2").arg(n).arg(c)));
            }
        }
    }

    void applyTouchesOnlyTheRecordsOfTheFile() {
        auto source = PatternImage();
        // With a file of 3 channels only image rows 1 to 3, columns 0 to 21, may change.
        const ChannelFileParse parse = ParseChannelFile(FormatChannelFile(3, *source));
        QVERIFY2(Contents(parse) != nullptr, qPrintable(Describe(parse)));
        auto target = ZeroImage();
        // Every byte starts at 0xEE so any byte written outside the file's records shows up.
        for (auto& row : *target)
            row.fill(0xEE);
        ApplyChannelFile(*Contents(parse), *target);
        // Column 21 is the last one the file carries and column 22 the first it does not; row 4 is
        // past the count and row 0 holds no record.
        QCOMPARE((*target)[3][21], (*source)[3][21]);
        QCOMPARE((*target)[3][22], std::uint8_t{0xEE});
        QCOMPARE((*target)[4][0], std::uint8_t{0xEE});
        QCOMPARE((*target)[0][0], std::uint8_t{0xEE});
    }

    // Only the order of the values counts.
    void layouts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        // Separators may be spaces, commas, tabs, CR or LF in any mix and run length, may come
        // before the count, and need not follow the last value.
        QTest::newRow("all on one line")
            << QByteArray::fromStdString("3 " + PatternValues(3, " ")) << 3;
        QTest::newRow("commas") << QByteArray::fromStdString("3," + PatternValues(3, ",")) << 3;
        QTest::newRow("one value a line, LF only")
            << QByteArray::fromStdString("2\n" + PatternValues(2, "\n")) << 2;
        QTest::newRow("tabs and CR")
            << QByteArray::fromStdString("2\t\r" + PatternValues(2, "\t\r")) << 2;
        QTest::newRow("mixed runs of separators")
            << QByteArray::fromStdString(" ,\r\n 2 , \t" + PatternValues(2, " ,\r\n,, ")) << 2;
        // chopped(1) removes the separator after the last value.
        QTest::newRow("no separator after the last value")
            << QByteArray::fromStdString("1 " + PatternValues(1, " ")).chopped(1) << 1;
        QTest::newRow("byte order mark") << QByteArray::fromStdString(
                                                "\xEF\xBB\xBF"
                                                "2\r\n" +
                                                PatternValues(2, " "))
                                         << 2;
        // "+0002" is read as count 2.
        QTest::newRow("leading zeros and plus signs")
            << QByteArray::fromStdString("+0002 " + PatternValues(2, " ")) << 2;
        // Values after the last announced record are ignored, even text that is no number and a
        // decimal such as 12.5.
        QTest::newRow("values after the last record are ignored")
            << QByteArray::fromStdString("2 " + PatternValues(3, " ") + "999 abc 12.5") << 2;
    }
    void layouts() {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        // The string_view carries the array's full size, so embedded NUL bytes reach the parser.
        VerifyPatternRecords(ParseChannelFile(std::string_view(
                                 text.constData(), static_cast<std::size_t>(text.size()))),
                             count);
    }

    void faults_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ChannelFileFault>("fault");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("excerpt");

        // Builds a file whose count text is count, followed by records pattern records and rest,
        // so the count can be tested apart from the records.
        const auto withRecords = [](const char* count, int records, const std::string& rest) {
            return QByteArray::fromStdString(std::string(count) + "\r\n" +
                                             PatternValues(records, " ") + rest);
        };
        // Record 3 of a 4-channel file with value 5 replaced by `bad`.
        const auto badValue = [](const std::string& bad) {
            // Records 1 and 2, then four values and bad as value 5 of record 3, then 44 more
            // values: more than the 17 left in record 3 and the 22 of record 4, so only bad can be
            // at fault.
            std::string text = "4\r\n" + PatternValues(2, " ") + "1 2 3 4 " + bad + " ";
            return QByteArray::fromStdString(text + PatternValues(2, " "));
        };

        // Record 0 and value 0 stand for the count at the start of the file; an empty excerpt goes
        // with a count that is not there.
        QTest::newRow("empty") << QByteArray() << ChannelFileFault::NoCount << 0 << 0 << "";
        QTest::newRow("separators only")
            << QByteArray(" \r\n,\t ") << ChannelFileFault::NoCount << 0 << 0 << "";
        QTest::newRow("count is a word")
            << QByteArray("abc 1 2") << ChannelFileFault::NotANumber << 0 << 0 << "abc";
        // The count must be a whole number too: 16.0 is refused as having decimals although its
        // value is whole.
        QTest::newRow("count with decimals")
            << withRecords("16.0", 16, "") << ChannelFileFault::HasDecimals << 0 << 0 << "16.0";
        QTest::newRow("count 0") << withRecords("0", 1, "") << ChannelFileFault::CountOutOfRange
                                 << 0 << 0 << "0";
        QTest::newRow("count 261")
            << withRecords("261", 260, "") << ChannelFileFault::CountOutOfRange << 0 << 0 << "261";
        QTest::newRow("count -1") << withRecords("-1", 1, "") << ChannelFileFault::CountOutOfRange
                                  << 0 << 0 << "-1";
        // Excerpts longer than 24 characters are cut to 24 and followed by "...": 29 nines become
        // 24 nines and "...".
        QTest::newRow("count huge")
            << withRecords("99999999999999999999999999999", 1, "")
            << ChannelFileFault::CountOutOfRange << 0 << 0 << QString(24, '9') + "...";
        QTest::newRow("garbage") << badValue("abc") << ChannelFileFault::NotANumber << 3 << 5
                                 << "abc";
        QTest::newRow("hexadecimal")
            << badValue("0x10") << ChannelFileFault::NotANumber << 3 << 5 << "0x10";
        // Only decimal digits with an optional sign are numbers: hexadecimal, exponents, a lone
        // sign and a lone point are not.
        QTest::newRow("exponent") << badValue("1e2") << ChannelFileFault::NotANumber << 3 << 5
                                  << "1e2";
        QTest::newRow("sign alone")
            << badValue("-") << ChannelFileFault::NotANumber << 3 << 5 << "-";
        QTest::newRow("point alone")
            << badValue(".") << ChannelFileFault::NotANumber << 3 << 5 << ".";
        // A point after digits, even with none after it as in "12.", counts as decimals rather
        // than as not a number.
        QTest::newRow("12.5") << badValue("12.5") << ChannelFileFault::HasDecimals << 3 << 5
                              << "12.5";
        QTest::newRow("12.") << badValue("12.") << ChannelFileFault::HasDecimals << 3 << 5 << "12.";
        // Values must be 0 to 255; 256 and -1 are read as numbers but fall outside.
        QTest::newRow("256") << badValue("256") << ChannelFileFault::ValueOutOfRange << 3 << 5
                             << "256";
        QTest::newRow("-1") << badValue("-1") << ChannelFileFault::ValueOutOfRange << 3 << 5
                            << "-1";
        // A 30-digit value is reported as out of range, and its excerpt is cut to 24 digits.
        QTest::newRow("huge number")
            << badValue("123456789012345678901234567890") << ChannelFileFault::ValueOutOfRange << 3
            << 5 << "123456789012345678901234...";
        // Control bytes and bytes outside valid UTF-8 each become one '?', so these six bytes give
        // six.
        QTest::newRow("binary bytes") << badValue(std::string("\x01\x7F\xFF\xFE\x00\x80", 6))
                                      << ChannelFileFault::NotANumber << 3 << 5 << "??????";
        // Valid UTF-8 stays as it is in the excerpt.
        QTest::newRow("UTF-8 text is kept")
            << badValue("信道") << ChannelFileFault::NotANumber << 3 << 5 << "信道";
        QTest::newRow("broken UTF-8 sequence")
            << badValue("a\xE4\xBF") << ChannelFileFault::NotANumber << 3 << 5 << "a??";
        // The count 1 is followed straight by a bad value, which is record 1, value 1.
        QTest::newRow("first value of the first record")
            << QByteArray("1 x") << ChannelFileFault::NotANumber << 1 << 1 << "x";
        // Record 1 is complete, so 300, the 22nd value of record 2, is the one out of range.
        QTest::newRow("last value of the last record")
            << withRecords("2", 1, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 300")
            << ChannelFileFault::ValueOutOfRange << 2 << 22 << "300";
    }
    void faults() {
        QFETCH(QByteArray, text);
        QFETCH(ChannelFileFault, fault);
        QFETCH(int, record);
        QFETCH(int, value);
        QFETCH(QString, excerpt);
        const ChannelFileParse parse = ParseChannelFile(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        const auto* error = Error(parse);
        // QVERIFY2 ends the test before a null error would be dereferenced.
        QVERIFY2(error != nullptr, "the file was accepted");
        QCOMPARE(error->fault, fault);
        QCOMPARE(error->record, record);
        QCOMPARE(error->value, value);
        QCOMPARE(QString::fromStdString(error->text), excerpt);
    }

    void tooFewValues_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("complete");
        QTest::addColumn<qlonglong>("missing");
        // Missing values count the whole shortfall: 3 records of 22 values with none present give
        // 66.
        QTest::newRow("count only") << QByteArray("3\r\n") << 3 << 0 << 66LL;
        // One full record and 10 of record 2's 22 values leave 12 missing.
        QTest::newRow("one record and a half")
            << QByteArray::fromStdString("2\r\n" + PatternValues(1, " ") + "1 2 3 4 5 6 7 8 9 10")
            << 2 << 1 << 12LL;
        // With the last value of record 16 removed, 15 records are complete and one value is
        // missing.
        QTest::newRow("last value missing")
            << WithoutLastValue("16\r\n" + PatternValues(16, " ")) << 16 << 15 << 1LL;
        // 60 whole records missing give 60 * 22 values.
        QTest::newRow("260 announced, 200 present")
            << QByteArray::fromStdString("260 " + PatternValues(200, " ")) << 260 << 200
            << 60LL * 22;
    }
    void tooFewValues() {
        QFETCH(QByteArray, text);
        QFETCH(int, announced);
        QFETCH(int, complete);
        QFETCH(qlonglong, missing);
        const ChannelFileParse parse = ParseChannelFile(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        const auto* error = Error(parse);
        QVERIFY2(error != nullptr, "the file was accepted");
        QCOMPARE(error->fault, ChannelFileFault::TooFewValues);
        QCOMPARE(error->announcedCount, announced);
        QCOMPARE(error->completeRecords, complete);
        QCOMPARE(error->missingValues, missing);
    }

    void errorTexts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("no count")
            << QByteArray("")
            << "The channel file is empty: it does not even hold the channel count."
            << "信道文件是空的，连信道数量都没有。";
        // A fault inside the records names its record and value, while a fault in the count names
        // the count at the start of the file, as the next case shows.
        QTest::newRow("not a number in a record")
            << QByteArray::fromStdString("4 " + PatternValues(2, " ") + "1 2 3 4 abc")
            << "The channel file holds something that is not a number: \"abc\" (record 3, value "
               "5)."
            << "信道文件中有一项不是数字：“abc”（第 3 条信道记录，第 5 个数值）。";
        QTest::newRow("not a number as the count")
            << QByteArray("x16")
            << "The channel file holds something that is not a number: \"x16\" (the channel "
               "count at the start of the file)."
            << "信道文件中有一项不是数字：“x16”（文件开头的信道数量）。";
        QTest::newRow("decimals")
            << QByteArray("1 12.5")
            << "The channel file holds a number with decimals: \"12.5\" (record 1, value 1). "
               "Only whole numbers are allowed."
            << "信道文件中有带小数的数：“12.5”（第 1 条信道记录，第 1 个数值）。只允许整数。";
        QTest::newRow("count out of range")
            << QByteArray("261")
            << "The channel file announces 261 channels; the channel count must be from 1 to "
               "260."
            << "信道文件中的信道数量是 261，信道数量必须在 1 到 260 之间。";
        QTest::newRow("value out of range")
            << QByteArray("1 0 256")
            << "The channel file holds a value outside 0 to 255: 256 (record 1, value 2)."
            << "信道文件中有超出 0 到 255 范围的数值：256（第 1 条信道记录，第 2 个数值）。";
        // Count 3 with one record and two values: 2 whole records are missing and 2 * 22 - 2 = 42
        // values, and both texts name the two numbers.
        QTest::newRow("too few values")
            << QByteArray::fromStdString("3 " + PatternValues(1, " ") + "1 2")
            << "The channel file is incomplete: it announces 3 channels but holds only 1 "
               "complete record (2 records and 42 values missing)."
            << "信道文件不完整：文件声明有 3 个信道，但只有 1 条完整的信道记录（缺少 2 "
               "条记录，共 42 个数值）。";
        // The singular is used for one channel, one record and one value, and the plural for 0
        // complete records.
        QTest::newRow("one value missing")
            << WithoutLastValue("1 " + PatternValues(1, " "))
            << "The channel file is incomplete: it announces 1 channel but holds only 0 "
               "complete records (1 record and 1 value missing)."
            << "信道文件不完整：文件声明有 1 个信道，但只有 0 条完整的信道记录（缺少 1 "
               "条记录，共 1 个数值）。";
        // A "%2" in the faulty text must come out as it stands instead of being filled with
        // another part of the message.
        QTest::newRow("placeholder in the faulty text is not replaced")
            << QByteArray("%2x")
            << "The channel file holds something that is not a number: \"%2x\" (the channel "
               "count at the start of the file)."
            << "信道文件中有一项不是数字：“%2x”（文件开头的信道数量）。";
    }
    void errorTexts() {
        QFETCH(QByteArray, text);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        const ChannelFileParse parse = ParseChannelFile(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        const auto* error = Error(parse);
        QVERIFY2(error != nullptr, "the file was accepted");
        // The second argument picks the language: 0 gives the English text and -1 the Chinese one.
        QCOMPARE(QString::fromStdString(ChannelFileErrorText(*error, 0)), english);
        QCOMPARE(QString::fromStdString(ChannelFileErrorText(*error, -1)), chinese);
    }

    // Tens of megabytes go through in one pass; a parser that rescans would not finish.
    void largeFilesAreReadInOnePass() {
        const std::string wideSeparator(5000, ' ');
        // 260 * 22 values each followed by 5000 spaces make about 28.6 million bytes, which the
        // check below keeps above 25 million.
        const std::string spread = "260" + wideSeparator + PatternValues(260, wideSeparator);
        QVERIFY(spread.size() > 25'000'000);
        VerifyPatternRecords(ParseChannelFile(spread), 260);

        // A single token of 30 million bytes after count 2 must fail as not a number with an
        // excerpt under 40 characters.
        const std::string oneToken = "2 " + std::string(30'000'000, 'x');
        const ChannelFileParse garbage = ParseChannelFile(oneToken);
        QVERIFY(Error(garbage) != nullptr);
        QCOMPARE(Error(garbage)->fault, ChannelFileFault::NotANumber);
        QVERIFY(Error(garbage)->text.size() < 40);

        // 30 million digits after the last record form one value past the count, which is ignored
        // like any trailing value.
        const std::string trailing = "1 " + PatternValues(1, " ") + std::string(30'000'000, '7');
        VerifyPatternRecords(ParseChannelFile(trailing), 1);
    }
};

ORVEX_TEST_APPLESS_MAIN(ChannelFileTest)
#include "tst_channel_file.moc"
