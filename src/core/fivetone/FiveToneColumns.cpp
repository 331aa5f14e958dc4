/*
 * Column arithmetic for the five-tone decode grid, and the item lists of the standards grid.
 */
#include "core/fivetone/FiveToneColumns.h"

#include <cstdint>

#include "core/codec/ListItems.h"
#include "core/fivetone/FiveToneStandards.h"

namespace orvex {

// Frames sit at columns 2, 4 and 6, so their functions fall at 3, 5 and 7, just before the reply
// column at 8.
int DecodeFrameColumn(int frame) {
    return 2 + 2 * frame;
}

bool IsDecodeListColumn(int col) {
    return col == kDecodeStandard || col == DecodeFrameColumn(0) + 1 ||
           col == DecodeFrameColumn(1) + 1 || col == DecodeFrameColumn(2) + 1;
}

std::vector<std::string> PeriodItems() {
    return NumberItems(20, 10, 19);
}

// One item per tone digit code, in code order.
std::vector<std::string> ToneDigitItems() {
    std::vector<std::string> items;
    for (std::uint8_t code = 0; code < kFiveToneDigits; ++code)
        items.emplace_back(1, CodeToDigit(code));
    return items;
}

}  // namespace orvex
