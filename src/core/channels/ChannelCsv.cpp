/*
 * Writes the grid as CSV and works out, from CSV text alone, what an import would do, without
 * touching the grid. PreviewChannelCsv parses the text and chooses the grid form when a header
 * field names column 1; otherwise it tries the exchange form, and it fails on any other header.
 * Either importer hands usable lines to one ImportCollector, which keeps a single entry per
 * channel. Issues are appended in file order. The channels are sorted by number only at the end,
 * and an empty result becomes a failure.
 */
#include "core/channels/ChannelCsv.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelEditingTexts.h"
#include "core/channels/CsvText.h"
#include "core/channels/ExchangeCsv.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace texts = channel_editing_texts;

namespace {

// Language flags for ChannelColumnName: 0 picks the English heading and any other value the
// Chinese one.
constexpr int kEnglish = 0;
constexpr int kChinese = -1;

// Trims and lower-cases byte by byte, so English headings match whatever their case or surrounding
// blanks.
std::string Folded(std::string_view text) {
    std::string folded(Trim(text));
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The grid's column each header field names (English or Chinese heading), or -1.
std::vector<int> GridColumnsOf(const CsvRecord& header) {
    // Holds one entry per header field, in field order, so an entry's index is also that field's
    // index in every record. The first matching column wins, and -1 marks an unknown field.
    std::vector<int> columns;
    for (const std::string& name : header) {
        int found = -1;
        for (int col = 0; col < kChannelColumns && found < 0; ++col) {
            if (Folded(name) == Folded(ChannelColumnName(col, kEnglish)) ||
                Trim(name) == ChannelColumnName(col, kChinese))
                found = col;
        }
        columns.push_back(found);
    }
    return columns;
}

std::optional<Bilingual> ParseFailure(const CsvError& error) {
    switch (error.fault) {
        case CsvFault::NotText:
            return texts::kFileNotText;
        case CsvFault::UnclosedQuote:
            return texts::kUnclosedQuote;
        case CsvFault::TextAfterQuote:
            return texts::kTextAfterQuote;
        case CsvFault::Empty:
            break;
    }
    // CsvFault::Empty, and any fault not listed above, report an empty file.
    return texts::kFileEmpty;
}

// A channel number written as a whole number.
std::optional<int> WholeNumber(std::string_view text) {
    const auto value = ParseDecimal(text);
    // Rejects fractions such as "3.5" and magnitudes above 100000, which keeps the int cast in
    // range. Negatives pass here and are refused by the caller's check against 1.
    if (!value || *value != std::floor(*value) || std::abs(*value) > 100000) return std::nullopt;
    return static_cast<int>(*value);
}

void ImportGridForm(const CsvTable& table, const ChannelImportTarget& target,
                    ChannelImportPreview& preview, ImportCollector& collector) {
    const CsvRecord& header = table.records.front();
    const std::vector<int> columns = GridColumnsOf(header);
    const auto numberField = std::find(columns.begin(), columns.end(), 0);
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        const int line = table.lines[r];
        // Gives the text of the first header field naming `col`. It gives none when no field names
        // the column or the record is too short, and such a cell is then skipped rather than
        // cleared.
        const auto fieldOf = [&](int col) -> std::optional<std::string> {
            const auto at = std::find(columns.begin(), columns.end(), col);
            const auto index = static_cast<std::size_t>(at - columns.begin());
            if (at == columns.end() || index >= record.size()) return std::nullopt;
            return record[index];
        };
        // Without a Channel column, the record's position is the channel: the header is record 0,
        // so record 3 sets channel 3.
        std::optional<int> channel = static_cast<int>(r);
        if (numberField != columns.end()) {
            const std::string text = fieldOf(0).value_or("");
            channel = WholeNumber(text);
            if (!channel || *channel < 1) {
                preview.issues.push_back({line, ChannelColumnName(0, kEnglish), text,
                                          texts::kBadChannelNumber, ImportSeverity::ChannelNotSet});
                continue;
            }
        }
        if (*channel > target.channelCount) {
            preview.issues.push_back({line, ChannelColumnName(0, kEnglish),
                                      std::to_string(*channel), texts::kBeyondChannelCount,
                                      ImportSeverity::ChannelNotSet});
            continue;
        }
        ChannelRow row;
        bool usable = true;
        // Cells go in column order, so the receive frequency is put first. A refused receive
        // frequency drops the whole line; any other refusal drops only its own value, and the loop
        // goes on.
        for (int col = 1; col < kChannelColumns && usable; ++col) {
            const auto text = fieldOf(col);
            if (!text) continue;
            const auto refusal = PutChannelCell(row, col, *text, target.bandLow, target.bandHigh);
            if (!refusal) continue;
            const bool first = col == 1;
            preview.issues.push_back(
                {line, ChannelColumnName(col, kEnglish), *text,
                 first ? texts::kRxRefused : CellRefusalReason(*refusal),
                 first ? ImportSeverity::ChannelNotSet : ImportSeverity::ValueDropped});
            usable = col != 1;
        }
        if (usable) collector.add(*channel, line, row, preview);
    }
}

}  // namespace

