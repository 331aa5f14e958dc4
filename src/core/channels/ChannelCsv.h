#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/channels/ChannelGridEdits.h"
#include "core/shell/Bilingual.h"

namespace orvex {

// The channel table as a CSV file: a header of the grid's English column names, then one
// record per channel (empty channels included) with the cells as the grid shows them.
std::string ExportChannelCsv(const ChannelRows& rows);

// What an import is checked against.
struct ChannelImportTarget {
    int channelCount = 16;
    double bandLow = 136;   // MHz
    double bandHigh = 175;  // MHz, one above the band's top
};

// How much a field that cannot be carried matters, most first.
enum class ImportSeverity {
    ChannelNotSet,  // the line sets no channel (or a later line replaces it)
    ValueDropped,   // the channel is set, but not with this field's value
    NotKept         // the radio has no place for the field (a name, a tuning step)
};

// A field of the file that is not carried into the grid as given.
struct ImportIssue {
    int line = 0;       // line of the file, counted from 1
    std::string field;  // the file's column name
    std::string value;  // the field's text
    Bilingual reason;
    ImportSeverity severity = ImportSeverity::ValueDropped;
};

struct ImportedChannel {
    int channel = 0;  // grid row
    int line = 0;
    ChannelRow row;  // cells 1 to 11 as they will be set; cell 0 is the channel number
};

enum class ChannelCsvForm { Unknown, Grid, Exchange };

// What an import would do, worked out before anything changes.
struct ChannelImportPreview {
    ChannelCsvForm form = ChannelCsvForm::Unknown;
    std::vector<ImportedChannel> channels;  // by channel number, each channel once
    std::vector<ImportIssue> issues;        // in the file's order
    // Set when nothing can be imported; the text may hold %1 for `failureLine`.
    std::optional<Bilingual> failure;
    int failureLine = 0;
};

// Reads either this program's export or the 21-column channel CSV that amateur programming
// tools exchange (Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq,
// DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, URCALL,
// RPT1CALL, RPT2CALL, DVCODE; also its shorter forms). Columns are matched by header name in
// any order; a missing column takes its default. Every cell goes through the grid's own
// checks. Needs nothing but the text, so it can be driven directly (fuzzing, tests).
ChannelImportPreview PreviewChannelCsv(std::string_view text, const ChannelImportTarget& target);

}  // namespace orvex
