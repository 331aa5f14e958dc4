/*
 * Encodes one FM preset row as a 16-byte record and decodes it back. The first kFmFrequencyDigits
 * bytes hold the frequency, one nibble per byte. The rest hold the station name as uppercase
 * printable ASCII, placed from a start byte chosen by its length, with 0xFF filling unused bytes.
 * Decoding treats all-zero or non-decimal digits as an empty row.
 */
#include "core/fm/FmPreset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/codec/Frequency.h"
#include "core/codec/NumberText.h"
#include "core/dtmf/TextCharacters.h"

namespace orvex {

namespace {

constexpr std::uint8_t kNoCharacter = 0xFF;
constexpr std::size_t kNameOffset = kFmFrequencyDigits;
constexpr std::uint8_t kUnwritableCharacter = '?';

// Example: a five-character name starts at byte 9; a six-character name starts at byte 8.
std::size_t NameStart(std::size_t length) {
    if (length >= 6) return 8;
    if (length == 5) return 9;
    if (length >= 3) return 10;
    return 11;
}

std::uint8_t NameByte(char32_t c) {
    // Anything outside printable ASCII is written as '?', and lowercase letters are stored as
    // uppercase.
    if (c < 0x20 || c > 0x7E) return kUnwritableCharacter;
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    return static_cast<std::uint8_t>(c);
}

bool IsShownInName(std::uint8_t code) {
    // Excludes space and the 0xFF filler, so decoding drops both unless the caller asks for blanks
    // to be kept.
    return code > 0x20 && code < 0x7F;
}

void PutFrequency(FmRecord& record, std::string_view text) {
    // The grid's text has its own width: nine characters from 100 MHz, eight below. Taking
    // the width from the frequency itself lets the channel codec's position rule read it.
    const FrequencyBytes packed = EncodeShownFrequency(text, LeadingNumber(text));
    // The packed bytes are written last to first, each as its high nibble and then its low nibble.
    // For example, a last packed byte of 0x89 gives record bytes 8 and 9.
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const std::uint8_t byte = packed[packed.size() - 1 - i];
        record[2 * i] = static_cast<std::uint8_t>(byte >> 4);
        record[2 * i + 1] = static_cast<std::uint8_t>(byte & 0x0F);
    }
}

void PutName(FmRecord& record, std::string_view text) {
    std::vector<char32_t> characters = TextCharacters(Trim(text));
    // Characters past kFmNameLength are dropped.
    if (characters.size() > kFmNameLength) characters.resize(kFmNameLength);
    std::size_t at = NameStart(characters.size());
    for (const char32_t c : characters)
        record[at++] = NameByte(c);
}

}  // namespace

FmRecord EncodeFmRow(const FmPresetRow& row) {
    FmRecord record{};
    std::fill(record.begin() + kNameOffset, record.end(), kNoCharacter);
    const std::string_view frequency = Trim(row.frequency);
    // With a blank frequency the name is never written, so the record keeps zero digits and an
    // all-0xFF name.
    if (frequency.empty()) return record;
    PutFrequency(record, frequency);
    PutName(record, row.name);
    return record;
}

FmPresetRow DecodeFmRecord(const FmRecord& record, FmNameBlanks blanks) {
    std::array<std::uint8_t, kFmFrequencyDigits> digits{};
    std::copy_n(record.begin(), digits.size(), digits.begin());
    const bool empty = std::all_of(digits.begin(), digits.end(), [](auto d) { return d == 0; });
    const bool decimal = std::all_of(digits.begin(), digits.end(), [](auto d) { return d <= 9; });
    // An all-zero frequency or any digit above 9 decodes as an empty row, and the name is not
    // read.
    if (empty || !decimal) return {};

    FmPresetRow row{.frequency = Cov_Freq_Digits(digits), .name = {}};
    for (std::size_t i = kNameOffset; i < record.size(); ++i) {
        const bool blank = record[i] == ' ' && blanks == FmNameBlanks::Kept;
        if (IsShownInName(record[i]) || blank) row.name += static_cast<char>(record[i]);
    }
    row.name = std::string(Trim(row.name));
    return row;
}

}  // namespace orvex
