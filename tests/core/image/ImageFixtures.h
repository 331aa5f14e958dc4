/*
 * Helpers that build each radio area's bytes with the editors' own encoders, wrap areas into a
 * RadioImage, and find a described setting by section, row and name. Encoded arrays are copied
 * into byte vectors so tests can pass them to the describer like data read back from a radio.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/channels/ChannelRecord.h"
#include "core/dtmf/DtmfImage.h"
#include "core/fivetone/FiveToneImage.h"
#include "core/fm/FmDefaults.h"
#include "core/fm/FmImage.h"
#include "core/image/ImageDescription.h"
#include "core/image/RadioImage.h"
#include "core/options/OptionDefaults.h"
#include "core/options/OptionImage.h"
#include "core/options/OptionLists.h"
#include "core/shell/StartupTables.h"
#include "core/twotone/TwoToneDefaults.h"
#include "core/twotone/TwoToneImage.h"

// Areas built with the editors' own encoders, and ways to find a described setting.
namespace orvex::test {

// Band low edge in MHz handed to the channel encoder.
inline constexpr double kBandLow = 136;

// The grid cells 1 to 11 of a channel.
inline ChannelRow ChannelCells(std::vector<std::string> cells) {
    // Cell 0 keeps its default; given cells fill from cell 1, and any beyond the row's size are
    // dropped.
    ChannelRow row;
    for (std::size_t i = 0; i < cells.size() && i + 1 < row.size(); ++i)
        row[i + 1] = cells[i];
    return row;
}

// Channel one fills every cell and sends a DCS code; channel two has no TX frequency, with HIGH
// power and N width.
inline const ChannelRow kChannelOne = ChannelCells(
    {"145.12500", "145.50000", "67.0", "D023N", "LOW", "W", "BOTH", "ON", "ON", "2", "1"});
inline const ChannelRow kChannelTwo =
    ChannelCells({"146.52000", "", "71.9", "OFF", "HIGH", "N", "BOT", "ON", "OFF", "OFF", "3"});

// 16 channels; those not given are empty (erased).
inline std::vector<std::uint8_t> ChannelsArea(const std::vector<std::pair<int, ChannelRow>>& rows) {
    // Starting from 0xFF makes unlisted channels read as erased. n is 1-based, so channel 2 lands
    // one kChannelRecordBytes in, and n must lie inside the area.
    std::vector<std::uint8_t> area(AreaRange(RadioArea::channels).size(), 0xFF);
    for (const auto& [n, row] : rows) {
        const ChannelRecord record = EncodeChannelRow(row, kBandLow);
        std::copy(record.begin(), record.end(),
                  area.begin() + static_cast<std::ptrdiff_t>((n - 1) * kChannelRecordBytes));
    }
    return area;
}

inline OptionOffsetTable Offsets() {
    // Offsets come from the English start-up context.
    return StartupDescribeContext(0).optionOffsets;
}

inline OptionSettings DefaultOptions() {
    return DefaultOptionSettings(136, 175);
}

inline std::vector<std::uint8_t> OptionsArea(const OptionSettings& settings) {
    const OptionImage image = EncodeOptionImage(settings, Offsets());
    return {image.begin(), image.end()};
}

inline std::vector<std::uint8_t> DtmfArea(const DtmfSettings& settings) {
    const DtmfImage image = EncodeDtmfImage(settings);
    return {image.begin(), image.end()};
}

// Only presets 1 and 2 change: one below 100 MHz with a short name, one above 100 MHz with six
// letters.
inline FmSettings SomeFmSettings() {
    FmSettings settings;
    settings.presets = DefaultFmPresets();
    settings.presets[0] = {"88.90000", "FM"};
    settings.presets[1] = {"101.70000", "RADIO1"};
    settings.bandBoxes = {"136.00000", "174.00000", "400.00000", "470.00000"};
    return settings;
}

inline std::vector<std::uint8_t> FmArea(const FmSettings& settings) {
    const FmWriteImage image = EncodeFmImage(settings);
    return {image.begin(), image.end()};
}

inline std::vector<std::uint8_t> TwoToneArea(const TwoToneSettings& settings) {
    const TwoToneImage image = EncodeTwoToneImage(settings);
    return {image.begin(), image.end()};
}

// What a read of the five-tone area brings: lines 64 on of the written area.
inline std::vector<std::uint8_t> FiveToneArea(const FiveToneSettings& settings) {
    // Skips the first kFiveToneFirstReadLine lines of kFiveToneLineBytes each, since a read brings
    // only the rest.
    const FiveToneImage image = EncodeFiveToneImage(settings);
    return {image.begin() + kFiveToneFirstReadLine * kFiveToneLineBytes, image.end()};
}

// Header fields are fixed; only the areas vary between tests.
inline RadioImage ImageOf(std::map<RadioArea, std::vector<std::uint8_t>> areas) {
    RadioImage image;
    image.bandLowerMHz = 136;
    image.bandUpperMHz = 174;
    image.familyByte = 0x47;
    image.programVersion = "Orvex CPS 1.0";
    image.time = "2026-12-10T18:00:00Z";
    image.areas = std::move(areas);
    return image;
}

// The value of the setting, or "<none>" when the description has no such setting.
inline std::string ValueOf(const std::vector<DescribedSetting>& settings,
                           const std::string& section, const std::string& row,
                           const std::string& name) {
    // Returns the first match; everySettingOnce checks that the triple is unique.
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const auto& s) {
        return s.section == section && s.row == row && s.name == name;
    });
    return found == settings.end() ? std::string("<none>") : found->value;
}

}  // namespace orvex::test
