/*
 * Converts between the raw two-tone memory image and the editable settings text. The image is
 * split into lines of kTwoToneLineSize bytes: one line per encode code holding two frequency
 * words, a durations line, one line per decode code with three bytes for each slot, tone-set lines
 * holding frequency and period words, and a reset-time line. DecodeTwoToneImage and
 * EncodeTwoToneImage walk these lines in the same order through paired cell helpers, so a blank
 * cell becomes a zero or unset byte and shows blank again. Tone-set lines are copied raw, and
 * StoreToneSet and ShowToneSet edit and display them.
 */
#include "core/twotone/TwoToneImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/codec/NumberText.h"

namespace orvex {

namespace {

// Marks an unset pair, response or alert byte, which shows as a blank cell.
constexpr std::uint8_t kUnset = 0xFF;

constexpr std::size_t kDurationsLine = 15;
constexpr std::size_t kFirstDecodeLine = 16;
constexpr std::size_t kFirstToneSetLine = 32;
constexpr std::size_t kResetTimeLine = 47;
constexpr std::size_t kFirstFrequency = 0;   // within an encode line
constexpr std::size_t kSecondFrequency = 8;  //
constexpr std::size_t kSlotBytes = 3;
constexpr std::size_t kPeriodOffset = 8;  // a tone's period word follows its frequency by 8

constexpr std::array<std::string_view, kTwoTonePairs> kPairNames = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C"};

std::size_t LineStart(std::size_t line) {
    return line * kTwoToneLineSize;
}

template <typename Bytes>
void PutWord(Bytes& bytes, std::size_t at, std::uint16_t word) {
    // Little-endian: 1063 (0x0427) is stored as 27 04.
    bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

template <typename Bytes>
unsigned WordAt(const Bytes& bytes, std::size_t at) {
    return bytes[at] | (static_cast<unsigned>(bytes[at + 1]) << 8);
}

std::uint16_t SaturatedWord(double value) {
    // Any comparison with NaN is false, so NaN lands here as 0; below, 70000 saturates to 0xFFFF
    // and fractions are truncated.
    if (!(value >= 0)) return 0;  // also NaN
    if (!(value <= 0xFFFF)) return 0xFFFF;
    return static_cast<std::uint16_t>(value);
}

std::uint8_t SaturatedByte(double value) {
    if (!(value >= 0)) return 0;
    if (!(value <= 0xFF)) return 0xFF;
    return static_cast<std::uint8_t>(value);
}

std::uint8_t PositionByte(int position) {
    // List positions outside one byte are clamped: 300 becomes 255, and -1 becomes 0.
    return static_cast<std::uint8_t>(std::clamp(position, 0, 0xFF));
}

std::string FrequencyCell(unsigned hertz) {
    // Words outside the tone range, such as 0 or 0xFFFF, show as a blank cell.
    if (hertz < kLowestToneHz || hertz > kHighestToneHz) return {};
    return ToneText(static_cast<int>(hertz));
}

std::uint16_t FrequencyOfCell(std::string_view text) {
    text = Trim(text);
    // A blank cell is stored as 0, which FrequencyCell shows as blank again.
    return text.empty() ? 0 : TwoToneFrequencyWord(LeadingNumber(text));
}

std::string PairCell(std::uint8_t stored) {
    return stored < kTwoTonePairs ? std::string(kPairNames[stored]) : std::string();
}

std::uint8_t PairOfCell(std::string_view text) {
    text = Trim(text);
    const auto* found = std::find(kPairNames.begin(), kPairNames.end(), text);
    // Unknown text is stored as 0xFF, and "B-C" is stored as 4.
    return found == kPairNames.end() ? kUnset
                                     : static_cast<std::uint8_t>(found - kPairNames.begin());
}

std::string ResponseCell(std::uint8_t stored, const ReplyNames& replies) {
    if (stored == kUnset) return {};
    // 0xFF shows blank, and any other index beyond the reply names falls back to the first name.
    return replies[stored < kTwoToneReplies ? stored : 0];
}

std::uint8_t ResponseOfCell(std::string_view text) {
    text = Trim(text);
    // Only the first character is parsed, so a text beginning with "2" stores 2 whatever follows
    // it.
    return text.empty() ? kUnset : SaturatedByte(LeadingNumber(text.substr(0, 1)));
}

std::string AlertCell(std::uint8_t stored) {
    // Zero shows as "0"; values above kTwoToneAlerts, including 0xFF, show blank.
    return stored <= kTwoToneAlerts ? std::to_string(stored) : std::string();
}

std::uint8_t AlertOfCell(std::string_view text) {
    text = Trim(text);
    return text.empty() ? kUnset : SaturatedByte(LeadingNumber(text));
}

}  // namespace

std::uint16_t TwoToneFrequencyWord(double hertz) {
    // Rounds half up before saturating: 1062.5 gives 1063.
    return SaturatedWord(std::floor(hertz + 0.5));
}

std::uint16_t TwoTonePeriodWord(double hertz, double scale) {
    // With hertz 2000 and scale 0.0005, 1/2000 * 1000 / 0.0005 = 1000; hertz 0 gives infinity,
    // which saturates to 0xFFFF.
    return SaturatedWord(std::floor(1 / hertz * 1000 / scale + 0.5));
}

std::string ToneText(int hertz) {
    return std::to_string(hertz) + ".0";
}

TwoToneSettings DecodeTwoToneImage(const TwoToneImage& image, const ReplyNames& replies) {
    TwoToneSettings settings;
    for (std::size_t c = 0; c < kTwoToneCodes; ++c) {
        const std::size_t line = LineStart(c);
        settings.encode[c].first = FrequencyCell(WordAt(image, line + kFirstFrequency));
        settings.encode[c].second = FrequencyCell(WordAt(image, line + kSecondFrequency));
    }

    const std::size_t durations = LineStart(kDurationsLine);
    // Clamped, so a byte beyond the list, such as an unset 0xFF, selects the last timing item.
    settings.firstTone = std::min<int>(image[durations], kToneTimingItems - 1);
    settings.secondTone = std::min<int>(image[durations + 1], kToneTimingItems - 1);
    settings.gap = std::min<int>(image[durations + 2], kToneTimingItems - 1);

    for (std::size_t c = 0; c < kTwoToneCodes; ++c) {
        for (std::size_t s = 0; s < kTwoToneSlots; ++s) {
            const std::size_t at = LineStart(kFirstDecodeLine + c) + s * kSlotBytes;
            DecodeSlotCells& slot = settings.decode[c][s];
            slot.pair = PairCell(image[at]);
            slot.response = ResponseCell(image[at + 1], replies);
            slot.alert = AlertCell(image[at + 2]);
        }
    }

    for (std::size_t k = 0; k < kToneSetLines; ++k) {
        const auto line =
            image.begin() + static_cast<std::ptrdiff_t>(LineStart(kFirstToneSetLine + k));
        // Tone-set lines are kept as raw bytes, and ShowToneSet reads them for display.
        std::copy(line, line + kTwoToneLineSize, settings.toneSets[k].begin());
    }
    settings.resetTime = std::min<int>(image[LineStart(kResetTimeLine)], kResetTimeItems - 1);
    return settings;
}

TwoToneImage EncodeTwoToneImage(const TwoToneSettings& settings) {
    // Zero-filled, so any byte that no step below writes stays 0.
    TwoToneImage image{};
    for (std::size_t c = 0; c < kTwoToneCodes; ++c) {
        const std::size_t line = LineStart(c);
        PutWord(image, line + kFirstFrequency, FrequencyOfCell(settings.encode[c].first));
        PutWord(image, line + kSecondFrequency, FrequencyOfCell(settings.encode[c].second));
    }

    const std::size_t durations = LineStart(kDurationsLine);
    image[durations] = PositionByte(settings.firstTone);
    image[durations + 1] = PositionByte(settings.secondTone);
    image[durations + 2] = PositionByte(settings.gap);

    for (std::size_t c = 0; c < kTwoToneCodes; ++c) {
        for (std::size_t s = 0; s < kTwoToneSlots; ++s) {
            const std::size_t at = LineStart(kFirstDecodeLine + c) + s * kSlotBytes;
            const DecodeSlotCells& slot = settings.decode[c][s];
            image[at] = PairOfCell(slot.pair);
            image[at + 1] = ResponseOfCell(slot.response);
            image[at + 2] = AlertOfCell(slot.alert);
        }
    }

    for (std::size_t k = 0; k < kTwoToneCodes; ++k) {
        const ToneSetLine& line = settings.toneSets[k];
        std::copy(line.begin(), line.end(),
                  image.begin() + static_cast<std::ptrdiff_t>(LineStart(kFirstToneSetLine + k)));
    }
    image[LineStart(kResetTimeLine)] = PositionByte(settings.resetTime);
    return image;
}

void StoreToneSet(ToneSets& toneSets, int k, const ToneBoxes& boxes, double scale) {
    // An index out of range changes nothing.
    if (k < 0 || k >= kTwoToneCodes) return;
    ToneSetLine& line = toneSets[static_cast<std::size_t>(k)];
    for (std::size_t tone = 0; tone < kToneSetTones; ++tone) {
        const std::string_view text = Trim(boxes[tone]);
        // A blank box leaves that tone's existing bytes as they are.
        if (text.empty()) continue;
        const double hertz = LeadingNumber(text);
        // Tone t has its frequency word at bytes 2t and 2t+1 and its period word 8 bytes later, so
        // tone 1 uses bytes 2-3 and 10-11.
        PutWord(line, 2 * tone, TwoToneFrequencyWord(hertz));
        PutWord(line, 2 * tone + kPeriodOffset, TwoTonePeriodWord(hertz, scale));
    }
}

ToneBoxes ShowToneSet(const ToneSets& toneSets, int k) {
    ToneBoxes boxes;
    if (k < 0 || k >= kToneSetLines) return boxes;
    const ToneSetLine& line = toneSets[static_cast<std::size_t>(k)];
    for (std::size_t tone = 0; tone < kToneSetTones; ++tone) {
        const unsigned hertz = WordAt(line, 2 * tone);
        // A zero word shows as an empty box; there is no range check here, unlike in
        // FrequencyCell, so 0xFFFF shows as "65535.0".
        if (hertz != 0) boxes[tone] = ToneText(static_cast<int>(hertz));
    }
    return boxes;
}

const std::array<std::string_view, kTwoTonePairs>& TwoTonePairNames() {
    // The table is static, so the returned reference stays valid for the whole program.
    return kPairNames;
}

}  // namespace orvex
