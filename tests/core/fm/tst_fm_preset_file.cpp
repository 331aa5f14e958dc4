/*
 * Checks the text preset-file format. FormatFmPresetFile writes FmSettings as lines of decimal
 * byte values, and ParseFmPresetFile gives back either FmSettings or an FmPresetFileError with
 * fault, record and value. Record 0 is the count line that marks the kind of file, records 1-16
 * are presets and record 17 is the band record. Faulty files are made by editing one value of a
 * formatted file. The tests also check that radio-possible contents load and save again unchanged,
 * and that the channel parser and this parser refuse each other's files.
 */
#include <QtTest>

#include "core/channels/ChannelFile.h"
#include "core/fm/FmDefaults.h"
#include "core/fm/FmPresetFile.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// bandSpare keeps its default value.
FmSettings Saved(const FmPresetTable& presets, const FmBandBoxes& boxes) {
    return {presets, boxes};
}

// A valid file with one value replaced: record 1-17, value 1-16.
std::string FileWith(int record, int value, const std::string& text) {
    // Starting from defaults and four filled boxes means only the replaced value differs from a
    // valid file.
    FmSettings settings{DefaultFmPresets(), {"136.00000", "174.00000", "400.00000", "470.00000"}};
    std::string file = FormatFmPresetFile(settings);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(file.substr(start, end - start));
    // Both indexes are unchecked: record must be 0-17, and value, counted from 1, must not exceed
    // the number of values on that line.
    std::istringstream values(lines[static_cast<std::size_t>(record)]);
    std::vector<std::string> items;
    for (std::string item; values >> item;)
        items.push_back(item);
    items[static_cast<std::size_t>(value - 1)] = text;
    std::string line;
    // Writing each item as " item " matches the formatter's padding, two blanks between values.
    for (const auto& item : items)
        line += " " + item + " ";
    lines[static_cast<std::size_t>(record)] = line;
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

}  // namespace

class FmPresetFileTest : public QObject {
    Q_OBJECT

  private slots:
    // Expects 18 lines: the count, 16 presets and the band record. The band record writes each box
    // as three whole-MHz digits, 136 as 1 3 6, an empty box as 255 255 255, and ends with four
    // spare values.
    void layout() {
        const std::string file = FormatFmPresetFile(
            Saved(DefaultFmPresets(), {"136.00000", "174.00000", "", "470.00000"}));
        QVERIFY(file.starts_with(" 12288 \r\n"));
        QCOMPARE(std::count(file.begin(), file.end(), '\n'), 18L);
        // Preset 1 as the radio stores it; the band record keeps the empty box as 255s.
        QVERIFY(file.find("\r\n 0  8  8  9  0  0  0  0  255  76  77  78  69  87  255  255 \r\n") !=
                std::string::npos);
        QVERIFY(
            file.ends_with(" 1  3  6  1  7  4  255  255  255  4  7  0  255  255  255  255 \r\n"));
    }

