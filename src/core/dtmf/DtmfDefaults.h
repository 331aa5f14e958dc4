#pragma once

#include "core/dtmf/DtmfImage.h"

namespace orvex {

// What the editor holds after it loads and after Default.
DtmfSettings DefaultDtmfSettings();

}  // namespace orvex
