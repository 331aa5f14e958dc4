/*
 * Writes the FM presets and band boxes as a text file of decimal numbers, reads such a file back,
 * and turns a parse fault into a bilingual message. FormatFmPresetFile writes the marker line, one
 * line per preset encoded by EncodeFmRow, and a last line built by FileBandRecord.
 * ParseFmPresetFile takes tokens from a ValueReader, uses the first one to tell a preset file from
 * a channel file, and stores every value before it decodes any. The first fault ends the parse
 * with an FmPresetFileError that holds its record, its position in the record and an excerpt,
 * which FmPresetFileErrorText fills into the matching pattern.
 */
#include "core/fm/FmPresetFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/codec/MessageText.h"
#include "core/codec/NumberText.h"
#include "core/codec/ValueScanner.h"
#include "core/fm/FmCellCommit.h"
#include "core/shell/Bilingual.h"

namespace orvex {

namespace {

// Written into all three bytes of a blank band box, so that a load gives back an empty box and not
// a zero frequency.
constexpr std::uint8_t kEmptyLimit = 0xFF;  // an empty band box; a read shows it empty too
// Each band box holds three consecutive bytes of the band record, so box n starts at byte 3n.
constexpr std::size_t kDigitsPerLimit = 3;
// The band record is the last record, numbered after the presets.
constexpr int kBandRecord = kFmFileRecords;
// A first token in this range is a channel file's count; such a file is reported as a channel
// file, not as an unknown kind.
constexpr long long kLowestChannelCount = 1;
constexpr long long kHighestChannelCount = 260;

// The excerpt is shortened and made printable before it is kept, because it goes straight into a
// message.
FmPresetFileError FaultAt(FmPresetFileFault fault, int record, int value, std::string_view text) {
    return {.fault = fault, .record = record, .value = value, .text = PrintableExcerpt(text)};
}

// Each byte is written in decimal between two blanks (88 gives " 88 "), so neighbouring values are
// split by two blanks, and the line ends with CR LF.
void AppendRecord(std::string& file, const FmRecord& record) {
    for (const std::uint8_t value : record) {
        file += ' ';
        file += std::to_string(value);
        file += ' ';
    }
    file += "\r\n";
}

// The spare bytes from the last read overwrite the encoded record from kFmBandSpareOffset, so a
// save keeps what the radio sent.
FmRecord FileBandRecord(const FmSettings& settings) {
    const FmBandBoxes& boxes = settings.bandBoxes;
    FmRecord record = EncodeFmBandRecord(boxes);
    std::copy(settings.bandSpare.begin(), settings.bandSpare.end(),
              record.begin() + kFmBandSpareOffset);
    // The FF fill comes last, so a blank box is stored as FF whatever the encoder put there; a
    // blank second box (index 1) sets bytes 3 to 5 to 255.
    for (std::size_t box = 0; box < boxes.size(); ++box)
        if (Trim(boxes[box]).empty())
            std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(box * kDigitsPerLimit),
                        kDigitsPerLimit, kEmptyLimit);
    return record;
}

}  // namespace

std::string FormatFmPresetFile(const FmSettings& settings) {
    // The marker line uses the same blank framing as the records: " 12288 " followed by CR LF.
    std::string file = " " + std::to_string(kFmPresetFileMarker) + " \r\n";
    for (const FmPresetRow& row : settings.presets)
        AppendRecord(file, EncodeFmRow(row));
    AppendRecord(file, FileBandRecord(settings));
    return file;
}

