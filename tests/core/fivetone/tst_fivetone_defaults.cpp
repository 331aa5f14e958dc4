/*
 * Tests SetFiveToneDefaults on settings whose every value is first set to a marker, so any value
 * the function leaves alone shows up unchanged. The rows show that it sets the encode timings,
 * reset time, reply delay and standard rows. It fills the encode and decode rows and the frame-1
 * action flags only for the first and last codes, leaves the two reply switches as they were, and
 * takes the decode function names from the list it is given.
 */
#include <QtTest>

#include "core/fivetone/FiveToneDefaults.h"
#include "support/TestMain.h"

using namespace orvex;

namespace {

// Nine names, indexed 0 to 8; the defaults use entries 1, 2 and 0 as decode functions, and the
// strings are compared exactly, trailing blank included.
const FunctionNames kEnglish = {"0.Open Speak",
                                "1.Primary Caller ID",
                                "2.Secondary Caller ID",
                                "3.Monitor",
                                "4.Inspection ",
                                "5.Emergency",
                                "6.Stun",
                                "7.Kill",
                                "8.Revive"};
const FunctionNames kChinese = {"0.开启讲话", "1.主呼叫ID", "2.次呼叫ID", "3.监听", "4.巡查",
                                "5.紧急",     "6.遥晕",     "7.遥毙",     "8.复活"};

// Settings in which every value differs from its default, so that a value left alone shows.
FiveToneSettings Marked() {
    // Action values 0x70 to 0x75 differ from the 3 and 12 that the defaults write to frame 1, so
    // an overwritten flag shows, and an untouched one keeps its marker.
    FiveToneSettings settings;
    for (auto& row : settings.standards)
        row = {"MARK", "M", "M"};
    for (auto& row : settings.encode)
        row = {{"MARK1", "MARK2", "MARK3"}, "MARKT", "MARKS"};
    for (auto& row : settings.decode)
        row = {"MARKS", {"MARK1", "MARK2", "MARK3"}, {"F1", "F2", "F3"}, "MARKR"};
    settings.encodeTimings = {1, 2, 3, 4};
    for (auto& values : settings.DecodeActions)
        values = {0x70, 0x71, 0x72, 0x73, 0x74, 0x75};
    settings.resetTime = 1;
    settings.replyAfterAll = true;
    settings.replyWhenIdle = true;
    settings.replyDelay = 1;
    return settings;
}

}  // namespace

class FiveToneDefaultsTest : public QObject {
    Q_OBJECT

  private slots:
    void listsAndStandards() {
        FiveToneSettings settings = Marked();
        SetFiveToneDefaults(settings, kEnglish);
        QCOMPARE(settings.encodeTimings, (std::array<int, 4>{40, 20, 20, 0}));
        QCOMPARE(settings.resetTime, 59);
        QCOMPARE(settings.replyDelay, 5);
        QCOMPARE(settings.standards[0], (FiveToneStandardRow{"100", "A", "E"}));  // CCIR1
        QCOMPARE(settings.standards[3], (FiveToneStandardRow{"70", "A", "E"}));   // ZVEI1
        QCOMPARE(settings.standards[10], (FiveToneStandardRow{"30", "A", "E"}));  // EIA
        QCOMPARE(settings.standards[14], (FiveToneStandardRow{"40", "A", "E"}));  // MODAT
        // The default shown standard must name CCIR1.
        QCOMPARE(kFiveToneStandardNames[size_t(kDefaultShownStandard)], "CCIR1");
    }

    void codesOneAndFifteenOnly() {
        FiveToneSettings settings = Marked();
        const FiveToneSettings before = settings;
        SetFiveToneDefaults(settings, kEnglish);
        const FiveToneEncodeRow firstEncode{{"12345", "34567", "56789"}, "01234", "CCIR1"};
        const FiveToneEncodeRow lastEncode{{"23456", "45678", "67890"}, "12345", "MODAT"};
        const std::array<std::string, 3> functions = {"1.Primary Caller ID",
                                                      "2.Secondary Caller ID", "0.Open Speak"};
        const FiveToneDecodeRow firstDecode{
            "CCIR1", {"12345", "34567", "56789"}, functions, "01234"};
        const FiveToneDecodeRow lastDecode{
            "MODAT", {"23456", "45678", "67890"}, functions, "12345"};
        // Index 0 is code 1 and index kFiveToneCodes-1 is code 15; only these two get default
        // rows, and every other row must equal the marked copy.
        for (size_t c = 0; c < kFiveToneCodes; ++c) {
            const bool first = c == 0;
            const bool last = c == kFiveToneCodes - 1;
            QCOMPARE(settings.encode[c], first  ? firstEncode
                                         : last ? lastEncode
                                                : before.encode[c]);
            QCOMPARE(settings.decode[c], first  ? firstDecode
                                         : last ? lastDecode
                                                : before.decode[c]);
        }
    }

    // Only the flags of frame 1 of codes 1 and 15 are set; every other value stays.
    void actionFlagsOfFrameOne() {
        FiveToneSettings settings = Marked();
        const FiveToneSettings before = settings;
        SetFiveToneDefaults(settings, kEnglish);
        for (size_t c = 0; c < kFiveToneCodes; ++c) {
            DecodeActionValues expected = before.DecodeActions[c];
            // Code 1 gets Disp|Led and code 15 gets Ctrl|Alert in element 0; the other five
            // elements keep their markers 0x71 to 0x75.
            if (c == 0) expected[0] = kActionDisp | kActionLed;
            if (c == kFiveToneCodes - 1) expected[0] = kActionCtrl | kActionAlert;
            QCOMPARE(settings.DecodeActions[c], expected);
        }
        // Pins the combined flags as numbers: Disp|Led is 3 and Ctrl|Alert is 12.
        QCOMPARE(settings.DecodeActions[0][0], std::uint8_t(3));
        QCOMPARE(settings.DecodeActions[14][0], std::uint8_t(12));
    }

    void replySwitchesStay() {
        FiveToneSettings settings = Marked();
        SetFiveToneDefaults(settings, kEnglish);
        // Marked switches stay on and fresh ones stay off, so the defaults leave both reply
        // switches as they find them.
        QVERIFY(settings.replyAfterAll);
        QVERIFY(settings.replyWhenIdle);
        FiveToneSettings cleared;
        SetFiveToneDefaults(cleared, kEnglish);
        QVERIFY(!cleared.replyAfterAll);
        QVERIFY(!cleared.replyWhenIdle);
    }

    void functionNamesOfTheLanguageGiven() {
        FiveToneSettings settings;
        SetFiveToneDefaults(settings, kChinese);
        const std::array<std::string, 3> functions = {"1.主呼叫ID", "2.次呼叫ID", "0.开启讲话"};
        // The Chinese list yields Chinese function names for codes 1 and 15, in the same 1, 2, 0
        // order as in English.
        QCOMPARE(settings.decode[0].functions, functions);
        QCOMPARE(settings.decode[14].functions, functions);
    }
};

ORVEX_TEST_APPLESS_MAIN(FiveToneDefaultsTest)
#include "tst_fivetone_defaults.moc"
