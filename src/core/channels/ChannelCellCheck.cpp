/*
 * Applies a text to one cell of a channel row and reports whether it was stored, refused, or
 * replaced by a fallback with a warning. EnterChannelCell checks the column. Pasted and imported
 * text, trimmed, goes through PutCheckedText, which refuses anything that does not fit and then
 * leaves the row unchanged. Typed frequencies go to TypeReceiveFrequency or TypeTransmitFrequency,
 * which store the band's lowest frequency instead of refusing. The receive frequency cell governs
 * the row: emptying it clears the channel, and filling an empty one gives the defaults.
 */
#include "core/channels/ChannelCellCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "core/channels/ChannelTexts.h"
#include "core/channels/FrequencyEntry.h"
#include "core/codec/Frequency.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace {

constexpr int kLastDecodedNibble = 15;

bool SameWord(std::string_view a, std::string_view b) {
    // The four-iterator form also requires equal lengths, so a prefix of an item does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// A whole number from `first` to 15 written plainly ("7", not "07" or "7.0").
bool IsDecodedNumber(std::string_view text, int first) {
    // The text is compared with each number as std::to_string spells it, so "07", "+7" and "7.0"
    // do not match.
    for (int n = first; n <= kLastDecodedNibble; ++n)
        if (text == std::to_string(n)) return true;
    return false;
}

// The drop-down items of every column, built once: a paste checks many cells.
const std::vector<std::string>& ItemsOf(std::size_t col) {
    // The lambda runs on the first call only; later calls reuse the built lists.
    static const auto items = [] {
        std::array<std::vector<std::string>, kChannelRowCells> columns;
        for (std::size_t c = 0; c < kChannelRowCells; ++c)
            columns[c] = ChannelColumnItems(static_cast<int>(c));
        return columns;
    }();
    return items[col];
}

// The stored form of a drop-down column's text, or nothing when the column does not take it.
std::optional<std::string> ChoiceText(std::size_t col, std::string_view text) {
    // The stored text is the item as the list spells it, not as it was given.
    for (const std::string& item : ItemsOf(col))
        if (SameWord(item, text)) return item;
    // An empty transmit tone is allowed even when the drop-down offers no empty item.
    if (col == kCellTxTone && text.empty()) return std::string();
    if (col == kCellScrambler && IsDecodedNumber(text, 5)) return std::string(text);
    if (col == kCellCodeGroup && (text.empty() || IsDecodedNumber(text, 9)))
        return std::string(text);
    return std::nullopt;
}

// The defaults are written in order into consecutive cells starting at kCellRxTone.
void GiveDefaults(ChannelRow& row) {
    for (std::size_t i = 0; i < kNewChannelDefaults.size(); ++i)
        row[kCellRxTone + i] = kNewChannelDefaults[i];
}

void EmptyChannel(ChannelRow& row) {
    // Only cells from kCellRxFrequency onward are cleared; any cell before it keeps its text.
    for (std::size_t c = kCellRxFrequency; c < kChannelRowCells; ++c)
        row[c].clear();
}

bool IsEmpty(std::string_view cell) {
    return Trim(cell).empty();
}

CellRefusal FrequencyRefusal(std::string_view text) {
    // Text that parses as a decimal but was not accepted counts as out of band; anything else is
    // not a frequency.
    return ParseDecimal(text) ? CellRefusal::OutOfBand : CellRefusal::NotAFrequency;
}

}  // namespace

Bilingual CellRefusalReason(CellRefusal refusal) {
    namespace texts = channel_editing_texts;
    switch (refusal) {
        case CellRefusal::NotAFrequency:
            return texts::kNotAFrequency;
        case CellRefusal::OutOfBand:
            return texts::kOutOfBand;
        case CellRefusal::NotAChoice:
            return texts::kNotAChoice;
        case CellRefusal::NoReceiveFrequency:
            return texts::kNoReceiveFrequency;
        case CellRefusal::NoTransmitFrequency:
            return texts::kNoTransmitFrequency;
        case CellRefusal::BeyondLastChannel:
            return texts::kBeyondLastChannel;
        case CellRefusal::NoSuchColumn:
            break;
    }
    // NoSuchColumn, and any value not listed above, give the no-such-column message.
    return texts::kNoSuchColumn;
}

