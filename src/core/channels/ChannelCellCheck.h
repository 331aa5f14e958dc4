#pragma once

#include <optional>
#include <string_view>

#include "core/channels/ChannelRecord.h"
#include "core/shell/Bilingual.h"

namespace orvex {

// Why a text given for a channel cell (pasted, imported or set for several rows) was not
// taken.
enum class CellRefusal {
    NotAFrequency,        // a frequency cell holding something that is no number
    OutOfBand,            // a frequency outside the radio's band
    NotAChoice,           // not one of the texts the column's drop-down offers
    NoReceiveFrequency,   // the channel is empty, so its other cells take nothing
    NoTransmitFrequency,  // a transmit tone for a channel without transmit frequency
    BeyondLastChannel,    // the cell lies below the grid's last channel
    NoSuchColumn          // the cell lies to the right of the last column
};

// Puts `text` into cell `col` (1 to 11) of `row` with the checks and consequences of typing
// it or choosing it from the drop-down: a receive frequency in band is padded to five
// decimals, gives a new channel the defaults and an empty transmit frequency its value; an
// empty receive frequency empties the channel; an empty transmit frequency also empties the
// transmit tone; the other columns take their drop-down's items (compared without blanks and
// case, stored as the item reads). Besides the items, the texts a read from the radio can
// leave in a cell are taken too, so that what the grid shows can be put back: scrambler 5 to
// 15, code group 9 to 15 or none, and a transmit tone left empty.
// `bandHigh` is one MHz above the band's top. The row changes only when the text is taken.
// The refusal in words, for reports.
Bilingual CellRefusalReason(CellRefusal refusal);

std::optional<CellRefusal> PutChannelCell(ChannelRow& row, int col, std::string_view text,
                                          double bandLow, double bandHigh);

}  // namespace orvex
