#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/channels/ChannelDefaults.h"  // what a new row puts into these columns

namespace orvex {

inline constexpr int kChannelColumns = 12;  // the channel number and eleven fields
inline constexpr int kLastChannelColumn = kChannelColumns - 1;  // the code group
inline constexpr int kClearedRows = 16;  // Clear, write, save and load cover rows 1 to 16

// The drop-down items of a column (3 to 11); empty for the frequency columns.
std::vector<std::string> ChannelColumnItems(int column);

// The heading of a column (0 to 11) without its centring mark and outer blanks, in English
// when `languageFlag` is 0 and in Chinese otherwise.
std::string ChannelColumnName(int column, int languageFlag);

}  // namespace orvex
