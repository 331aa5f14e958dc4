/*
 * Holds the fixed tables behind the optional-features form. For each of the 23 lists it keeps the
 * control name, the entry in OptionOffsets, the default position and the items. It also keeps the
 * four check boxes with their bits in byte 42 and the four limit boxes' control names. A list's
 * items are its worded entries, each in Chinese and English, followed by a run of numbers built on
 * demand. The lookups index these tables by enumerator without further checks.
 */
#include "core/options/OptionLists.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/codec/NumberText.h"
#include "core/shell/Bilingual.h"

namespace orvex {

namespace {

// Word lists shared by several lists; an item's position in its list is the value
// EncodeOptionImage stores in the radio's byte.
constexpr std::array<Bilingual, 2> kOffOn = {{{"关闭", "OFF"}, {"开启", "ON"}}};
constexpr std::array<Bilingual, 1> kOff = {{{"关", "OFF"}}};
constexpr std::array<Bilingual, 5> kVoices = {{{"关", "OFF"},
                                               {"中文男声", "man's voice in Chinese"},
                                               {"英文男声", "man's voice in English"},
                                               {"中文女声", "woman's voice in Chinese"},
                                               {"英文女声", "woman's voice in English"}}};
constexpr std::array<Bilingual, 5> kSaveRatios = {
    {{"关", "OFF"}, {"1:1", "1:1"}, {"1:2", "1:2"}, {"1:3", "1:3"}, {"1:4", "1:4"}}};
constexpr std::array<Bilingual, 3> kScanResume = {{{"时间", "TO"}, {"载波", "CO"}, {"搜索", "SE"}}};
constexpr std::array<Bilingual, 7> kSideKeys = {{{"关", "OFF"},
                                                 {"扫描", "Scan"},
                                                 {"报警", "Alarm"},
                                                 {"发码关闭与开启", "PTT-ID Switch "},
                                                 {"扰频关闭与开启", "SCR  Switch "},
                                                 {"声控关闭与开启", "VOX  Switch "},
                                                 {"哑音关闭与开启", "CTCSS And DCS Switch "}}};
constexpr std::array<Bilingual, 2> kMonitor = {
    {{"按住监听", "monitor when always press"}, {"按动监听", "monitor when press one time"}}};

// Numbered items, after the worded ones: prefix + first, prefix + (first + step), ...
struct NumberRun {
    std::string_view prefix;
    int first = 0;
    int step = 0;
    // A count of 0 means the list has no numbered items.
    int count = 0;
};

struct ListDefinition {
    OptionListInfo info;
    std::span<const Bilingual> words;
    NumberRun numbers;

