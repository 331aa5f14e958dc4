/*
 * Turns typed tone frequencies into cell text, and maps the columns of the decode table to slots
 * and to the lists offered over their cells.
 */
#include "core/twotone/TwoToneColumns.h"

#include <cmath>

#include "core/codec/ListItems.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace {

// Nearest whole number, halves to the even neighbour, whatever the rounding mode.
double RoundHalfEven(double value) {
    // Exactly half is settled by testing whether the floor is even: 2.5 gives 2, and 3.5 gives 4.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

template <typename Round>
ToneEntry AcceptTone(std::string_view typed, Round round) {
    const double value = LeadingNumber(typed);
    // The range is tested on the unrounded value; only a text that fails this test is then sorted
    // into blank or out of range.
    if (value >= kLowestToneHz && value <= kHighestToneHz)
        return {ToneEntryResult::Accepted, ToneText(static_cast<int>(round(value)))};
    if (Trim(typed).empty()) return {ToneEntryResult::Blank, {}};
    return {ToneEntryResult::OutOfRange, {}};
}

}  // namespace

ToneEntry AcceptEncodeCellTone(std::string_view typed) {
    return AcceptTone(typed, [](double value) { return std::floor(value + 0.5); });
}

ToneEntry AcceptToneBoxTone(std::string_view typed) {
    return AcceptTone(typed, RoundHalfEven);
}

int SlotColumn(std::size_t slot, int part) {
    // Slot 2, part 1 (the response) gives column 8.
    return 3 * static_cast<int>(slot) + 1 + part;
}

DecodeColumn DecodeColumnKind(int col) {
    if (col == 0) return DecodeColumn::Code;
    if (col < 0 || col > 3 * kTwoToneSlots) return DecodeColumn::None;
    // The remainder picks the part: 1 is pair, 2 is response and 0 is alert, so column 9 is the
    // alert of the third slot.
    switch (col % 3) {
        case 1:
            return DecodeColumn::Pair;
        case 2:
            return DecodeColumn::Response;
        default:
            return DecodeColumn::Alert;
    }
}

int DecodePairColumn(int col) {
    if (col < 1 || col > 3 * kTwoToneSlots) return 0;
    // Steps back to the slot's first column: 8 gives 8 - 1 = 7, and 12 gives 12 - 2 = 10.
    return col - (col - 1) % 3;
}

DecodeCellList DecodeCellItems(int col, const ReplyNames& replies) {
    switch (DecodeColumnKind(col)) {
        case DecodeColumn::Pair: {
            const auto& pairs = TwoTonePairNames();
            return {std::vector<std::string>(pairs.begin(), pairs.end()), 0};
        }
        case DecodeColumn::Response:
            // Index 2 preselects the third reply name.
            return {std::vector<std::string>(replies.begin(), replies.end()), 2};
        case DecodeColumn::Alert:
            return {NumberItems(1, 1, kTwoToneAlerts), 0};
        default:
            return {};
    }
}

}  // namespace orvex
