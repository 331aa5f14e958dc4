#include "core/channels/ChannelCellCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "core/channels/FrequencyEntry.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace {

constexpr int kLastDecodedNibble = 15;
constexpr int kFirstToneColumn = 3;

bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// A whole number from `first` to 15 written plainly ("7", not "07" or "7.0").
bool IsDecodedNumber(std::string_view text, int first) {
    for (int n = first; n <= kLastDecodedNibble; ++n)
        if (text == std::to_string(n)) return true;
    return false;
}

// The drop-down items of every column, built once: a paste checks many cells.
const std::vector<std::string>& ItemsOf(std::size_t col) {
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
    for (const std::string& item : ItemsOf(col))
        if (SameWord(item, text)) return item;
    if (col == kCellTxTone && text.empty()) return std::string();
    if (col == kCellScrambler && IsDecodedNumber(text, 5)) return std::string(text);
    if (col == kCellCodeGroup && (text.empty() || IsDecodedNumber(text, 9)))
        return std::string(text);
    return std::nullopt;
}

void GiveDefaults(ChannelRow& row) {
    for (std::size_t i = 0; i < kNewChannelDefaults.size(); ++i)
        row[kFirstToneColumn + i] = kNewChannelDefaults[i];
}

CellRefusal FrequencyRefusal(std::string_view text) {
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
    return texts::kNoSuchColumn;
}

std::optional<CellRefusal> PutChannelCell(ChannelRow& row, int col, std::string_view text,
                                          double bandLow, double bandHigh) {
    if (col < 1 || col >= static_cast<int>(kChannelRowCells)) return CellRefusal::NoSuchColumn;
    const auto index = static_cast<std::size_t>(col);
    text = Trim(text);
    const bool emptyChannel = Trim(row[kCellRxFrequency]).empty();

    if (index == kCellRxFrequency) {
        if (text.empty()) {
            for (std::size_t c = kCellRxFrequency; c < kChannelRowCells; ++c)
                row[c].clear();
            return std::nullopt;
        }
        const auto accepted = AcceptFrequency(text, bandLow, bandHigh);
        if (!accepted) return FrequencyRefusal(text);
        if (emptyChannel) GiveDefaults(row);
        row[kCellRxFrequency] = *accepted;
        if (Trim(row[kCellTxFrequency]).empty()) row[kCellTxFrequency] = *accepted;
        return std::nullopt;
    }

    if (emptyChannel) {
        if (text.empty()) return std::nullopt;
        return CellRefusal::NoReceiveFrequency;
    }
    if (index == kCellTxFrequency) {
        if (text.empty()) {
            row[kCellTxFrequency].clear();
            row[kCellTxTone].clear();
            return std::nullopt;
        }
        const auto accepted = AcceptFrequency(text, bandLow, bandHigh);
        if (!accepted) return FrequencyRefusal(text);
        row[kCellTxFrequency] = *accepted;
        return std::nullopt;
    }
    if (index == kCellTxTone && Trim(row[kCellTxFrequency]).empty()) {
        if (text.empty()) return std::nullopt;
        return CellRefusal::NoTransmitFrequency;
    }
    const auto choice = ChoiceText(index, text);
    if (!choice) return CellRefusal::NotAChoice;
    row[index] = *choice;
    return std::nullopt;
}

}  // namespace orvex
