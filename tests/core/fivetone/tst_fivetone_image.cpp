#include <QtTest>

#include <algorithm>
#include <random>

#include "core/fivetone/FiveToneColumns.h"
#include "core/fivetone/FiveToneImage.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Nine names for function codes 0 to 8. Decoding looks a name up here by its position, so code 9
// or above has no name. Entry 4 keeps its trailing space, and the lookup returns it as stored.
const FunctionNames kNames = {"0.Open Speak",
                              "1.Primary Caller ID",
                              "2.Secondary Caller ID",
                              "3.Monitor",
                              "4.Inspection ",
                              "5.Emergency",
                              "6.Stun",
                              "7.Kill",
                              "8.Revive"};

// The byte at a radio address of a written image.
int At(const FiveToneImage& image, int address) {
    // Written images start at radio address 0x2000, so address 0x20B0 reads index 0xB0.
    return image[size_t(address - 0x2000)];
}

std::vector<int> LineOf(const FiveToneImage& image, int line) {
    // Line n covers bytes n*16 to n*16+15. The bytes become ints so they can be compared with int
    // vectors.
    return {image.begin() + line * 16, image.begin() + line * 16 + 16};
}

// A read image with every byte at `fill`, and a line of it set.
FiveToneReadImage ReadImage(std::uint8_t fill = 0) {
    FiveToneReadImage image;
    image.fill(fill);
    return image;
}
void SetLine(FiveToneReadImage& image, int line, std::initializer_list<int> bytes) {
    int i = 0;
    for (int b : bytes)
        image[size_t((line - 64) * 16 + i++)] = std::uint8_t(b);
}

// Every standard row gets the same parseable values, so a test that changes one row sees only that
// row's line change.
FiveToneSettings Blank() {
    FiveToneSettings settings;
    for (auto& row : settings.standards)
        row = {"70", "A", "E"};
    return settings;
}

// The size is passed explicitly, so the view does not depend on a terminating null and keeps
// trailing spaces.
std::string_view View(const QByteArray& text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

}  // namespace

// Lets CodeDigits values pass through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(orvex::CodeDigits)

class FiveToneImageTest : public QObject {
    Q_OBJECT

