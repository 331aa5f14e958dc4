#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace orvex::test {

// Fills `bytes` with what radio memories hold, in runs of random length and kind: erased runs
// (0xFF), zero runs, decimal digits one to a byte, packed decimal digits, nibbles above 9,
// printable characters (lower case included), control codes, and any byte at all.
inline void FillRadioLike(std::span<std::uint8_t> bytes, std::mt19937& random) {
    const auto below = [&random](unsigned n) {
        return static_cast<unsigned>(std::uniform_int_distribution<unsigned>(0, n - 1)(random));
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned kind = below(9);
        const std::size_t run = 1 + below(kind < 2 ? 24 : 12);
        for (std::size_t i = 0; i < run && at < bytes.size(); ++i, ++at) {
            switch (kind) {
                case 0:
                    bytes[at] = 0xFF;
                    break;
                case 1:
                    bytes[at] = 0x00;
                    break;
                case 2:
                    bytes[at] = static_cast<std::uint8_t>(below(10));
                    break;
                case 3:
                    bytes[at] = static_cast<std::uint8_t>(below(10) << 4 | below(10));
                    break;
                case 4:
                    bytes[at] = static_cast<std::uint8_t>(below(16) << 4 | below(16));
                    break;
                case 5:
                    bytes[at] = static_cast<std::uint8_t>(0x20 + below(0x5F));
                    break;
                case 6:
                    bytes[at] = static_cast<std::uint8_t>(below(0x20) | (below(2) ? 0x80 : 0));
                    break;
                case 7:
                    bytes[at] = static_cast<std::uint8_t>(below(16));
                    break;
                default:
                    bytes[at] = static_cast<std::uint8_t>(below(256));
                    break;
            }
        }
    }
}

}  // namespace orvex::test
