#pragma once

#include "core/fm/FmImage.h"

namespace orvex {

// The presets the editor holds when it loads; presets 3, 5, ... 15 are empty.
FmPresetTable DefaultFmPresets();

}  // namespace orvex
