#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/channels/ChannelFile.h"
#include "core/channels/ChannelPlan.h"
#include "core/channels/ChannelRecord.h"
#include "core/codec/NumberText.h"
#include "core/fm/FmCellCommit.h"
#include "core/fm/FmDefaults.h"
#include "core/fm/FmImage.h"
#include "core/fm/FmPresetFile.h"
#include "core/image/RadioImage.h"
#include "core/options/MenuFile.h"
#include "core/options/OptionImage.h"

// Read -> save -> clear -> open, for every parameter file, on the editors' codecs: radio bytes
// are decoded as a read decodes them, saved as the editor saves, and opened into an editor
// that was cleared. Each returns what differs between the editor after the read and after the
// open, in words: nothing, when the promise holds. The windows run the same codecs; the window
// tests run the same steps through the buttons.
namespace orvex::test {

// ---------------------------------------------------------------------------------------
// Channels: grid rows 1 to 16 and the write image.

inline constexpr int kChannelRows = ChannelPlan::kWriteBlocks;
inline constexpr std::size_t kChannelAreaBytes = kChannelRows * kChannelRecordBytes;
// Columns 16 to 21 of write-image rows 1 to 16: only files bring them, and files carry them on.
inline constexpr std::size_t kChannelCarriedBytes = kChannelRows * (kFileColumns - 16);

struct ChannelEditor {
    std::array<ChannelRow, kChannelRows + 1> rows{};  // rows[n] is grid row n; rows[0] unused
    WriteImage image{};
};

// The channel editor's save: rows 1 to 16 encoded into a copy of the write image, then the file.
inline std::string SaveChannels(const ChannelEditor& editor, double bandLow) {
    const auto copy = std::make_unique<WriteImage>(editor.image);
    WriteImage& image = *copy;
    for (int n = 1; n <= kChannelRows; ++n) {
        const ChannelRecord record =
            EncodeChannelRow(editor.rows[static_cast<std::size_t>(n)], bandLow);
        std::copy(record.begin(), record.end(), image[static_cast<std::size_t>(n)].begin());
    }
    return FormatChannelFile(kChannelRows, image);
}

// Two tone cells that the editor writes alike and that the channel Parts show differently on
// purpose: a file shows a DCS code with the blanks of its table entry, a read without them; a
// read shows a DCS code beyond the table as an empty cell, whose bytes then show as "OFF".
inline std::string ToneAsWritten(const std::string& text) {
    const std::string trimmed(Trim(text));
    return trimmed.empty() ? "OFF" : trimmed;
}

inline std::vector<std::string> ChannelReadSaveOpen(std::span<const std::uint8_t> area,
                                                    std::span<const std::uint8_t> carried,
                                                    double bandLow) {
    // On the heap: the write image is large.
    const auto readEditor = std::make_unique<ChannelEditor>();
    ChannelEditor& read = *readEditor;
    for (int n = 1; n <= kChannelRows; ++n) {
        ChannelRecord record;
        std::copy_n(area.begin() + (n - 1) * static_cast<std::ptrdiff_t>(kChannelRecordBytes),
                    record.size(), record.begin());
        DecodeChannelRecord(record, read.rows[static_cast<std::size_t>(n)], DecodeStyle::AfterRead);
        for (std::size_t c = 16; c < kFileColumns; ++c)
            read.image[static_cast<std::size_t>(n)][c] =
                carried[static_cast<std::size_t>(n - 1) * (kFileColumns - 16) + c - 16];
    }
    const std::string file = SaveChannels(read, bandLow);

    const auto openedEditor = std::make_unique<ChannelEditor>();
    ChannelEditor& opened = *openedEditor;  // Clear empties the rows; the write image stays
    opened.image = read.image;
    const ChannelFileParse parsed = ParseChannelFile(file);
    if (const auto* fault = std::get_if<ChannelFileError>(&parsed))
        return {"the saved file is refused: " + ChannelFileErrorText(*fault, 0)};
    ApplyChannelFile(std::get<ChannelFileContents>(parsed), opened.image);
    for (int n = 1; n <= kChannelRows; ++n) {
        ChannelRecord record;
        std::copy_n(opened.image[static_cast<std::size_t>(n)].begin(), record.size(),
                    record.begin());
        DecodeChannelRecord(record, opened.rows[static_cast<std::size_t>(n)],
                            DecodeStyle::FromFile);
    }

    std::vector<std::string> differences;
    for (std::size_t n = 1; n <= kChannelRows; ++n)
        for (std::size_t c = kCellRxFrequency; c < kChannelRowCells; ++c) {
            const bool tone = c == kCellRxTone || c == kCellTxTone;
            const std::string& before = read.rows[n][c];
            const std::string& after = opened.rows[n][c];
            if (tone ? ToneAsWritten(before) != ToneAsWritten(after) : before != after)
                differences.push_back("channel " + std::to_string(n) + " cell " +
                                      std::to_string(c) + ": read \"" + before + "\", opened \"" +
                                      after + "\"");
        }
    if (SaveChannels(opened, bandLow) != file)
        differences.push_back("saved again, the channel file (the write image) differs");
    return differences;
}

// ---------------------------------------------------------------------------------------
// Optional features: the form's settings and the option image.

inline std::vector<std::string> MenuReadSaveOpen(std::span<const std::uint8_t> area,
                                                 const OptionOffsetTable& offsets) {
    OptionImage radio{};
    std::copy_n(area.begin(), radio.size(), radio.begin());
    const OptionSettings read = DecodeOptionImage(radio, offsets);
    const std::string file = FormatMenuFile(EncodeOptionImage(read, offsets));
    const MenuFileParse parsed = ParseMenuFile(file);
    if (std::holds_alternative<MenuFileError>(parsed)) return {"the saved menu file is refused"};
    const OptionSettings opened =
        DecodeOptionImage(MenuFileImage(std::get<MenuFileValues>(parsed)), offsets);

    std::vector<std::string> differences;
    for (std::size_t i = 0; i < read.lists.size(); ++i)
        if (read.lists[i] != opened.lists[i])
            differences.push_back("list " + std::to_string(i) + ": read " +
                                  std::to_string(read.lists[i]) + ", opened " +
                                  std::to_string(opened.lists[i]));
    if (read.flags != opened.flags) differences.push_back("the flag boxes differ");
    for (std::size_t i = 0; i < read.limits.size(); ++i)
        if (read.limits[i] != opened.limits[i])
            differences.push_back("limit " + std::to_string(i) + ": read \"" + read.limits[i] +
                                  "\", opened \"" + opened.limits[i] + "\"");
    if (FormatMenuFile(EncodeOptionImage(opened, offsets)) != file)
        differences.push_back("saved again, the menu file (the write image) differs");
    return differences;
}

// ---------------------------------------------------------------------------------------
// FM presets: the grid, the band boxes and the write image.

// A read asks for five blocks of 64 bytes from 0x3000; only the first record of the last is used.
inline constexpr std::size_t kFmReadBytes = 5 * 64;

inline FmSettings ReadFmArea(std::span<const std::uint8_t> area) {
    FmSettings settings;
    settings.presets = DefaultFmPresets();
    for (std::size_t block = 0; block < 5; ++block)
        DecodeFmBlock(static_cast<std::uint16_t>(kFmAreaAddress + 64 * block),
                      area.subspan(64 * block, 64), settings);
    return settings;
}

// A name a read shows in lower case or with seven or eight characters cannot be written (the
// write sends it upper case, cut to six); the file keeps it as the write sends it.
inline std::string NameAsWritten(const std::string& name) {
    return CommitFmName(name, true).text;
}

inline std::vector<std::string> FmReadSaveOpen(std::span<const std::uint8_t> area) {
    const FmSettings read = ReadFmArea(area);
    const std::string file = FormatFmPresetFile(read);
    const FmPresetFileParse parsed = ParseFmPresetFile(file);
    if (const auto* fault = std::get_if<FmPresetFileError>(&parsed))
        return {"the saved preset file is refused: " + FmPresetFileErrorText(*fault, 0)};
    const FmSettings& opened = std::get<FmSettings>(parsed);

    std::vector<std::string> differences;
    for (std::size_t n = 0; n < read.presets.size(); ++n) {
        const FmPresetRow& before = read.presets[n];
        const FmPresetRow& after = opened.presets[n];
        if (before.frequency != after.frequency || NameAsWritten(before.name) != after.name)
            differences.push_back("preset " + std::to_string(n + 1) + ": read \"" +
                                  before.frequency + "\" \"" + before.name + "\", opened \"" +
                                  after.frequency + "\" \"" + after.name + "\"");
    }
    if (read.bandBoxes != opened.bandBoxes) differences.push_back("the band boxes differ");
    if (read.bandSpare != opened.bandSpare) differences.push_back("band record bytes 12-15 differ");
    if (EncodeFmImage(read) != EncodeFmImage(opened))
        differences.push_back("the write image differs");
    if (FormatFmPresetFile(opened) != file)
        differences.push_back("saved again, the preset file differs");
    return differences;
}

// ---------------------------------------------------------------------------------------
// Radio images: every area as the radio holds it.

inline RadioImage ImageOfMemory(ConstRadioMemorySpan memory) {
    RadioImage image;
    image.bandLowerMHz = 136;
    image.bandUpperMHz = 174;
    image.familyByte = 0xA0;
    image.programVersion = "orvex-cps test";
    image.time = "2026-12-10T00:00:00Z";
    for (const RadioArea area : kRadioAreas)
        image.areas[area] = ExtractArea(memory, area);
    return image;
}

inline std::vector<std::string> ImageReadSaveOpen(const RadioImage& read) {
    const std::string file = FormatRadioImage(read);
    const RadioImageParse parsed = ParseRadioImage(file);
    if (const auto* fault = std::get_if<RadioImageError>(&parsed))
        return {"the saved image is refused: " + RadioImageErrorText(*fault, 0)};
    std::vector<std::string> differences;
    const RadioImage& opened = std::get<RadioImage>(parsed);
    for (const auto& [area, bytes] : read.areas) {
        const auto found = opened.areas.find(area);
        if (found == opened.areas.end() || found->second != bytes)
            differences.push_back("area " + std::string(AreaName(area)) + " differs");
    }
    if (!(opened == read)) differences.push_back("the image differs");
    if (FormatRadioImage(opened) != file) differences.push_back("saved again, the file differs");
    return differences;
}

}  // namespace orvex::test
