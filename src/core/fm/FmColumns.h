#pragma once

namespace orvex {

// The preset grid MSF_Chann: the preset number, its frequency and its station name. The cell
// rules are in FmCellCommit.h.
inline constexpr int kFrequencyColumn = 1;
inline constexpr int kNameColumn = 2;

}  // namespace orvex
