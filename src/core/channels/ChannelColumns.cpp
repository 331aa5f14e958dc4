/*
 * Supplies the fixed choices of each channel grid column and cuts column headings out of one
 * bar-separated header text, picked by language.
 */
#include "core/channels/ChannelColumns.h"

#include "core/channels/ChannelTexts.h"

#include "core/codec/NumberText.h"
#include "core/codec/ToneTable.h"

namespace orvex {

std::vector<std::string> ChannelColumnItems(int column) {
    switch (column) {
        case 3:
        case 4: {
            std::vector<std::string> tones;
            // Both tone columns share one list: the tone table's entries with their padding
            // trimmed.
            for (const auto& entry : ToneTableEntries())
                tones.emplace_back(Trim(entry));
            return tones;
        }
        case 5:
            return {"HIGH", "LOW"};
        case 6:
            return {"W", "N"};
        case 7:
            return {"OFF", "BOT", "EOT", "BOTH"};
        case 8:
        case 9:
            return {"OFF", "ON"};
        case 10:
            return {"OFF", "1", "2", "3", "4"};
        case 11:
            return {"1", "2", "3", "4", "5", "6", "7", "8"};
        default:
            return {};
    }
}

std::string ChannelColumnName(int column, int languageFlag) {
    std::string_view header = channel_texts::kHeader.pick(languageFlag);
    // Skips `column` bar-separated fields. Running out of bars empties the header, so a column
    // past the last heading gives an empty name.
    for (int c = 0; c < column && !header.empty(); ++c) {
        const std::size_t bar = header.find('|');
        header = bar == std::string_view::npos ? std::string_view() : header.substr(bar + 1);
    }
    header = header.substr(0, header.find('|'));
    // A leading caret is the centring mark; e.g. the field "^Name " becomes "Name".
    if (header.starts_with('^')) header.remove_prefix(1);
    return std::string(Trim(header));
}

}  // namespace orvex
