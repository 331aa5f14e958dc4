#pragma once

#include "core/options/OptionImage.h"

namespace orvex {

// What the form shows after Default: every list at its default, Check_Ptt_menu and
// Check_Alarm_Sound ticked, the other two not, both lower limits the band's lowest working
// MHz and both upper limits its highest. `bandHighHeld` is the upper bound as the band table
// and the identification hold it, one above the highest working MHz.
OptionSettings DefaultOptionSettings(double bandLow, double bandHighHeld);

}  // namespace orvex
