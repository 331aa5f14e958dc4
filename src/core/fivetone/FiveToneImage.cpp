/*
 * Converts between FiveToneSettings and the five-tone area, laid out in lines of
 * kFiveToneLineBytes bytes. The area holds digit frequency and period planes built from the
 * standard tables, then the standards, encode codes, timings, decode codes, reply codes and reply
 * settings. EncodeFiveToneImage builds a full write image from settings, FiveToneWriteImage builds
 * one from a read by putting the planes in front of it, and DecodeFiveToneImage takes settings
 * back from a read. Write images are reached through Line and reads through ReadLine, both taking
 * the same line numbers.
 */
#include "core/fivetone/FiveToneImage.h"

#include <algorithm>
#include <cmath>

#include "core/codec/NumberText.h"

namespace orvex {

namespace {

// First lines of the parts of the area.
constexpr int kFreqLowLine = 0;
// The four planes begin 16 lines apart. Standard-table row s puts each digit's low byte on line s
// of one plane and its high byte on line s of the next.
constexpr int kFreqHighLine = 16;
constexpr int kPeriodLowLine = 32;
constexpr int kPeriodHighLine = 48;
constexpr int kStandardLine = 64;      // + s
constexpr int kEncodeFramesLine = 79;  // + c, c = 1 to 15
constexpr int kTranspondLine = 95;     // + c
constexpr int kTimingLine = 111;
constexpr int kDecodeFramesLine = 111;  // + c
constexpr int kReplyLine = 127;         // + c
constexpr int kReplySettingsLine = 143;

// In a frames line the standard index follows the three frames. In a reply line the function codes
// start at byte 5, and each frame's flag and position bytes pair up from byte 8.
constexpr size_t kStandardByte = 15;
constexpr size_t kFunctionByte = 5;
constexpr size_t kActionByte = 8;
constexpr std::uint8_t kActionFlagBits = 0x0F;
constexpr std::uint8_t kPositionBits = 0x1F;
constexpr std::uint8_t kReplyAfterAllSet = 1;
// The radio takes "reply when idle" as 2, not 1.
constexpr std::uint8_t kReplyWhenIdleSet = 2;

// No range check is made, so line must lie inside the write image.
std::uint8_t* Line(FiveToneImage& image, int line) {
    return image.data() + line * kFiveToneLineBytes;
}

// A line of a read, which starts at line 64.
const std::uint8_t* ReadLine(const FiveToneReadImage& image, int line) {
    return image.data() + (line - kFiveToneFirstReadLine) * kFiveToneLineBytes;
}

// Every digit byte of the field is set, with kNoCode past the text's end.
void PutCode(std::uint8_t* at, std::string_view text) {
    const CodeDigits digits = CodeTextToDigits(text);
    std::copy(digits.begin(), digits.end(), at);
}

std::string CodeAt(const std::uint8_t* at) {
    CodeDigits digits{};
    std::copy_n(at, digits.size(), digits.begin());
    return DigitsToCodeText(digits);
}

// Clamps a list position into a byte: -1 is written as 0, and 300 as 255.
std::uint8_t Position(int position) {
    return static_cast<std::uint8_t>(std::clamp(position, 0, 255));
}

// A byte at or past items selects the last item; for example, 0xFF with 60 items gives 59.
int Limited(std::uint8_t position, int items) {
    return std::min<int>(position, items - 1);
}

// Int(Val(text) / 10): the period in units of 10 ms.
std::uint8_t PeriodByte(std::string_view text) {
    // Example: "455" gives 45.5, floored to 45, which decodes back as "450". A negative value
    // gives 0, and anything above 2559 is held at 255.
    const double tens = std::floor(LeadingNumber(text) / 10);
    return static_cast<std::uint8_t>(std::clamp(tens, 0.0, 255.0));
}

// A tone cell is used whole after trimming, so " A " is coded as "A".
std::string_view Digit(std::string_view text) {
    return Trim(text);
}

}  // namespace

// Item n is 500 + 100 n ms, so the default item 5 is "1000".
std::vector<std::string> ReplyDelayItems() {
    return NumberItems(500, 100, kReplyDelayItems);
}

// A code outside the current name list gives an empty cell.
std::string FunctionCodeToName(std::uint8_t code, const FunctionNames& names) {
    return code < names.size() ? names[code] : std::string();
}

// Only the first character counts: "3..." gives code 3, while a blank cell or one starting with a
// non-digit gives kNoCode.
std::uint8_t FunctionNameToCode(std::string_view cell) {
    cell = Trim(cell);
    if (cell.empty() || cell.front() < '0' || cell.front() > '9') return kNoCode;
    return static_cast<std::uint8_t>(cell.front() - '0');
}

// Each frame takes two bytes, flags at 2f and positions at 2f + 1, and position box p sets bit p.
// Example: frame 1 with DISP and positions 0 and 2 gives kActionDisp at byte 2 and 0x05 at byte 3.
DecodeActionValues PackDecodeActions(const DecodeActionBoxes& boxes) {
    DecodeActionValues values{};
    for (size_t f = 0; f < boxes.size(); ++f) {
        const FrameActionBoxes& frame = boxes[f];
        std::uint8_t flags = 0;
        if (frame.disp) flags |= kActionDisp;
        if (frame.led) flags |= kActionLed;
        if (frame.ctrl) flags |= kActionCtrl;
        if (frame.alert) flags |= kActionAlert;
        std::uint8_t positions = 0;
        for (size_t p = 0; p < frame.positions.size(); ++p)
            if (frame.positions[p]) positions |= std::uint8_t(1u << p);
        values[2 * f] = flags;
        values[2 * f + 1] = positions;
    }
    return values;
}

// Reverses PackDecodeActions; flag bits outside the four actions and position bits past the boxes
// are dropped.
DecodeActionBoxes UnpackDecodeActions(const DecodeActionValues& values) {
    DecodeActionBoxes boxes;
    for (size_t f = 0; f < boxes.size(); ++f) {
        const std::uint8_t flags = values[2 * f];
        const std::uint8_t positions = values[2 * f + 1];
        FrameActionBoxes& frame = boxes[f];
        frame.disp = flags & kActionDisp;
        frame.led = flags & kActionLed;
        frame.ctrl = flags & kActionCtrl;
        frame.alert = flags & kActionAlert;
        for (size_t p = 0; p < frame.positions.size(); ++p)
            frame.positions[p] = positions & (1u << p);
    }
    return boxes;
}

// Trims the text, then codes one character per position. Characters past the field are ignored and
// positions past the text are kNoCode, so "12" gives the codes of 1 and 2, then kNoCode.
CodeDigits CodeTextToDigits(std::string_view text) {
    text = Trim(text);
    CodeDigits digits;
    for (size_t i = 0; i < digits.size(); ++i)
        digits[i] = i < text.size() ? DigitToCode(text.substr(i, 1)) : kNoCode;
    return digits;
}

// The text always has one character per digit byte; empty positions are not stripped here.
std::string DigitsToCodeText(const CodeDigits& digits) {
    std::string text;
    for (std::uint8_t code : digits)
        text.push_back(CodeToDigit(code));
    return text;
}

namespace {

// The planes depend only on Std_Freq_Word and Std_Period_Count, so every write image starts with
// the same lines. Each 16-bit value is split across a low and a high plane.
void PutFrequencyPlanes(FiveToneImage& image) {
    for (int s = 0; s < kFiveToneTableRows; ++s)
        for (int d = 0; d < kFiveToneDigits; ++d) {
            const std::uint16_t word = Std_Freq_Word[size_t(s)][size_t(d)];
            const std::uint16_t period = Std_Period_Count[size_t(s)][size_t(d)];
            Line(image, kFreqLowLine + s)[d] = static_cast<std::uint8_t>(word & 0xFF);
            Line(image, kFreqHighLine + s)[d] = static_cast<std::uint8_t>(word >> 8);
            Line(image, kPeriodLowLine + s)[d] = static_cast<std::uint8_t>(period & 0xFF);
            Line(image, kPeriodHighLine + s)[d] = static_cast<std::uint8_t>(period >> 8);
        }
}

}  // namespace

// Settings are not consulted: the read bytes are copied unchanged back to their own lines after
// the planes.
FiveToneImage FiveToneWriteImage(const FiveToneReadImage& area) {
    FiveToneImage image{};
    PutFrequencyPlanes(image);
    std::copy(area.begin(), area.end(),
              image.begin() + kFiveToneFirstReadLine * kFiveToneLineBytes);
    return image;
}

// The image is value-initialised, so any byte that no field sets stays 0.
FiveToneImage EncodeFiveToneImage(const FiveToneSettings& settings) {
    FiveToneImage image{};
    PutFrequencyPlanes(image);

    for (int s = 0; s < kFiveToneStandards; ++s) {
        const FiveToneStandardRow& row = settings.standards[size_t(s)];
        std::uint8_t* line = Line(image, kStandardLine + s);
        line[0] = PeriodByte(row.period);
        line[1] = DigitToCode(Digit(row.groupTone));
        line[2] = DigitToCode(Digit(row.repeatTone));
    }

    for (int c = 1; c <= kFiveToneCodes; ++c) {
        const FiveToneEncodeRow& row = settings.encode[size_t(c - 1)];
        std::uint8_t* frames = Line(image, kEncodeFramesLine + c);
        for (int f = 0; f < kCodeFrames; ++f)
            PutCode(frames + f * kCodeDigits, row.frames[size_t(f)]);
        frames[kStandardByte] = StdNameToIndex(row.standard);
        PutCode(Line(image, kTranspondLine + c), row.transpond);
    }

    std::uint8_t* timings = Line(image, kTimingLine);
    for (size_t i = 0; i < settings.encodeTimings.size(); ++i)
        timings[i] = Position(settings.encodeTimings[i]);

    for (int c = 1; c <= kFiveToneCodes; ++c) {
        const FiveToneDecodeRow& row = settings.decode[size_t(c - 1)];
        std::uint8_t* frames = Line(image, kDecodeFramesLine + c);
        for (int f = 0; f < kCodeFrames; ++f)
            PutCode(frames + f * kCodeDigits, row.frames[size_t(f)]);
        frames[kStandardByte] = StdNameToIndex(row.standard);

        std::uint8_t* reply = Line(image, kReplyLine + c);
        PutCode(reply, row.reply);
        for (size_t f = 0; f < kCodeFrames; ++f)
            reply[kFunctionByte + f] = FunctionNameToCode(row.functions[f]);
        // Only bits 0-3 of a frame's flags and bits 0-4 of its positions have a meaning.
        const DecodeActionValues& actions = settings.DecodeActions[size_t(c - 1)];
        for (size_t f = 0; f < kCodeFrames; ++f) {
            // Each frame's flag and position bytes are masked here, though DecodeFiveToneImage
            // keeps them whole.
            reply[kActionByte + 2 * f] = actions[2 * f] & kActionFlagBits;
            reply[kActionByte + 2 * f + 1] = actions[2 * f + 1] & kPositionBits;
        }
    }

    std::uint8_t* replySettings = Line(image, kReplySettingsLine);
    // The reset time and reply delay are stored as list positions clamped into a byte.
    replySettings[0] = Position(settings.resetTime);
    replySettings[1] = settings.replyAfterAll ? kReplyAfterAllSet : 0;
    replySettings[2] = settings.replyWhenIdle ? kReplyWhenIdleSet : 0;
    replySettings[3] = Position(settings.replyDelay);
    return image;
}

// Every field comes from the read, and names translate function codes into the current language. A
// period byte is multiplied back, so 40 reads as "400".
FiveToneSettings DecodeFiveToneImage(const FiveToneReadImage& image, const FunctionNames& names) {
    FiveToneSettings settings;
    for (int s = 0; s < kFiveToneStandards; ++s) {
        const std::uint8_t* line = ReadLine(image, kStandardLine + s);
        settings.standards[size_t(s)] = {std::to_string(line[0] * 10),
                                         std::string(1, CodeToDigit(line[1])),
                                         std::string(1, CodeToDigit(line[2]))};
    }

    for (int c = 1; c <= kFiveToneCodes; ++c) {
        FiveToneEncodeRow& row = settings.encode[size_t(c - 1)];
        const std::uint8_t* frames = ReadLine(image, kEncodeFramesLine + c);
        for (int f = 0; f < kCodeFrames; ++f)
            row.frames[size_t(f)] = CodeAt(frames + f * kCodeDigits);
        row.standard = std::string(StdIndexToName(frames[kStandardByte]));
        row.transpond = CodeAt(ReadLine(image, kTranspondLine + c));
    }

    const std::uint8_t* timings = ReadLine(image, kTimingLine);
    // A timing byte at or past kToneTimingItems selects the last item.
    for (size_t i = 0; i < settings.encodeTimings.size(); ++i)
        settings.encodeTimings[i] = Limited(timings[i], kToneTimingItems);

    for (int c = 1; c <= kFiveToneCodes; ++c) {
        FiveToneDecodeRow& row = settings.decode[size_t(c - 1)];
        const std::uint8_t* frames = ReadLine(image, kDecodeFramesLine + c);
        for (int f = 0; f < kCodeFrames; ++f)
            row.frames[size_t(f)] = CodeAt(frames + f * kCodeDigits);
        row.standard = std::string(StdIndexToName(frames[kStandardByte]));

        const std::uint8_t* reply = ReadLine(image, kReplyLine + c);
        row.reply = CodeAt(reply);
        for (size_t f = 0; f < kCodeFrames; ++f)
            row.functions[f] = FunctionCodeToName(reply[kFunctionByte + f], names);
        DecodeActionValues& actions = settings.DecodeActions[size_t(c - 1)];
        // The action bytes are copied raw; EncodeFiveToneImage masks them again on write.
        std::copy_n(reply + kActionByte, actions.size(), actions.begin());
    }

    const std::uint8_t* replySettings = ReadLine(image, kReplySettingsLine);
    settings.resetTime = Limited(replySettings[0], kResetTimeItems);
    // Any nonzero byte turns a switch on, so the idle switch's stored 2 reads as set.
    settings.replyAfterAll = replySettings[1] != 0;
    settings.replyWhenIdle = replySettings[2] != 0;
    settings.replyDelay = Limited(replySettings[3], kReplyDelayItems);
    return settings;
}

}  // namespace orvex
