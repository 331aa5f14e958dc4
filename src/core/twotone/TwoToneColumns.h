#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/twotone/TwoToneImage.h"

namespace orvex {

// The columns of MSF_Encode: 0 the code number, then the first and the second frequency.
inline constexpr int kFirstFrequencyColumn = 1;
inline constexpr int kSecondFrequencyColumn = 2;

// The last column of MSF_Decode.
inline constexpr int kLastSlotColumn = 3 * kTwoToneSlots;
// The column of a slot's cell: pair (part 0), response (1) or alert (2) of slot s (0-3).
int SlotColumn(std::size_t slot, int part);

// The columns of MSF_Decode: 0 the code number, then pair, response and alert of slot s at
// 3s - 2, 3s - 1 and 3s.
enum class DecodeColumn { Code, Pair, Response, Alert, None };
DecodeColumn DecodeColumnKind(int col);
// The pair column of the slot `col` belongs to (1, 4, 7 or 10); 0 for column 0 or beyond.
int DecodePairColumn(int col);

// What the list laid over a decode cell offers, and the item it starts on.
struct DecodeCellList {
    std::vector<std::string> items;
    int preselected = -1;
};
// Pair columns: the pair names, "A-B" first; response columns: the reply names, starting on
// "2."; alert columns: "1" to "16", starting on "1". Nothing for column 0.
DecodeCellList DecodeCellItems(int col, const ReplyNames& replies);

// What a typed frequency does to the cell or box it was typed into.
enum class ToneEntryResult {
    Accepted,    // 300 <= Val(text) <= 3000: `text` is the new text
    OutOfRange,  // anything else that is not blank: the range message
    Blank,       // an empty or blank text
};
struct ToneEntry {
    ToneEntryResult result = ToneEntryResult::Blank;
    std::string text;
    bool operator==(const ToneEntry&) const = default;
};
// An encode cell rounds half up (1062.5 -> "1063.0"), a tone box to the even neighbour
// (1062.5 -> "1062.0", 1063.5 -> "1064.0"). The range is checked before rounding, so 299.6
// and 3000.4 are refused.
ToneEntry AcceptEncodeCellTone(std::string_view typed);
ToneEntry AcceptToneBoxTone(std::string_view typed);

}  // namespace orvex
