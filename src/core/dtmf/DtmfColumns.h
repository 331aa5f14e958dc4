#pragma once

namespace orvex {

// The encode grid MSF_Encode: the code number, then the code. The cell rules are in
// DtmfCodeCheck.h.
inline constexpr int kCodeColumn = 1;

}  // namespace orvex
