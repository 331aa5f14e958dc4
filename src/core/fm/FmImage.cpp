/*
 * Converts between FmSettings and the bytes of the FM area: sixteen preset records followed by the
 * band record. EncodeFmImage lays out every record in address order. SpliceFmRow encodes the whole
 * image but copies back only one preset and the band record. DecodeFmBlock uses a read block's
 * start address to decide which settings its records replace.
 */
#include "core/fm/FmImage.h"

#include <algorithm>

namespace orvex {

namespace {

// The encoder and decoder treat the band record as slot 16, right after the presets: 0x3000 + 16 ×
// 16 = 0x3100.
static_assert(kFmBandRecordAddress == kFmAreaAddress + kFmPresetCount * kFmRecordBytes,
              "the band record follows preset 16");

// The caller must keep offset plus one record within data; the loop in DecodeFmBlock checks this
// before each call.
FmRecord RecordAt(std::span<const std::uint8_t> data, std::size_t offset) {
    FmRecord record;
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), record.size(), record.begin());
    return record;
}

}  // namespace

FmWriteImage EncodeFmImage(const FmSettings& settings) {
    FmWriteImage image{};
    auto out = image.begin();
    for (const FmPresetRow& row : settings.presets) {
        const FmRecord record = EncodeFmRow(row);
        out = std::copy(record.begin(), record.end(), out);
    }
    const FmRecord band = EncodeFmBandRecord(settings.bandBoxes);
    // Only bytes 0-11 of the freshly encoded band record are used. Bytes 12-15 come from
    // bandSpare, so a write returns what the last read brought.
    out = std::copy(band.begin(), band.begin() + kFmBandSpareOffset, out);
    std::copy(settings.bandSpare.begin(), settings.bandSpare.end(), out);
    return image;
}

std::optional<FmRecord> SpliceFmRow(FmWriteImage& image, const FmSettings& settings, int row) {
    if (row < 1 || row > kFmPresetCount) return std::nullopt;
    const FmWriteImage whole = EncodeFmImage(settings);
    const auto preset = static_cast<std::ptrdiff_t>(std::size_t(row - 1) * kFmRecordBytes);
    const auto band = static_cast<std::ptrdiff_t>(kFmPresetCount * kFmRecordBytes);
    const auto record = static_cast<std::ptrdiff_t>(kFmRecordBytes);
    std::copy(whole.begin() + preset, whole.begin() + preset + record, image.begin() + preset);
    std::copy(whole.begin() + band, whole.end(), image.begin() + band);
    FmRecord presetRecord;
    std::copy_n(whole.begin() + preset, kFmRecordBytes, presetRecord.begin());
    return presetRecord;
}

void DecodeFmBlock(std::uint16_t address, std::span<const std::uint8_t> data,
                   FmSettings& settings) {
    // Example: a block read from 0x3040 starts at slot 4 (preset 5). A block from 0x3008 is
    // ignored because it does not start on a record boundary.
    if (address < kFmAreaAddress || (address - kFmAreaAddress) % kFmRecordBytes != 0) return;
    std::size_t slot = (address - kFmAreaAddress) / kFmRecordBytes;  // preset n is slot n - 1
    for (std::size_t offset = 0; offset + kFmRecordBytes <= data.size();
         offset += kFmRecordBytes, ++slot) {
        if (slot < settings.presets.size())
            settings.presets[slot] = DecodeFmRecord(RecordAt(data, offset));
        else if (slot == settings.presets.size()) {
            const FmRecord band = RecordAt(data, offset);
            settings.bandBoxes = DecodeFmBandRecord(band);
            std::copy(band.begin() + kFmBandSpareOffset, band.end(), settings.bandSpare.begin());
        }
    }
}

}  // namespace orvex
