/*
 * Finds the channels whose frequencies the cell check would refuse, and words the question asked
 * before they are written. Both functions use AcceptFrequency with the same band bounds as cell
 * entry.
 */
#include "core/channels/ChannelBandCheck.h"

#include "core/channels/ChannelTexts.h"
#include "core/channels/FrequencyEntry.h"
#include "core/codec/MessageText.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace {

bool RefusedFrequency(std::string_view text, double bandLow, double bandHigh) {
    text = Trim(text);
    // An empty text is never refused, so a channel with no transmit frequency passes on that cell.
    return !text.empty() && !AcceptFrequency(text, bandLow, bandHigh);
}

}  // namespace

std::vector<int> ChannelsOutsideBand(std::span<const ChannelRow> rows, double bandLow,
                                     double bandHigh) {
    std::vector<int> channels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChannelRow& row = rows[i];
        if (Trim(row[kCellRxFrequency]).empty()) continue;  // an empty channel
        if (RefusedFrequency(row[kCellRxFrequency], bandLow, bandHigh) ||
            RefusedFrequency(row[kCellTxFrequency], bandLow, bandHigh))
            channels.push_back(static_cast<int>(i) + 1);
    }
    return channels;
}

std::string OutsideBandQuestion(const std::vector<int>& channels, double bandLow, double bandHigh,
                                int languageFlag) {
    std::string numbers;
    for (int channel : channels) {
        // The separator goes between numbers, not before the first; for example, channels 3, 7 and
        // 9 give "3", the separator, "7", the separator, "9".
        if (!numbers.empty()) numbers += channel_texts::kChannelListSeparator.pick(languageFlag);
        numbers += std::to_string(channel);
    }
    const Bilingual& pattern =
        channels.size() == 1 ? channel_texts::kOutsideBandOne : channel_texts::kOutsideBandMany;
    return FillPlaceholders(pattern.pick(languageFlag),
                            {std::to_string(channels.size()), PlainDecimal(bandLow),
                             PlainDecimal(bandHigh - 1), numbers});
}

}  // namespace orvex