    // Whatever the grid and the boxes hold comes back exactly, names with blanks, empty
    // boxes and empty presets included.
    void roundTrip_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("default presets") << 0;
        QTest::newRow("every preset used, blanks in names") << 1;
        QTest::newRow("all empty, boxes empty (after Clear)") << 2;
    }
    void roundTrip() {
        QFETCH(int, variant);
        // Boxes below 100 MHz are included to show they come back as well.
        FmSettings settings{DefaultFmPresets(), {"136.00000", "174.00000", "66.00000", "88.00000"}};
        if (variant == 1) {
            const std::array<const char*, 4> names = {"A B", "BBC 1", "X", "R-1 !"};
            for (std::size_t n = 0; n < settings.presets.size(); ++n)
                settings.presets[n] = {n < 8 ? "87.50000" : "107.99999", names[n % names.size()]};
            settings.presets[15] = {"108.00000", "ZZZZZZ"};
            // Spare bytes with varied values show they are carried as raw values.
            settings.bandSpare = {0, 1, 0x7F, 0xFE};
        } else if (variant == 2) {
            // Value-initialised settings give empty presets and empty boxes.
            settings = FmSettings{};
        }
        const FmPresetFileParse parsed = ParseFmPresetFile(FormatFmPresetFile(settings));
        QVERIFY(std::holds_alternative<FmSettings>(parsed));
        const FmSettings& loaded = std::get<FmSettings>(parsed);
        for (std::size_t n = 0; n < settings.presets.size(); ++n) {
            QCOMPARE(QString::fromStdString(loaded.presets[n].frequency),
                     QString::fromStdString(settings.presets[n].frequency));
            QCOMPARE(QString::fromStdString(loaded.presets[n].name),
                     QString::fromStdString(settings.presets[n].name));
        }
        QVERIFY(loaded.bandBoxes == settings.bandBoxes);
        QVERIFY(loaded.bandSpare == settings.bandSpare);
    }

    // Every faulty file is refused with the place of its first fault.
    void refused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("value");
        // Faults are stored as int so the enum needs no meta-type; rows with record 0 are faults
        // of the count line.
        const auto row = [](const char* name, const std::string& file, FmPresetFileFault fault,
                            int record, int value) {
            QTest::newRow(name) << QByteArray::fromStdString(file) << int(fault) << record << value;
        };
        row("empty", " \r\n ", FmPresetFileFault::NoCount, 0, 0);
        row("first line not a number", "FM\r\n", FmPresetFileFault::NotANumber, 0, 0);
        row("first line with decimals", "12288.0\r\n", FmPresetFileFault::HasDecimals, 0, 0);
        // A first-line count of 16 is recognised as a channel file, not an unknown kind.
        row("a channel file", " 16 \r\n 1  2 ", FmPresetFileFault::ChannelFile, 0, 0);
        row("another kind", " 11520 \r\n", FmPresetFileFault::UnknownKind, 0, 0);
        // Values count from 1 within each record; with three present, the first missing one is
        // value 4 of record 1.
        row("truncated", " 12288 \r\n 0  8  8 ", FmPresetFileFault::TooFewValues, 1, 4);
        // These 256 zeros have no line breaks yet fill records 1-16, so records are measured by
        // value count, not by line; the band record then lacks value 4.
        std::string cut = " 12288 \r\n";
        for (int v = 0; v < 16 * 16; ++v)
            cut += " 0 ";
        row("band record cut", cut + " 1  3  6 ", FmPresetFileFault::TooFewValues, 17, 4);
        row("value above 255", FileWith(3, 9, "256"), FmPresetFileFault::ValueOutOfRange, 3, 9);
        row("negative value", FileWith(17, 16, "-1"), FmPresetFileFault::ValueOutOfRange, 17, 16);
        row("word in a record", FileWith(5, 2, "x"), FmPresetFileFault::NotANumber, 5, 2);
        row("decimals in a record", FileWith(5, 2, "1.5"), FmPresetFileFault::HasDecimals, 5, 2);
        // Setting preset 1's first value to 0 leaves the formatted file as it was. The extra value
        // is reported as record 18, value 1.
        row("something after the band record", FileWith(1, 1, "0") + " 7 \r\n",
            FmPresetFileFault::TooManyValues, 18, 1);
    }
    void refused() {
        QFETCH(QByteArray, file);
        QFETCH(int, fault);
        QFETCH(int, record);
        QFETCH(int, value);
        const FmPresetFileParse parsed = ParseFmPresetFile(file.toStdString());
        QVERIFY(std::holds_alternative<FmPresetFileError>(parsed));
        const auto& error = std::get<FmPresetFileError>(parsed);
        QCOMPARE(int(error.fault), fault);
        QCOMPARE(error.record, record);
        QCOMPARE(error.value, value);
        // Each fault must give a message in both languages.
        for (int language : {0, 1})
            QVERIFY(!FmPresetFileErrorText(error, language).empty());
    }

    // Whatever a radio can hold loads as a read shows it: the file is refused only for what
    // no radio memory gives.
    void radioContentsLoadAsAReadShowsThem_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("preset");  // 1-16, or 17 for the band boxes
        QTest::addColumn<QStringList>("shown");
        const auto row = [](const char* name, const std::string& file, int preset,
                            const QStringList& shown) {
            QTest::newRow(name) << QByteArray::fromStdString(file) << preset << shown;
        };
        // In a preset, values 1-8 are digits and 9-16 are name bytes. FileWith(1, 2, "5") sets the
        // tens digit, so 88.9 becomes 58.9, and FileWith(1, 1, "1") adds a hundreds digit, giving
        // 188.9. A digit above 9 empties the preset, while in the band record a bad digit or a 255
        // empties only its own box.
        row("frequency digit 10: an empty preset", FileWith(2, 3, "10"), 2, {"", ""});
        row("frequency 50 MHz", FileWith(1, 2, "5"), 1, {"58.90000", "LMNEW"});
        row("frequency 188.9 MHz", FileWith(1, 1, "1"), 1, {"188.90000", "LMNEW"});
        row("frequency below 10 MHz", FileWith(1, 2, "0"), 1, {"8.9.0000", "LMNEW"});
        // Value 10 is the second name byte, which held 76 (the L); 7 is a control code and is
        // skipped, leaving "MNEW".
        row("name byte 7 skipped", FileWith(1, 10, "7"), 1, {"88.90000", "MNEW"});
        row("band digit 12: an empty box", FileWith(17, 5, "12"), 17,
            {"136.00000", "", "400.00000", "470.00000"});
        row("half-empty band limit: an empty box", FileWith(17, 1, "255"), 17,
            {"", "174.00000", "400.00000", "470.00000"});
    }
    void radioContentsLoadAsAReadShowsThem() {
        QFETCH(QByteArray, file);
        QFETCH(int, preset);
        QFETCH(QStringList, shown);
        const FmPresetFileParse parsed = ParseFmPresetFile(file.toStdString());
        QVERIFY(std::holds_alternative<FmSettings>(parsed));
        const FmSettings& loaded = std::get<FmSettings>(parsed);
        QStringList texts;
        // Preset numbers are 1-based; a number past kFmPresetCount selects the band boxes.
        if (preset <= kFmPresetCount) {
            const FmPresetRow& row = loaded.presets[static_cast<std::size_t>(preset - 1)];
            texts << QString::fromStdString(row.frequency) << QString::fromStdString(row.name);
        } else {
            for (const std::string& box : loaded.bandBoxes)
                texts << QString::fromStdString(box);
        }
        QCOMPARE(texts, shown);
        // Saved again, it loads the same.
        const FmPresetFileParse again = ParseFmPresetFile(FormatFmPresetFile(loaded));
        QVERIFY(std::holds_alternative<FmSettings>(again));
        QVERIFY(std::get<FmSettings>(again) == loaded);
        QCOMPARE(EncodeFmImage(std::get<FmSettings>(again)), EncodeFmImage(loaded));
    }

    // An empty preset's name bytes are not used, so whatever they hold is accepted.
    void emptyPresetNameIgnored() {
        // Default preset 3 is empty; value 12 is one of its name bytes.
        const auto parsed = ParseFmPresetFile(FileWith(3, 12, "7"));
        QVERIFY(std::holds_alternative<FmSettings>(parsed));
        QCOMPARE(std::get<FmSettings>(parsed).presets[2], FmPresetRow{});
    }

    // A name the grid would not hold (lower case, more than six characters) loads as the
    // grid would take it typed, so that saving the loaded presets gives the same presets.
    void namesLoadAsTheGridTakesThem_data() {
        QTest::addColumn<QString>("nameBytes");
        QTest::addColumn<QString>("name");
        // Eight characters keep the first six, so A L M N E W B C loads as "ALMNEW"; lower-case
        // codes are raised.
        QTest::newRow("lower case") << "255  108  109  110  101  119  255  255"
                                    << "LMNEW";
        QTest::newRow("eight characters") << "65  76  77  78  69  87  66  67"
                                          << "ALMNEW";
        QTest::newRow("lower case p") << "255  255  255  255  112  255  255  255"
                                      << "P";
    }
    void namesLoadAsTheGridTakesThem() {
        QFETCH(QString, nameBytes);
        QFETCH(QString, name);
        std::string file = FormatFmPresetFile({DefaultFmPresets(), {}});
        const std::string preset1 = " 255  76  77  78  69  87  255  255 ";
        const auto at = file.find(preset1);
        QVERIFY(at != std::string::npos);
        // The outer blanks are kept so the neighbouring values stay separated.
        file.replace(at, preset1.size(), " " + nameBytes.toStdString() + " ");
        const auto parsed = ParseFmPresetFile(file);
        QVERIFY(std::holds_alternative<FmSettings>(parsed));
        const FmSettings& loaded = std::get<FmSettings>(parsed);
        QCOMPARE(QString::fromStdString(loaded.presets[0].name), name);
        const auto reloaded = ParseFmPresetFile(FormatFmPresetFile(loaded));
        QVERIFY(std::holds_alternative<FmSettings>(reloaded));
        QVERIFY(std::get<FmSettings>(reloaded) == loaded);
    }

    void messagesNameWhatTheFileIs() {
        // The message quotes the count read from the first line.
        const auto channels = ParseFmPresetFile(" 16 \r\n");
        QCOMPARE(FmPresetFileErrorText(std::get<FmPresetFileError>(channels), 0),
                 std::string("This is a channel file (16 channels), not an FM preset file. Open "
                             "it in the channel editor."));
        // Records 1-17 hold 272 values (16 each); three are present, so the message counts 269
        // missing and names the first of them.
        const auto truncated = ParseFmPresetFile(" 12288 \r\n 0  8  8 ");
        QCOMPARE(FmPresetFileErrorText(std::get<FmPresetFileError>(truncated), 0),
                 std::string("The FM preset file is incomplete: 269 values missing (preset 1, "
                             "value 4)."));
    }

    // The channel editor refuses a preset file with its own message, and still loads what
    // it always loaded.
    void channelEditorTellsPresetFilesApart() {
        // A preset file read as channels gives its own FmPresetFile fault, not a count error.
        const auto parsed = ParseChannelFile(FormatFmPresetFile({DefaultFmPresets(), {}}));
        QVERIFY(std::holds_alternative<ChannelFileError>(parsed));
        const auto& error = std::get<ChannelFileError>(parsed);
        QCOMPARE(int(error.fault), int(ChannelFileFault::FmPresetFile));
        QCOMPARE(ChannelFileErrorText(error, 0),
                 std::string("This is an FM preset file, not a channel file; it cannot be "
                             "loaded as channels."));
        // A count of 1 followed by 22 zero values still parses as channel contents, so real
        // channel files are not caught by the preset check.
        std::string channels = " 1 \r\n";
        for (int v = 0; v < 22; ++v)
            channels += " 0 ";
        QVERIFY(std::holds_alternative<ChannelFileContents>(ParseChannelFile(channels)));
        // A count of 261 is refused as out of range.
        QCOMPARE(int(std::get<ChannelFileError>(ParseChannelFile(" 261 ")).fault),
                 int(ChannelFileFault::CountOutOfRange));
    }
};

ORVEX_TEST_APPLESS_MAIN(FmPresetFileTest)
#include "tst_fm_preset_file.moc"