namespace {

CellEntry Refused(CellRefusal reason, const Bilingual& message) {
    return {CellEntry::Outcome::Refused, reason, message};
}

CellEntry Warned(CellRefusal reason, const Bilingual& message) {
    return {CellEntry::Outcome::Warned, reason, message};
}

CellEntry RefusedCheck(CellRefusal reason) {
    return Refused(reason, CellRefusalReason(reason));
}

CellEntry TypeReceiveFrequency(ChannelRow& row, std::string_view text, bool byEnter, double bandLow,
                               double bandHigh) {
    // An empty receive frequency empties the whole channel and counts as stored.
    if (text.empty()) {
        EmptyChannel(row);
        return {};
    }
    // Whether the channel was new is read before the receive frequency is written.
    const bool newChannel = IsEmpty(row[kCellRxFrequency]);
    const auto accepted = AcceptFrequency(text, bandLow, bandHigh);
    CellEntry entry;
    if (accepted) {
        if (newChannel) GiveDefaults(row);
        row[kCellRxFrequency] = *accepted;
        // Enter on a new channel clears the transmit tone that GiveDefaults has just set.
        if (byEnter && newChannel) row[kCellTxTone].clear();
    } else {
        // A refused typed frequency is not rejected: the row takes the band's lowest frequency and
        // the defaults, even if the channel already existed.
        entry = Warned(FrequencyRefusal(text), channel_texts::kRxOutOfRange);
        row[kCellRxFrequency] = CanonicalMHz(bandLow);
        GiveDefaults(row);
        if (byEnter) row[kCellTxTone].clear();
    }
    // Leaving the cell after a refused text does not fill an empty transmit frequency; Enter does.
    if ((accepted || byEnter) && IsEmpty(row[kCellTxFrequency]))
        row[kCellTxFrequency] = row[kCellRxFrequency];
    return entry;
}

CellEntry TypeTransmitFrequency(ChannelRow& row, std::string_view text, double bandLow,
                                double bandHigh) {
    // Only a non-empty text is refused here, so clearing the transmit frequency of an empty
    // channel still succeeds below.
    if (IsEmpty(row[kCellRxFrequency]) && !text.empty())
        return Refused(CellRefusal::NoReceiveFrequency, channel_texts::kRxFirst);
    if (text.empty()) {
        row[kCellTxFrequency].clear();
        row[kCellTxTone].clear();
        return {};
    }
    if (const auto accepted = AcceptFrequency(text, bandLow, bandHigh)) {
        row[kCellTxFrequency] = *accepted;
        return {};
    }
    row[kCellTxFrequency] = CanonicalMHz(bandLow);
    // The fallback transmit frequency comes with its tone turned OFF.
    row[kCellTxTone] = "OFF";
    return Warned(FrequencyRefusal(text), channel_texts::kTxOutOfRange);
}

CellEntry PutCheckedText(ChannelRow& row, std::size_t index, std::string_view text, double bandLow,
                         double bandHigh) {
    // Emptiness is judged before any cell of the row changes.
    const bool emptyChannel = IsEmpty(row[kCellRxFrequency]);
    if (index == kCellRxFrequency) {
        if (text.empty()) {
            EmptyChannel(row);
            return {};
        }
        const auto accepted = AcceptFrequency(text, bandLow, bandHigh);
        // A refused receive frequency returns before any write, so the row keeps its old values.
        if (!accepted) return RefusedCheck(FrequencyRefusal(text));
        if (emptyChannel) GiveDefaults(row);
        row[kCellRxFrequency] = *accepted;
        if (IsEmpty(row[kCellTxFrequency])) row[kCellTxFrequency] = *accepted;
        return {};
    }

    // On an empty channel an empty text is taken without change; any other text is refused.
    if (emptyChannel) {
        if (text.empty()) return {};
        return RefusedCheck(CellRefusal::NoReceiveFrequency);
    }
    if (index == kCellTxFrequency) {
        if (text.empty()) {
            row[kCellTxFrequency].clear();
            row[kCellTxTone].clear();
            return {};
        }
        const auto accepted = AcceptFrequency(text, bandLow, bandHigh);
        if (!accepted) return RefusedCheck(FrequencyRefusal(text));
        row[kCellTxFrequency] = *accepted;
        return {};
    }
    // A transmit tone needs a transmit frequency, but an empty tone is still accepted.
    if (index == kCellTxTone && IsEmpty(row[kCellTxFrequency])) {
        if (text.empty()) return {};
        return RefusedCheck(CellRefusal::NoTransmitFrequency);
    }
    const auto choice = ChoiceText(index, text);
    if (!choice) return RefusedCheck(CellRefusal::NotAChoice);
    row[index] = *choice;
    return {};
}

}  // namespace

CellEntry EnterChannelCell(ChannelRow& row, int col, std::string_view text, CellSource source,
                           double bandLow, double bandHigh) {
    // Column 0 is refused as well as columns past the last.
    if (col < 1 || col > kLastChannelColumn) return RefusedCheck(CellRefusal::NoSuchColumn);
    const auto index = static_cast<std::size_t>(col);
    if (source == CellSource::Pasted || source == CellSource::Imported)
        return PutCheckedText(row, index, Trim(text), bandLow, bandHigh);
    // Typed: the frequencies as they read without blanks, a choice as the list gave it.
    if (index == kCellRxFrequency)
        return TypeReceiveFrequency(row, Trim(text), source == CellSource::Enter, bandLow,
                                    bandHigh);
    if (index == kCellTxFrequency) return TypeTransmitFrequency(row, Trim(text), bandLow, bandHigh);
    // A typed choice is stored untrimmed and unchecked, exactly as the editor gave it.
    row[index] = std::string(text);
    return {};
}

std::optional<CellRefusal> PutChannelCell(ChannelRow& row, int col, std::string_view text,
                                          double bandLow, double bandHigh) {
    const CellEntry entry = EnterChannelCell(row, col, text, CellSource::Pasted, bandLow, bandHigh);
    // A Warned outcome does not occur for pasted text, so only refusals are reported.
    if (entry.outcome == CellEntry::Outcome::Refused) return entry.reason;
    return std::nullopt;
}

}  // namespace orvex