    // Combo_Vox has one worded item and ten numbers, so its size is 11 and positions 0 to 10 are
    // valid.
    [[nodiscard]] constexpr int size() const {
        return static_cast<int>(words.size()) + numbers.count;
    }
};

// In the order of OptionList. The setting is the entry of OptionOffsets that holds the
// list's byte.
constexpr std::array<ListDefinition, kOptionListCount> kLists = {{
    {{"Combo_Tdr", 0, 1}, kOffOn, {}},
    {{"Combo_Tdr_Beep", 1, 1}, kOffOn, {}},
    {{"Combo_Sql_le", 2, 5}, {}, {"", 0, 1, 10}},
    {{"Combo_Save", 3, 2}, kSaveRatios, {}},
    {{"Combo_Tot", 6, 7}, {}, {"", 15, 15, 40}},  // seconds
    {{"Combo_Vox", 7, 0}, kOff, {"", 1, 1, 10}},
    {{"Combo_Abr", 9, 3}, {}, {"", 0, 1, 6}},
    {{"Combo_Toa", 14, 10}, {}, {"", 0, 1, 11}},  // seconds
    {{"Combo_Beep", 15, 1}, kOffOn, {}},
    {{"Combo_Stdtmf", 19, 1}, kOffOn, {}},
    {{"Combo_Sc_rev", 20, 0}, kScanResume, {}},
    {{"Combo_Ptt_lt", 25, 10}, {}, {"", 0, 100, 31}},  // milliseconds
    {{"Combo_Scan_Voice", 26, 1}, kOffOn, {}},
    {{"Combo_Voice_Chann", 27, 1}, kVoices, {}},
    {{"Combo_Voice_Setup", 28, 3}, kVoices, {}},
    {{"Combo_PF1", 29, 1}, kSideKeys, {}},
    {{"Combo_PF2", 30, 2}, kSideKeys, {}},
    {{"Combo_Bcl", 31, 0}, kOffOn, {}},
    {{"Combo_AutoLk", 33, 0}, kOffOn, {}},
    {{"Combo_Moni", 34, 0}, kMonitor, {}},
    {{"Combo_Prich", 35, 0}, {}, {"CH ", 1, 1, 16}},   // byte 37
    {{"Combo_Emech", 36, 15}, {}, {"CH ", 1, 1, 16}},  // byte 38
    {{"Combo_Lock", 41, 0}, kOffOn, {}},               // byte 45
}};

// Checked at compile time, so the defaults that DefaultOptionSettings reads are always valid
// positions.
constexpr bool DefaultsLieInTheirLists() {
    for (const ListDefinition& list : kLists)
        if (list.info.defaultPosition < 0 || list.info.defaultPosition >= list.size()) return false;
    return true;
}
static_assert(DefaultsLieInTheirLists());

// The enumerator must be one of OptionList's 23 values; nothing checks the range.
const ListDefinition& Definition(OptionList list) {
    return kLists[static_cast<std::size_t>(list)];
}

struct FlagDefinition {
    std::string_view control;
    std::uint8_t bit;
};

// EncodeOptionImage adds the bits of the ticked boxes together into byte 42.
constexpr std::array<FlagDefinition, kOptionFlagCount> kFlags = {{
    {"Check_Ptt_menu", 1},         // PTT held at power-on opens the menu settings
    {"Check_Ptt_init", 2},         // PTT held at power-on allows a reset
    {"Check_Alarm_Sound", 8},      // the radio itself sounds the alarm
    {"Check_Alarm_Calderold", 64}  // alarm compatible with the Calder series
}};

constexpr std::array<std::string_view, kOptionLimitCount> kLimitControls = {
    "Text_pvfo_d0", "Text_pvfo_d1", "Text_pvfo_t0", "Text_pvfo_t1"};

}  // namespace

const OptionListInfo& OptionListOf(OptionList list) {
    return Definition(list).info;
}

int OptionListSize(OptionList list) {
    return Definition(list).size();
}

// Worded items come first, then the run. Combo_Tot gives "15", "30" up to "600" (40 items), so its
// default 7 is "120". Combo_Ptt_lt gives "0" to "3000" in steps of 100, so its default 10 is
// "1000".
std::vector<std::string> OptionListItems(OptionList list, int languageFlag) {
    const ListDefinition& definition = Definition(list);
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(definition.size()));
    for (const Bilingual& word : definition.words)
        items.push_back(word.str(languageFlag));
    const NumberRun& run = definition.numbers;
    for (int k = 0; k < run.count; ++k)
        items.push_back(std::string(run.prefix) + std::to_string(run.first + k * run.step));
    return items;
}

std::string_view OptionFlagControl(OptionFlag flag) {
    return kFlags[static_cast<std::size_t>(flag)].control;
}

std::uint8_t OptionFlagBit(OptionFlag flag) {
    return kFlags[static_cast<std::size_t>(flag)].bit;
}

// Limit boxes have only a control name; their bytes are placed by OptionImage.
std::string_view OptionLimitControl(OptionLimit limit) {
    return kLimitControls[static_cast<std::size_t>(limit)];
}

}  // namespace orvex
