/*
 * Reads comma-separated text into records and writes records back as such text. ParseCsv strips a
 * UTF-8 byte order mark, refuses input that is not plain UTF-8 text, then walks the characters
 * once, building fields and records while counting lines so each record and each error can name
 * the line it starts on. Empty lines are dropped, and a table whose every field is blank counts as
 * empty. FormatCsv quotes only the fields that need it and doubles their inner quotes.
 */
#include "core/channels/CsvText.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Control codes other than tab, CR and LF, or a byte sequence that is not UTF-8.
bool LooksLikeText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') return false;
        if (byte == 0x7F) return false;
        int following = 0;
        // Lead bytes F0-F4 start four-byte sequences, E0-EF three-byte and C2-DF two-byte ones;
        // C0, C1, F5-FF and a bare continuation byte 80-BF are refused.
        if (byte >= 0xF0 && byte <= 0xF4) {
            following = 3;
        } else if (byte >= 0xE0) {
            following = byte <= 0xEF ? 2 : -1;
        } else if (byte >= 0xC2) {
            following = 1;
        } else if (byte >= 0x80) {
            following = -1;
        }
        // The whole sequence must fit in the text: a lone C3 as the last byte gives i + 1 >= size
        // and fails; each following byte must have the 10 top bits of a continuation byte.
        if (following < 0 || i + static_cast<std::size_t>(following) >= text.size()) return false;
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(following) + 1;
    }
    return true;
}

bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

CsvParse ParseCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (!LooksLikeText(text)) return CsvError{CsvFault::NotText, 0};

    CsvTable table;
    CsvRecord record;
    std::string field;
    bool recordStarted = false;
    // line counts physical lines, including those inside quoted fields; recordLine keeps the line
    // the current record began on, for table.lines.
    int line = 1;
    int recordLine = 1;
    std::size_t i = 0;

    // The field is moved into the record and then cleared, so the moved-from string is reused in a
    // known empty state.
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        table.records.push_back(std::move(record));
        table.lines.push_back(recordLine);
        record.clear();
        recordStarted = false;
    };

    while (i < text.size()) {
        const char c = text[i];
        // Only a CR or LF before any field counts as an empty line; there only LF advances line,
        // so a CR LF pair is counted once.
        if (!recordStarted) {
            if (c == '\r' || c == '\n') {  // an empty line
                if (c == '\n') ++line;
                ++i;
                continue;
            }
            recordStarted = true;
            recordLine = line;
        }
        // A quote opens a quoted field only at the field's start; a quote inside unquoted text is
        // kept as it is, e.g. ab"c stays ab"c.
        if (c == '"' && field.empty()) {
            // A quoted field: up to the quote that is not doubled.
            const int openedOn = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (text[i] == '\n') ++line;
                field.push_back(text[i]);
                ++i;
            }
            // An unclosed quote reports the line the quote opened on, not the line where the text
            // ends.
            if (!closed) return CsvError{CsvFault::UnclosedQuote, openedOn};
            // After the closing quote only a comma, a line end or the end of the text may follow;
            // e.g. "a"b fails with the current line.
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                return CsvError{CsvFault::TextAfterQuote, line};
            continue;
        }
        if (c == ',') {
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            endRecord();
            // CR LF is consumed as one line end; a lone CR also ends the record and counts as a
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            ++line;
            continue;
        }
        field.push_back(c);
        ++i;
    }
    // Text without a final line break still yields its last record.
    if (recordStarted) endRecord();

    // Blank means every field holds only blanks or tabs; a table with no records at all also
    // counts, since all_of over nothing is true.
    const bool blank = std::all_of(table.records.begin(), table.records.end(), [](const auto& r) {
        return std::all_of(r.begin(), r.end(), [](const std::string& f) {
            return f.find_first_not_of(" \t") == std::string::npos;
        });
    });
    if (blank) return CsvError{CsvFault::Empty, 0};
    return table;
}

std::string FormatCsv(const std::vector<CsvRecord>& records) {
    std::string text;
    for (const CsvRecord& record : records) {
        for (std::size_t f = 0; f < record.size(); ++f) {
            if (f > 0) text.push_back(',');
            const std::string& field = record[f];
            if (!NeedsQuotes(field)) {
                text += field;
                continue;
            }
            // A field with a comma, quote, CR or LF is wrapped in quotes with each inner quote
            // doubled: a"b becomes "a""b".
            text.push_back('"');
            for (const char c : field) {
                if (c == '"') text.push_back('"');
                text.push_back(c);
            }
            text.push_back('"');
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace orvex
