#pragma once

#include <array>
#include <string_view>

namespace orvex {

// What a new channel gets in cells 3 to 11.
inline constexpr std::array<std::string_view, 9> kNewChannelDefaults = {
    "OFF", "OFF", "HIGH", "W", "OFF", "OFF", "ON", "OFF", "1"};

}  // namespace orvex
