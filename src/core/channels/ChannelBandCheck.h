#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/channels/ChannelRecord.h"

namespace orvex {

// The channels among `rows` (rows[0] is channel 1) with a receive or transmit frequency that
// the cell check would refuse for the band bandLow to bandHigh: one outside the band (whose
// top the check takes one MHz high, as Band_High holds it) or a text that is no frequency.
// Empty channels have none. Their numbers, in order.
std::vector<int> ChannelsOutsideBand(std::span<const ChannelRow> rows, double bandLow,
                                     double bandHigh);

// What Write asks before those channels go into the radio: how many, which, and the band
// (its top given as the highest whole MHz, bandHigh - 1).
std::string OutsideBandQuestion(const std::vector<int>& channels, double bandLow, double bandHigh,
                                int languageFlag);

}  // namespace orvex
