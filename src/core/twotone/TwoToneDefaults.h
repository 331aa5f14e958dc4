#pragma once

#include "core/twotone/TwoToneImage.h"

namespace orvex {

// The defaults the editor loads with and Default restores: tone sets cleared and those of
// decode codes 1-4 stored, durations 600, 600 and 300 ms, reset time 6000 ms, and the cells
// of encode codes 1-3 and 12-15 and of decode codes 1, 2, 14 and 15. The cells of the other
// codes keep what they hold.
void SetTwoToneDefaults(TwoToneSettings& settings, const ReplyNames& replies, double scale);

}  // namespace orvex
