#include "core/options/OptionImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/codec/NumberText.h"
#include "core/options/OptionLists.h"

namespace orvex {

namespace {

// Entries of OptionOffsets for the settings that are not lists: byte 42 holds the power-on
// and alarm flags, bytes 56 to 63 the four limits, two bytes each in OptionLimit order.
constexpr int kFlagsSetting = 38;
constexpr int kFirstLimitSetting = 49;

constexpr int kHighestLimitMhz = 999;

int LimitSetting(std::size_t limit) {
    return kFirstLimitSetting + 2 * static_cast<int>(limit);
}

// An entry of the table that lies outside the image is neither written nor read, rather
// than reaching beyond the 64 bytes.
bool InImage(int offset) {
    return offset >= 0 && offset < kOptionImageSize;
}

void Store(OptionImage& image, const OptionOffsetTable& offsets, int setting, int value) {
    const int offset = offsets[static_cast<std::size_t>(setting)];
    if (InImage(offset)) image[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
}

int Load(const OptionImage& image, const OptionOffsetTable& offsets, int setting) {
    const int offset = offsets[static_cast<std::size_t>(setting)];
    return InImage(offset) ? image[static_cast<std::size_t>(offset)] : 0;
}

// The whole MHz at the start of a limit box, fraction dropped. The two bytes hold three
// decimal digits, 0 to 999 MHz; a value outside is clamped first (1234 is written as 999,
// -5 as 0), so that every written limit is valid packed decimal instead of digits that spill
// into the ignored high bits.
int LimitMhz(const std::string& text) {
    const double value = std::trunc(LeadingNumber(Trim(text)));
    if (!(value > 0)) return 0;
    return value >= kHighestLimitMhz ? kHighestLimitMhz : static_cast<int>(value);
}

// A limit's two bytes: the hundreds nibble (the first byte's high bits are 0), then the tens
// and units nibbles.
struct LimitBytes {
    int hundreds = 0;
    int tensAndUnits = 0;
};

// The text a limit box shows for its stored nibbles, each nibble as its decimal value.
std::string LimitText(const LimitBytes& bytes) {
    return std::to_string(bytes.hundreds & 0x0F) + std::to_string(bytes.tensAndUnits >> 4) +
           std::to_string(bytes.tensAndUnits & 0x0F);
}

// The value of one nibble as LimitText writes it: "0" to "15", nothing else.
std::optional<int> NibbleText(std::string_view text) {
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] != '1')) return {};
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return {};
        value = 10 * value + (c - '0');
    }
    return value <= 15 ? std::optional<int>(value) : std::nullopt;
}

// The nibbles LimitText shows as `text`, shortest hundreds first (so "1105" is 0x01 0xA5).
std::optional<LimitBytes> ShownNibbles(std::string_view text) {
    for (std::size_t h = 1; h <= 2 && h < text.size(); ++h)
        for (std::size_t t = 1; t <= 2 && h + t < text.size(); ++t) {
            const auto hundreds = NibbleText(text.substr(0, h));
            const auto tens = NibbleText(text.substr(h, t));
            const auto units = NibbleText(text.substr(h + t));
            if (hundreds && tens && units) return LimitBytes{*hundreds, *tens << 4 | *units};
        }
    return std::nullopt;
}

// A limit box as it is stored: its whole MHz as three decimal digits. A text that a read shows
// for a nibble above 9 ("1105" for 0x01 0xA5), which the digits would not give back, keeps
// those nibbles, so that what the box shows is what the radio gets and a saved file shows.
LimitBytes EncodeLimit(const std::string& text) {
    const int mhz = LimitMhz(text);
    const LimitBytes digits{mhz / 100, (mhz / 10 % 10) << 4 | mhz % 10};
    if (LimitText(digits) == text) return digits;
    return ShownNibbles(text).value_or(digits);
}

}  // namespace

OptionImage EncodeOptionImage(const OptionSettings& settings, const OptionOffsetTable& offsets) {
    OptionImage image{};
    for (int i = 0; i < kOptionListCount; ++i) {
        const auto list = static_cast<OptionList>(i);
        const int last = OptionListSize(list) - 1;
        const int position = std::clamp(settings.lists[static_cast<std::size_t>(i)], 0, last);
        Store(image, offsets, OptionListOf(list).setting, position);
    }

    int flags = 0;
    for (int i = 0; i < kOptionFlagCount; ++i)
        if (settings.flags[static_cast<std::size_t>(i)])
            flags += OptionFlagBit(static_cast<OptionFlag>(i));
    Store(image, offsets, kFlagsSetting, flags);

    for (std::size_t limit = 0; limit < kOptionLimitCount; ++limit) {
        const LimitBytes bytes = EncodeLimit(settings.limits[limit]);
        Store(image, offsets, LimitSetting(limit), bytes.hundreds);
        Store(image, offsets, LimitSetting(limit) + 1, bytes.tensAndUnits);
    }
    return image;
}

OptionSettings DecodeOptionImage(const OptionImage& image, const OptionOffsetTable& offsets) {
    OptionSettings settings;
    for (int i = 0; i < kOptionListCount; ++i) {
        const auto list = static_cast<OptionList>(i);
        const int last = OptionListSize(list) - 1;
        settings.lists[static_cast<std::size_t>(i)] =
            std::min(Load(image, offsets, OptionListOf(list).setting), last);
    }

    const int flags = Load(image, offsets, kFlagsSetting);
    for (int i = 0; i < kOptionFlagCount; ++i)
        settings.flags[static_cast<std::size_t>(i)] =
            (flags & OptionFlagBit(static_cast<OptionFlag>(i))) != 0;

    // Each nibble is written as its decimal value, so a nibble above 9 shows as two digits.
    for (std::size_t limit = 0; limit < kOptionLimitCount; ++limit) {
        settings.limits[limit] = LimitText({Load(image, offsets, LimitSetting(limit)),
                                            Load(image, offsets, LimitSetting(limit) + 1)});
    }
    return settings;
}

}  // namespace orvex
