#pragma once

#include <array>

#include "core/fivetone/FiveToneImage.h"

namespace orvex {

// The standard whose digit frequencies the editor shows when it loads: CCIR1.
inline constexpr int kDefaultShownStandard = 0;

// The defaults the editor loads with and Default restores: every standard's period and tones,
// encode and decode codes 1 and 15, the encode timings (400, 200, 200 and 0 ms), the decode
// reset time (6000 ms), the reply delay (1000 ms) and the frame 1 action flags of decode codes
// 1 (DISP and LED) and 15 (CTRL and ALERT). Codes 2 to 14, the other action values and the
// two reply switches keep what they hold. `names` are the function names of the current
// language.
void SetFiveToneDefaults(FiveToneSettings& settings, const FunctionNames& names);

}  // namespace orvex