void ImportCollector::add(int channel, int line, ChannelRow row, ChannelImportPreview& preview) {
    // Cell 0 always carries the channel number, whatever the file held there.
    row[kCellNumber] = std::to_string(channel);
    const auto known = byChannel_.find(channel);
    // A repeated channel keeps the place of its first entry but takes the later line and row.
    // byChannel_ indices stay valid because entries are only appended until the preview is sorted.
    if (known != byChannel_.end()) {
        preview.issues.push_back({line, "", std::to_string(channel), texts::kDuplicateChannel,
                                  ImportSeverity::ChannelNotSet});
        preview.channels[known->second] = {channel, line, std::move(row)};
        return;
    }
    byChannel_[channel] = preview.channels.size();
    preview.channels.push_back({channel, line, std::move(row)});
}

std::string ExportChannelCsv(const ChannelRows& rows) {
    std::vector<CsvRecord> records;
    CsvRecord header;
    for (int col = 0; col < kChannelColumns; ++col)
        header.push_back(ChannelColumnName(col, kEnglish));
    records.push_back(std::move(header));
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Numbers come from the row's position, not from its cell 0. Other cells are trimmed, and
        // empty channels are written too.
        CsvRecord record{std::to_string(n + 1)};
        for (std::size_t col = 1; col < kChannelRowCells; ++col)
            record.emplace_back(Trim(rows[n][col]));
        records.push_back(std::move(record));
    }
    return FormatCsv(records);
}

ChannelImportPreview PreviewChannelCsv(std::string_view text, const ChannelImportTarget& target) {
    ChannelImportPreview preview;
    const CsvParse parsed = ParseCsv(text);
    if (const auto* error = std::get_if<CsvError>(&parsed)) {
        preview.failure = ParseFailure(*error);
        preview.failureLine = error->line;
        return preview;
    }
    const CsvTable& table = std::get<CsvTable>(parsed);
    const std::vector<int> gridColumns = GridColumnsOf(table.records.front());
    ImportCollector collector;
    // The grid form is recognised by a field naming column 1, the receive frequency, in either
    // language. Only when no field does is the exchange header tried.
    if (std::count(gridColumns.begin(), gridColumns.end(), 1) > 0) {
        preview.form = ChannelCsvForm::Grid;
        ImportGridForm(table, target, preview, collector);
    } else if (IsExchangeHeader(table.records.front())) {
        preview.form = ChannelCsvForm::Exchange;
        ImportExchangeForm(table, target, preview, collector);
    } else {
        preview.failure = texts::kUnknownHeader;
        preview.failureLine = 1;
        return preview;
    }
    // The sort runs after collection, so channels come out by number while issues stay in file
    // order.
    std::sort(preview.channels.begin(), preview.channels.end(),
              [](const auto& a, const auto& b) { return a.channel < b.channel; });
    if (preview.channels.empty()) preview.failure = texts::kNoUsableRow;
    return preview;
}

}  // namespace orvex
