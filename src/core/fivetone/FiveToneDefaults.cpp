/*
 * Overwrites only the parts of FiveToneSettings that Default restores and leaves the rest as the
 * caller had it, so it serves both fresh settings and the editor's current ones.
 */
#include "core/fivetone/FiveToneDefaults.h"

namespace orvex {

namespace {

constexpr std::array<int, 4> kDefaultTimings = {40, 20, 20, 0};  // "400", "200", "200", "0"
constexpr int kDefaultResetTime = 59;                            // "6000"
constexpr int kDefaultReplyDelay = 5;                            // "1000"

// The indexes of codes 1 and 15.
constexpr std::size_t kFirstCode = 0;
constexpr std::size_t kLastCode = kFiveToneCodes - 1;

}  // namespace

void SetFiveToneDefaults(FiveToneSettings& settings, const FunctionNames& names) {
    settings.standards = DefaultFiveToneStandards();
    settings.encodeTimings = kDefaultTimings;

    settings.encode[kFirstCode] = {{"12345", "34567", "56789"}, "01234", "CCIR1"};
    settings.encode[kLastCode] = {{"23456", "45678", "67890"}, "12345", "MODAT"};

    settings.resetTime = kDefaultResetTime;
    settings.replyDelay = kDefaultReplyDelay;

    // Frames 1, 2 and 3 get function names 1, 2 and 0. On write, each name is coded by its leading
    // character, not by its place in names.
    const std::array<std::string, kCodeFrames> functions = {names[1], names[2], names[0]};
    settings.decode[kFirstCode] = {"CCIR1", {"12345", "34567", "56789"}, functions, "01234"};
    settings.decode[kLastCode] = {"MODAT", {"23456", "45678", "67890"}, functions, "12345"};

    // Only frame 1's flag byte is set; its position byte keeps its value.
    settings.DecodeActions[kFirstCode][0] = kActionDisp | kActionLed;
    settings.DecodeActions[kLastCode][0] = kActionCtrl | kActionAlert;
}

}  // namespace orvex
