#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/options/OptionImage.h"

namespace orvex {

struct OptionListInfo {
    std::string_view control;  // the drop-down list's objectName, such as "Combo_Tot"
    int setting;               // its entry in OptionOffsets
    int defaultPosition;
};

const OptionListInfo& OptionListOf(OptionList list);
int OptionListSize(OptionList list);

// The items of a list by position, in the interface language (0 English, any other value
// Chinese). Numbers are plain decimal text.
std::vector<std::string> OptionListItems(OptionList list, int languageFlag);

std::string_view OptionFlagControl(OptionFlag flag);  // "Check_Ptt_menu", ...
std::uint8_t OptionFlagBit(OptionFlag flag);          // its value in byte 42: 1, 2, 8 or 64

std::string_view OptionLimitControl(OptionLimit limit);  // "Text_pvfo_d0", ...

}  // namespace orvex
