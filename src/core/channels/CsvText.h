#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvex {

// Comma-separated text as RFC 4180 describes it: records end with CR LF (a lone LF is read
// as well), a field holding a comma, a quote or a line break is quoted, and a quote inside a
// quoted field is doubled. A UTF-8 byte order mark at the start is skipped.
using CsvRecord = std::vector<std::string>;

struct CsvTable {
    std::vector<CsvRecord> records;
    std::vector<int> lines;  // the line each record starts on, counted from 1
};

enum class CsvFault {
    Empty,          // nothing but blanks and line breaks
    NotText,        // bytes that no text file holds (NUL, other control codes, broken UTF-8)
    UnclosedQuote,  // the file ends inside a quoted field
    TextAfterQuote  // a quoted field followed by something other than a comma or line end
};

struct CsvError {
    CsvFault fault = CsvFault::Empty;
    int line = 0;
};

using CsvParse = std::variant<CsvTable, CsvError>;

// Empty lines are skipped; every other line is a record.
CsvParse ParseCsv(std::string_view text);

// Every record ends with CR LF.
std::string FormatCsv(const std::vector<CsvRecord>& records);

}  // namespace orvex