FmPresetFileParse ParseFmPresetFile(std::string_view text) {
    // The byte order mark is dropped first, so that the first token of a file saved with one still
    // scans as a number.
    ValueReader reader(WithoutByteOrderMark(text));
    std::string_view token;
    // A file holding only blanks and separators is reported as NoCount at record 0.
    if (!reader.next(token)) return FaultAt(FmPresetFileFault::NoCount, 0, 0, {});
    const ScannedNumber kind = ScanNumber(token);
    if (kind.shape == NumberShape::NotANumber)
        return FaultAt(FmPresetFileFault::NotANumber, 0, 0, token);
    if (kind.shape == NumberShape::WithDecimals)
        return FaultAt(FmPresetFileFault::HasDecimals, 0, 0, token);
    // The channel-count range is checked before the marker; 12288 lies outside 1 to 260, so the
    // two tests never overlap. The count goes into `number` for the message.
    if (kind.value >= kLowestChannelCount && kind.value <= kHighestChannelCount) {
        FmPresetFileError error = FaultAt(FmPresetFileFault::ChannelFile, 0, 0, token);
        error.number = kind.value;
        return error;
    }
    if (kind.value != kFmPresetFileMarker)
        return FaultAt(FmPresetFileFault::UnknownKind, 0, 0, token);

    // The values are gathered before any is decoded, so a faulty file returns an error and no
    // settings at all.
    std::array<FmRecord, kFmFileRecords> records{};
    for (int n = 1; n <= kFmFileRecords; ++n) {
        FmRecord& record = records[static_cast<std::size_t>(n - 1)];
        for (int v = 1; v <= static_cast<int>(kFmRecordBytes); ++v) {
            if (!reader.next(token)) {
                FmPresetFileError error = FaultAt(FmPresetFileFault::TooFewValues, n, v, {});
                // This counts the missing values, the current one included. If the file stops
                // before value 5 of the last record, the count is 0 × 16 + 16 − 5 + 1 = 12, which
                // are values 5 to 16.
                error.number = static_cast<long long>(kFmFileRecords - n) * kFmRecordBytes +
                               static_cast<long long>(kFmRecordBytes) - v + 1;
                return error;
            }
            const ScannedNumber number = ScanNumber(token);
            if (number.shape == NumberShape::NotANumber)
                return FaultAt(FmPresetFileFault::NotANumber, n, v, token);
            if (number.shape == NumberShape::WithDecimals)
                return FaultAt(FmPresetFileFault::HasDecimals, n, v, token);
            // The byte must fit in uint8_t, so it is checked only after the shape checks have
            // shown it to be a whole number.
            if (number.value < 0 || number.value > 255)
                return FaultAt(FmPresetFileFault::ValueOutOfRange, n, v, token);
            record[static_cast<std::size_t>(v - 1)] = static_cast<std::uint8_t>(number.value);
        }
    }
    // The message for this fault shows only the excerpt, so the record number past the band record
    // never reaches the user.
    if (reader.next(token))
        return FaultAt(FmPresetFileFault::TooManyValues, kBandRecord + 1, 1, token);

    FmSettings settings;
    // Only the first kFmPresetCount records are presets; a row with no frequency keeps its decoded
    // name unchanged.
    for (int n = 1; n <= kFmPresetCount; ++n) {
        FmPresetRow row =
            DecodeFmRecord(records[static_cast<std::size_t>(n - 1)], FmNameBlanks::Kept);
        // A name as the grid would take it typed: upper case, at most six characters, so
        // that what the editor shows is what it writes and saves.
        if (!row.frequency.empty()) row.name = CommitFmName(row.name, true).text;
        settings.presets[static_cast<std::size_t>(n - 1)] = std::move(row);
    }
    // The spare bytes are kept in the settings so that a later save writes them back unchanged.
    const FmRecord& band = records[kBandRecord - 1];
    settings.bandBoxes = DecodeFmBandRecord(band);
    std::copy(band.begin() + kFmBandSpareOffset, band.end(), settings.bandSpare.begin());
    return settings;
}

