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

// How a text reaches a channel cell: typed into a cell editor and committed as the cell is
// left (Typed) or with Enter, pasted from the clipboard, or imported from a file.
enum class CellSource { Typed, Enter, Pasted, Imported };

// What became of a text given for a channel cell.
struct CellEntry {
    enum class Outcome {
        Stored,   // the row took the text (and its consequences)
        Refused,  // the row is unchanged
        Warned    // the text was not usable; the row took a fallback instead
    };
    Outcome outcome = Outcome::Stored;
    CellRefusal reason = CellRefusal::NoSuchColumn;  // why (Refused, Warned)
    Bilingual message{};                             // what the user is told (Refused, Warned)
};

// The one set of channel cell rules. Puts `text` into cell `col` (1 to 11) of `row`:
// * a receive frequency in band is padded to five decimals, gives a new channel the
//   defaults and an empty transmit frequency its value; an empty receive frequency empties
//   the channel;
// * a transmit frequency needs a receive frequency; an empty one also empties the transmit
//   tone;
// * the other columns take their drop-down's items.
// Pasted and imported texts are checked strictly and refused when they do not fit: the
// other columns take only their items (compared without blanks and case, stored as the item
// reads) and the texts a read from the radio can leave in a cell (scrambler 5 to 15, code
// group 9 to 15 or none, a transmit tone left empty), and need a receive frequency (a
// transmit tone also a transmit frequency). A typed frequency that is no frequency in band
// is replaced with a warning: a receive frequency by the band's lowest with the new
// channel's defaults, a transmit frequency by the band's lowest with the transmit tone OFF;
// a typed choice is stored as it reads. Enter, unlike leaving the cell, gives a new channel
// an empty transmit tone and copies a replaced receive frequency into an empty transmit
// frequency. `bandHigh` is one MHz above the band's top.
CellEntry EnterChannelCell(ChannelRow& row, int col, std::string_view text, CellSource source,
                           double bandLow, double bandHigh);

// The refusal in words, for reports.
Bilingual CellRefusalReason(CellRefusal refusal);

// EnterChannelCell for a pasted or imported text: the refusal, or nothing when it was taken.
std::optional<CellRefusal> PutChannelCell(ChannelRow& row, int col, std::string_view text,
                                          double bandLow, double bandHigh);

}  // namespace orvex
