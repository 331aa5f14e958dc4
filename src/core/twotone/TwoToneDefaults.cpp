/*
 * Fills a settings object with the editor's stock two-tone values: the durations, the reset time,
 * some encode and decode rows, and four tone sets whose frequency and period words are stored
 * through StoreToneSet with the given scale.
 */
#include "core/twotone/TwoToneDefaults.h"

#include <cstddef>

namespace orvex {

namespace {

// Slot cells in the order pair, response, alert.
DecodeSlotCells Slot(std::string_view pair, const ReplyNames& replies, int reply,
                     std::string_view alert) {
    // reply is used as an index into replies, so it must be below their count.
    return {std::string(pair), replies[static_cast<std::size_t>(reply)], std::string(alert)};
}

}  // namespace

void SetTwoToneDefaults(TwoToneSettings& settings, const ReplyNames& replies, double scale) {
    // Cleared to zero bytes first, so the tone sets not stored below show blank boxes.
    settings.toneSets = {};
    // These are positions in the timing list, not milliseconds; the image stores each one as a
    // byte.
    settings.firstTone = 60;
    settings.secondTone = 60;
    settings.gap = 30;

    struct EncodeDefault {
        std::size_t code;
        EncodeCells cells;
    };
    const std::array<EncodeDefault, 7> encode = {{
        {1, {"1981.0", "1124.0"}},
        {2, {"1358.0", "1446.0"}},
        {3, {"1540.0", "1640.0"}},
        {12, {"2200.0", "970.0"}},
        {13, {"1060.0", "1160.0"}},
        {14, {"1400.0", "1530.0"}},
        {15, {"1670.0", "1830.0"}},
    }};
    for (const EncodeDefault& entry : encode)
        settings.encode[entry.code - 1] = entry.cells;

    const DecodeCells forward = {Slot("A-B", replies, 1, "1"), Slot("B-C", replies, 2, "2"),
                                 Slot("C-D", replies, 3, "3"), Slot("D-A", replies, 0, "4")};
    // The same slots in reverse order, D-A first, with each slot keeping its own reply and alert.
    const DecodeCells backward = {forward[3], forward[2], forward[1], forward[0]};
    for (std::size_t code : {1, 2, 14})
        settings.decode[code - 1] = forward;
    settings.decode[15 - 1] = backward;

    const std::array<ToneBoxes, 4> tones = {{
        {"1981", "1124", "1197", "1275"},
        {"1358", "1446", "1540", "1640"},
        {"2200", "970", "1060", "1160"},
        {"1400", "1530", "1670", "1830"},
    }};
    for (std::size_t k = 0; k < tones.size(); ++k)
        StoreToneSet(settings.toneSets, static_cast<int>(k), tones[k], scale);

    settings.resetTime = 59;
}

}  // namespace orvex