namespace {

// %1 to %9 stand for the arguments in order.
constexpr Bilingual kNoCount{"FM 收音机参数文件是空的。", "The FM preset file is empty."};
constexpr Bilingual kNotANumber{"FM 收音机参数文件中有一项不是数字：“%1”%2。",
                                "The FM preset file holds something that is not a number: "
                                "\"%1\"%2."};
constexpr Bilingual kHasDecimals{"FM 收音机参数文件中有带小数的数：“%1”%2。只允许整数。",
                                 "The FM preset file holds a number with decimals: \"%1\"%2. "
                                 "Only whole numbers are allowed."};
constexpr Bilingual kChannelFile{
    "这是一个信道参数文件（%1 个信道），不是 FM 收音机参数文件。请在信道编辑窗口中打开它。",
    "This is a channel file (%1), not an FM preset file. Open it in the channel editor."};
constexpr Bilingual kUnknownKind{
    "这不是 FM 收音机参数文件：文件开头是“%1”，FM 收音机参数文件以 12288 开头。",
    "This is not an FM preset file: it starts with \"%1\", an FM preset file starts with 12288."};
constexpr Bilingual kTooFewValues{"FM 收音机参数文件不完整：%2缺少 %1 个数值。",
                                  "The FM preset file is incomplete: %1 missing%2."};
constexpr Bilingual kTooManyValues{"FM 收音机参数文件在频段记录之后还有内容：“%1”。",
                                   "The FM preset file goes on after the band record: \"%1\"."};
constexpr Bilingual kValueOutOfRange{"FM 收音机参数文件中有超出 0 到 255 范围的数值：%1%2。",
                                     "The FM preset file holds a value outside 0 to 255: %1%2."};

constexpr Bilingual kAtFirstLine{"（文件第一行）", " (the first line of the file)"};
constexpr Bilingual kAtPreset{"（第 %1 个预置电台，第 %2 个数值）", " (preset %1, value %2)"};
constexpr Bilingual kAtBand{"（频段记录，第 %2 个数值）", " (band record, value %2)"};

// Record 0 gives the first-line phrase. The band phrase has only %2, so it drops the record
// number. Record 3, value 7 gives " (preset 3, value 7)".
std::string Location(const FmPresetFileError& error, int languageFlag) {
    if (error.record == 0) return kAtFirstLine.str(languageFlag);
    const Bilingual& pattern = error.record == kBandRecord ? kAtBand : kAtPreset;
    return FillPlaceholders(pattern.pick(languageFlag),
                            {std::to_string(error.record), std::to_string(error.value)});
}

// The Chinese patterns hold their own unit word, so they get the bare number. English adds the
// unit and chooses its form: 1 gives "1 value", 12 gives "12 values".
std::string Counted(long long n, std::string_view one, std::string_view many, int languageFlag) {
    if (languageFlag != 0) return std::to_string(n);
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string FmPresetFileErrorText(const FmPresetFileError& error, int languageFlag) {
    // Fills %1 with the excerpt and %2 with the location phrase, the arguments these patterns
    // take.
    const auto located = [&](const Bilingual& pattern) {
        return FillPlaceholders(pattern.pick(languageFlag),
                                {error.text, Location(error, languageFlag)});
    };
    switch (error.fault) {
        case FmPresetFileFault::NoCount:
            return kNoCount.str(languageFlag);
        case FmPresetFileFault::NotANumber:
            return located(kNotANumber);
        case FmPresetFileFault::HasDecimals:
            return located(kHasDecimals);
        case FmPresetFileFault::ChannelFile:
            // A count of 200 fills the English pattern as "200 channels".
            return FillPlaceholders(kChannelFile.pick(languageFlag),
                                    {Counted(error.number, "channel", "channels", languageFlag)});
        case FmPresetFileFault::UnknownKind:
            return FillPlaceholders(kUnknownKind.pick(languageFlag), {error.text});
        case FmPresetFileFault::TooFewValues:
            return FillPlaceholders(kTooFewValues.pick(languageFlag),
                                    {Counted(error.number, "value", "values", languageFlag),
                                     Location(error, languageFlag)});
        case FmPresetFileFault::TooManyValues:
            return FillPlaceholders(kTooManyValues.pick(languageFlag), {error.text});
        case FmPresetFileFault::ValueOutOfRange:
            return located(kValueOutOfRange);
    }
    // Reached only for a fault value outside the enum; it falls back to the NoCount text.
    return kNoCount.str(languageFlag);
}

}  // namespace orvex