  private slots:
    void textToDigits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<CodeDigits>("digits");
        const auto row = [](const char* text, CodeDigits digits) {
            QTest::addRow("\"%s\"", text) << QByteArray(text) << digits;
        };
        // The rows pin down the parse: the text is trimmed, cut to five characters and padded with
        // 255. The characters 0-9 and A-F give 0-15, and any other character, such as lower-case a
        // or an inner space, gives 255.
        row("12345", {1, 2, 3, 4, 5});
        row("ABCDF", {10, 11, 12, 13, 15});
        row("", {255, 255, 255, 255, 255});
        row("     ", {255, 255, 255, 255, 255});
        row("123", {1, 2, 3, 255, 255});
        row("123  ", {1, 2, 3, 255, 255});
        row("  123", {1, 2, 3, 255, 255});  // trimmed first, then padded
        row("12a45", {1, 2, 255, 4, 5});
        row("1 345", {1, 255, 3, 4, 5});
        row("123456", {1, 2, 3, 4, 5});
    }
    void textToDigits() {
        QFETCH(QByteArray, text);
        QFETCH(CodeDigits, digits);
        QCOMPARE(CodeTextToDigits(View(text)), digits);
    }

    void digitsToText_data() {
        QTest::addColumn<CodeDigits>("digits");
        QTest::addColumn<QByteArray>("text");
        const auto row = [](CodeDigits digits, const char* text) {
            QTest::addRow("\"%s\"", text) << digits << QByteArray(text);
        };
        row({1, 2, 3, 4, 5}, "12345");
        row({10, 11, 12, 13, 14}, "ABCDE");
        row({1, 2, 3, 255, 255}, "123  ");
        row({255, 255, 1, 2, 3}, "  123");
        row({255, 255, 255, 255, 255}, "     ");
        // Any value above 15 shows as a space, not just 255: here both 16 and 200 become blanks.
        row({16, 0, 200, 9, 15}, " 0 9F");
    }
    void digitsToText() {
        QFETCH(CodeDigits, digits);
        QFETCH(QByteArray, text);
        QCOMPARE(DigitsToCodeText(digits), View(text));
    }

    void functionCodesToNames() {
        // Codes index kNames directly. Code 9 is one past its last entry and, like 255, gives an
        // empty name.
        QCOMPARE(FunctionCodeToName(0, kNames), "0.Open Speak");
        QCOMPARE(FunctionCodeToName(4, kNames), "4.Inspection ");
        QCOMPARE(FunctionCodeToName(8, kNames), "8.Revive");
        QCOMPARE(FunctionCodeToName(9, kNames), "");
        QCOMPARE(FunctionCodeToName(255, kNames), "");
    }

    void functionNamesToCodes_data() {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<int>("code");
        const auto row = [](const char* cell, int code) {
            QTest::addRow("\"%s\"", cell) << QByteArray(cell) << code;
        };
        row("3.Monitor", 3);
        row("8.Revive", 8);
        // Only the leading digit after trimming counts, and the rest of the cell need not match
        // kNames, so this cell still gives 0. Empty, blank or non-digit cells give 255.
        row("0.通话", 0);
        row(" 4.Inspection ", 4);
        row("", 255);
        row("   ", 255);
        row("x", 255);
        row("9", 9);
    }
    void functionNamesToCodes() {
        QFETCH(QByteArray, cell);
        QFETCH(int, code);
        QCOMPARE(int(FunctionNameToCode(View(cell))), code);
    }

    void frequencyPlanes() {
        const FiveToneImage image = EncodeFiveToneImage(Blank());
        // EURO digit 0: 979 and 2351.
        QCOMPARE(At(image, 0x20B0), 0xD3);
        QCOMPARE(At(image, 0x21B0), 0x03);
        QCOMPARE(At(image, 0x22B0), 0x2F);
        QCOMPARE(At(image, 0x23B0), 0x09);
        // CCIR1 digit A: 2400 Hz, 959.
        QCOMPARE(At(image, 0x200A), 0x60);
        QCOMPARE(At(image, 0x210A), 0x09);
        QCOMPARE(At(image, 0x220A), 0xBF);
        QCOMPARE(At(image, 0x230A), 0x03);
        // MODAT digit E: 487.5 Hz, 4726 = 0x1276.
        QCOMPARE(At(image, 0x20EE), 0xE7);
        QCOMPARE(At(image, 0x21EE), 0x01);
        QCOMPARE(At(image, 0x22EE), 0x76);
        QCOMPARE(At(image, 0x23EE), 0x12);
        // EURO digit A has no tone.
        for (int plane = 0; plane < 4; ++plane)
            QCOMPARE(At(image, 0x20BA + plane * 0x100), 0);
        // The last line of every plane is standard 15's, all 0.
        for (int line : {15, 31, 47, 63})
            QCOMPARE(LineOf(image, line), std::vector<int>(16, 0));
    }

    // The frequency planes are the program's, whatever the settings hold.
    void frequencyPlanesDoNotDependOnSettings() {
        // A changed standard and a changed encode row must still leave the first 64 lines, 1024
        // bytes, identical.
        FiveToneSettings other = Blank();
        other.standards[11] = {"200", "F", "0"};
        other.encode[0] = {{"12345", "", ""}, "11111", "EURO"};
        const FiveToneImage a = EncodeFiveToneImage(Blank());
        const FiveToneImage b = EncodeFiveToneImage(other);
        QVERIFY(std::equal(a.begin(), a.begin() + 64 * 16, b.begin()));
    }

    void encodeStandardSettings() {
        const struct {
            FiveToneStandardRow row;
            std::vector<int> bytes;
        } cases[] = {
            {{"70", "A", "E"}, {7, 10, 14}},
            {{"200", "0", "F"}, {20, 0, 15}},
            {{"20", " 9 ", "B"}, {2, 9, 11}},
            {{"2550", "a", ""}, {255, 255, 255}},  // as a read of 255 bytes shows them
            {{"0", " ", "G"}, {0, 255, 255}},
            {{"75", "AB", "E"}, {7, 255, 14}},
        };
        for (const auto& c : cases) {
            FiveToneSettings settings = Blank();
            settings.standards[4] = c.row;
            const auto line = LineOf(EncodeFiveToneImage(settings), 64 + 4);
            QCOMPARE(std::vector<int>(line.begin(), line.begin() + 3), c.bytes);
            QCOMPARE(std::vector<int>(line.begin() + 3, line.end()), std::vector<int>(13, 0));
        }
    }

    void encodeCodeTables() {
        FiveToneSettings s = Blank();
        s.encode[0] = {{"12345", "34567", "56789"}, "01234", "CCIR1"};
        s.encode[14] = {{"23456", "", "12a45"}, "  123", "MODAT"};
        s.encode[6] = {{"", "", ""}, "", "nonsense"};
        s.encodeTimings = {40, 20, 100, 0};
        s.decode[0] = {
            "CCIR1", {"12345", "34567", "56789"}, {"1.Primary Caller ID", "2.x", "0.y"}, "01234"};
        s.decode[14] = {"zvei2", {"ABCDE", "", "F"}, {"8.Revive", "", "x"}, ""};
        s.DecodeActions[0] = {3, 0x1F, 0x0F, 1, 0, 0x10};
        s.DecodeActions[14] = {0xFF, 0xFF, 0, 0, 12, 0};
        s.resetTime = 59;
        s.replyAfterAll = true;
        s.replyWhenIdle = true;
        s.replyDelay = 5;
        const FiveToneImage image = EncodeFiveToneImage(s);

        const std::vector<int> none(16, 0);
        QCOMPARE(LineOf(image, 79), none);
        QCOMPARE(LineOf(image, 80),
                 (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
        QCOMPARE(LineOf(image, 94),
                 (std::vector<int>{2, 3, 4, 5, 6, 255, 255, 255, 255, 255, 1, 2, 255, 4, 5, 14}));
        // Row 6 has only empty cells and an unknown standard, so every byte of its line, including
        // byte 15, is 255.
        QCOMPARE(LineOf(image, 86), (std::vector<int>{255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                      255, 255, 255, 255, 255, 255, 255}));
        QCOMPARE(LineOf(image, 95), none);
        QCOMPARE(LineOf(image, 96),
                 (std::vector<int>{0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The fourth field is trimmed before padding, so "  123" comes out as 1, 2, 3, 255, 255.
        QCOMPARE(LineOf(image, 110),
                 (std::vector<int>{1, 2, 3, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(LineOf(image, 102),
                 (std::vector<int>{255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(LineOf(image, 111),
                 (std::vector<int>{40, 20, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(LineOf(image, 112),
                 (std::vector<int>{1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 0}));
        QCOMPARE(LineOf(image, 126), (std::vector<int>{10, 11, 12, 13, 14, 255, 255, 255, 255, 255,
                                                       15, 255, 255, 255, 255, 255}));
        QCOMPARE(LineOf(image, 127), none);
        QCOMPARE(LineOf(image, 128),
                 (std::vector<int>{0, 1, 2, 3, 4, 1, 2, 0, 3, 0x1F, 0x0F, 1, 0, 0x10, 0, 0}));
        // Bits without a meaning are not sent.
        QCOMPARE(LineOf(image, 142), (std::vector<int>{255, 255, 255, 255, 255, 8, 255, 255, 0x0F,
                                                       0x1F, 0, 0, 12, 0, 0, 0}));
        // Reply when idle goes out as 2.
        QCOMPARE(LineOf(image, 143),
                 (std::vector<int>{59, 1, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void replyFlags_data() {
        QTest::addColumn<bool>("afterAll");
        QTest::addColumn<bool>("whenIdle");
        QTest::addColumn<int>("byte1");
        QTest::addColumn<int>("byte2");
        QTest::newRow("neither") << false << false << 0 << 0;
        QTest::newRow("after all") << true << false << 1 << 0;
        QTest::newRow("when idle") << false << true << 0 << 2;
        QTest::newRow("both") << true << true << 1 << 2;
    }
    void replyFlags() {
        QFETCH(bool, afterAll);
        QFETCH(bool, whenIdle);
        QFETCH(int, byte1);
        QFETCH(int, byte2);
        FiveToneSettings s = Blank();
        s.replyAfterAll = afterAll;
        s.replyWhenIdle = whenIdle;
        const auto line = LineOf(EncodeFiveToneImage(s), 143);
        QCOMPARE(line[1], byte1);
        QCOMPARE(line[2], byte2);
    }

    void decodeStandardSettings() {
        FiveToneReadImage image = ReadImage();
        SetLine(image, 64, {10, 10, 14});
        SetLine(image, 65, {20, 0, 15});
        SetLine(image, 66, {2, 16, 200});
        SetLine(image, 67, {0, 9, 11});
        SetLine(image, 78, {255, 255, 255});
        const FiveToneSettings s = DecodeFiveToneImage(image, kNames);
        QCOMPARE(s.standards[0], (FiveToneStandardRow{"100", "A", "E"}));
        QCOMPARE(s.standards[1], (FiveToneStandardRow{"200", "0", "F"}));
        QCOMPARE(s.standards[2], (FiveToneStandardRow{"20", " ", " "}));
        QCOMPARE(s.standards[3], (FiveToneStandardRow{"0", "9", "B"}));
        QCOMPARE(s.standards[14], (FiveToneStandardRow{"2550", " ", " "}));
    }

    void decodeCodeTables() {
        FiveToneReadImage image = ReadImage();
        SetLine(image, 80, {1, 2, 3, 4, 5, 1, 2, 3, 255, 255, 255, 255, 1, 2, 3, 0});
        SetLine(image, 81,
                {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 15});
        SetLine(image, 94, {10, 11, 12, 13, 14, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 14});
        SetLine(image, 96, {0, 1, 2, 3, 4});
        SetLine(image, 110, {255, 255, 255, 255, 255});
        SetLine(image, 111, {40, 20, 150, 255});
        SetLine(image, 112, {1, 2, 3, 4, 5, 3, 4, 5, 6, 7, 5, 6, 7, 8, 9, 11});
        SetLine(image, 126, {255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255});
        SetLine(image, 128, {0, 1, 2, 3, 4, 1, 2, 0, 3, 0, 0x0F, 0x1F, 12, 1});
        SetLine(image, 142, {255, 255, 255, 255, 255, 9, 255, 8, 0, 0, 0, 0, 0, 0});
        SetLine(image, 143, {200, 7, 1, 100});
        // Lines not set here decode from zeros, which is why some frames come back as "00000".
        const FiveToneSettings s = DecodeFiveToneImage(image, kNames);

        QCOMPARE(s.encode[0], (FiveToneEncodeRow{{"12345", "123  ", "  123"}, "01234", "CCIR1"}));
        QCOMPARE(s.encode[1], (FiveToneEncodeRow{{"     ", "     ", "     "}, "00000", ""}));
        QCOMPARE(s.encode[14], (FiveToneEncodeRow{{"ABCDE", "00000", " 0000"}, "     ", "MODAT"}));
        // 150 and 255 are both past the last timing position, 100, so both clamp to it.
        QCOMPARE(s.encodeTimings, (std::array<int, 4>{40, 20, 100, 100}));
        // Function names come from kNames by code, not from the names that were encoded.
        QCOMPARE(s.decode[0], (FiveToneDecodeRow{
                                  "EURO",
                                  {"12345", "34567", "56789"},
                                  {"1.Primary Caller ID", "2.Secondary Caller ID", "0.Open Speak"},
                                  "01234"}));
        QCOMPARE(
            s.decode[14],
            (FiveToneDecodeRow{"", {"     ", "00000", "00000"}, {"", "", "8.Revive"}, "     "}));
        QCOMPARE(s.DecodeActions[0], (DecodeActionValues{3, 0, 0x0F, 0x1F, 12, 1}));
        QCOMPARE(s.DecodeActions[14], (DecodeActionValues{0, 0, 0, 0, 0, 0}));
        // Positions beyond a list select its last item; any nonzero flag byte is set.
        QCOMPARE(s.resetTime, 79);
        QCOMPARE(s.replyDelay, 20);
        QVERIFY(s.replyAfterAll);
        QVERIFY(s.replyWhenIdle);
    }

    void listPositionsAndFlags_data() {
        QTest::addColumn<std::vector<int>>("line");
        QTest::addColumn<int>("reset");
        QTest::addColumn<bool>("afterAll");
        QTest::addColumn<bool>("whenIdle");
        QTest::addColumn<int>("delay");
        const auto row = [](std::vector<int> line, int reset, bool afterAll, bool whenIdle,
                            int delay) {
            QTest::addRow("%d %d %d %d", line[0], line[1], line[2], line[3])
                << line << reset << afterAll << whenIdle << delay;
        };
        // Reset positions above 79 and delays above 20 select the last item. Any nonzero flag byte
        // counts as set, so 2 and 255 are true.
        row({0, 0, 0, 0}, 0, false, false, 0);
        row({59, 1, 2, 5}, 59, true, true, 5);
        row({79, 0, 255, 20}, 79, false, true, 20);
        row({80, 2, 0, 21}, 79, true, false, 20);
        row({255, 0, 0, 255}, 79, false, false, 20);
    }
    void listPositionsAndFlags() {
        QFETCH(std::vector<int>, line);
        QFETCH(int, reset);
        QFETCH(bool, afterAll);
        QFETCH(bool, whenIdle);
        QFETCH(int, delay);
        FiveToneReadImage image = ReadImage();
        for (size_t i = 0; i < line.size(); ++i)
            image[size_t((143 - 64) * 16) + i] = std::uint8_t(line[i]);
        const FiveToneSettings s = DecodeFiveToneImage(image, kNames);
        QCOMPARE(s.resetTime, reset);
        QCOMPARE(s.replyAfterAll, afterAll);
        QCOMPARE(s.replyWhenIdle, whenIdle);
        QCOMPARE(s.replyDelay, delay);
    }

    // What a read shows is written back as the radio's values, except what the window cannot
    // show: digits beyond F, unknown standards and functions become 255, codes move to the front.
    void readThenWriteBack() {
        FiveToneReadImage image = ReadImage();
        // 16 shows as a space, and 255 shows as blank too, so both are written back as 255.
        SetLine(image, 64, {7, 16, 255});
        SetLine(image, 80, {1, 2, 3, 255, 255, 255, 255, 1, 2, 3, 20, 0, 0, 0, 0, 15});
        SetLine(image, 128, {1, 2, 3, 4, 5, 9, 3, 8, 0x0F, 0x1F, 0, 0, 0, 0});
        SetLine(image, 143, {7, 0, 9, 3});
        const FiveToneImage written = EncodeFiveToneImage(DecodeFiveToneImage(image, kNames));
        QCOMPARE(LineOf(written, 64),
                 (std::vector<int>{7, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        // " 0000" is trimmed before it is padded again.
        QCOMPARE(LineOf(written, 80),
                 (std::vector<int>{1, 2, 3, 255, 255, 1, 2, 3, 255, 255, 0, 0, 0, 0, 255, 255}));
        // Function code 9 has no name, so it is written back as 255.
        QCOMPARE(LineOf(written, 128),
                 (std::vector<int>{1, 2, 3, 4, 5, 255, 3, 8, 0x0F, 0x1F, 0, 0, 0, 0, 0, 0}));
        // When-idle byte 9 decodes as true and is written back as 2.
        QCOMPARE(LineOf(written, 143),
                 (std::vector<int>{7, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // ---------------------------------------------------------------------------------------
    // Decode action check boxes

    void actionBoxesToValues_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QByteArray>("ticked");  // d l c a and 1 to 5 for the positions
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("positions");
        QTest::newRow("nothing") << 0 << QByteArray("") << 0 << 0;
        QTest::newRow("DISP") << 0 << QByteArray("d") << 1 << 0;
        QTest::newRow("LED") << 1 << QByteArray("l") << 2 << 0;
        QTest::newRow("CTRL") << 2 << QByteArray("c") << 4 << 0;
        QTest::newRow("ALERT") << 1 << QByteArray("a") << 8 << 0;
        QTest::newRow("every flag") << 2 << QByteArray("dlca") << 15 << 0;
        QTest::newRow("position 1") << 0 << QByteArray("1") << 0 << 1;
        QTest::newRow("position 3") << 1 << QByteArray("3") << 0 << 4;
        QTest::newRow("position 5") << 2 << QByteArray("5") << 0 << 16;
        QTest::newRow("every box") << 1 << QByteArray("dlca12345") << 15 << 31;
        QTest::newRow("mixed") << 2 << QByteArray("la24") << 10 << 10;
    }

    // Each box has its own bit, and only the frame it belongs to carries it.
    void actionBoxesToValues() {
        QFETCH(int, frame);
        QFETCH(QByteArray, ticked);
        QFETCH(int, flags);
        QFETCH(int, positions);
        DecodeActionBoxes boxes;
        // Only this frame's boxes are ticked; the other frames keep their defaults.
        FrameActionBoxes& boxesOfFrame = boxes[size_t(frame)];
        for (char c : ticked) {
            if (c == 'd') boxesOfFrame.disp = true;
            if (c == 'l') boxesOfFrame.led = true;
            if (c == 'c') boxesOfFrame.ctrl = true;
            if (c == 'a') boxesOfFrame.alert = true;
            if (c >= '1' && c <= '5') boxesOfFrame.positions[size_t(c - '1')] = true;
        }
        // Frame f owns byte 2f for flags (DISP 1, LED 2, CTRL 4, ALERT 8) and byte 2f+1 for
        // positions (position n is bit n-1). "mixed" gives 2+8 = 10 in both bytes.
        DecodeActionValues expected{};
        expected[size_t(2 * frame)] = std::uint8_t(flags);
        expected[size_t(2 * frame + 1)] = std::uint8_t(positions);
        QCOMPARE(PackDecodeActions(boxes), expected);
        // Unpacking the packed values must give back exactly the boxes that were ticked.
        QCOMPARE(UnpackDecodeActions(expected), boxes);
    }

    // Any stored values show as boxes that store the values back without the bits no box
    // shows.
    void actionValuesRoundTrip() {
        // A fixed seed keeps the 2000 random value sets the same on every run.
        std::mt19937 random(5);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 2000; ++i) {
            DecodeActionValues values;
            for (std::uint8_t& value : values)
                value = std::uint8_t(byte(random));
            DecodeActionValues shown = values;
            for (size_t f = 0; f < kCodeFrames; ++f) {
                // Only the low four flag bits and the low five position bits have boxes, so the
                // expected values drop the rest.
                shown[2 * f] &= 0x0F;
                shown[2 * f + 1] &= 0x1F;
            }
            QCOMPARE(PackDecodeActions(UnpackDecodeActions(values)), shown);
        }
    }

    void decodeColumns_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("frame");  // the frame whose code the column holds; -1 for none
        QTest::newRow("code number") << 0 << false << -1;
        QTest::newRow("standard") << 1 << true << -1;
        QTest::newRow("frame 1") << 2 << false << 0;
        QTest::newRow("function 1") << 3 << true << -1;
        QTest::newRow("frame 2") << 4 << false << 1;
        QTest::newRow("function 2") << 5 << true << -1;
        QTest::newRow("frame 3") << 6 << false << 2;
        QTest::newRow("function 3") << 7 << true << -1;
        QTest::newRow("reply") << 8 << false << -1;
    }
    void decodeColumns() {
        QFETCH(int, col);
        QFETCH(bool, list);
        QFETCH(int, frame);
        QCOMPARE(IsDecodeListColumn(col), list);
        for (int f = 0; f < kCodeFrames; ++f)
            QCOMPARE(DecodeFrameColumn(f) == col, f == frame);
        QCOMPARE(col == kDecodeReply, col == kDecodeLastColumn);
    }

    void items() {
        const auto timings = ToneTimingItems();
        QCOMPARE(timings.size(), size_t(kToneTimingItems));
        QCOMPARE(timings.front(), "0");
        // Timing items step by 10, so position 40 reads "400".
        QCOMPARE(timings[40], "400");
        QCOMPARE(timings.back(), "1000");
        const auto reset = ResetTimeItems();
        QCOMPARE(reset.size(), size_t(kResetTimeItems));
        QCOMPARE(reset.front(), "100");
        // Reset items step by 100 from "100", so position 59 reads "6000" and the last reads
        // "8000".
        QCOMPARE(reset[59], "6000");
        QCOMPARE(reset.back(), "8000");
        const auto delay = ReplyDelayItems();
        QCOMPARE(delay.size(), size_t(kReplyDelayItems));
        QCOMPARE(delay.front(), "500");
        // Delay items step by 100 from "500", so position 5 reads "1000".
        QCOMPARE(delay[5], "1000");
        QCOMPARE(delay.back(), "2500");
        const auto periods = PeriodItems();
        QCOMPARE(periods.size(), size_t(19));
        QCOMPARE(periods.front(), "20");
        QCOMPARE(periods.back(), "200");
        const auto digits = ToneDigitItems();
        QCOMPARE(digits.size(), size_t(16));
        QCOMPARE(digits[0], "0");
        QCOMPARE(digits[9], "9");
        QCOMPARE(digits[10], "A");
        QCOMPARE(digits[15], "F");
    }
};

ORVEX_TEST_APPLESS_MAIN(FiveToneImageTest)
#include "tst_fivetone_image.moc"
