/*
 * Turns a CSV table whose header names columns such as Location, Frequency, Duplex, Offset and
 * Tone into channel grid rows. For every record after the header, ImportExchangeForm looks fields
 * up by folded header name through ExchangeRecord, works out the channel number, receive and
 * transmit frequency, tones and settings, and writes them into a fresh ChannelRow through
 * PutChannelCell, which may refuse a value. Every refused, dropped or unkept value becomes an
 * issue in the preview, tagged with the record's line and column through RecordIssues. Records
 * failing on channel number or receive frequency are skipped; every other record is handed to the
 * collector.
 */
#include "core/channels/ExchangeCsv.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/channels/ChannelEditingTexts.h"
#include "core/codec/Frequency.h"
#include "core/codec/NumberText.h"

namespace orvex {

namespace texts = channel_editing_texts;

namespace {

// Trims and lowercases each byte with std::tolower, so header and value matching ignores case and
// outer blanks: " Location " becomes "location".
std::string Folded(std::string_view text) {
    std::string folded(Trim(text));
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// One record with its fields reachable by (folded) header name.
class ExchangeRecord {
  public:
    // Holds references to the header and the record, so both must outlive the ExchangeRecord; each
    // one lives only within a single loop pass.
    ExchangeRecord(const CsvRecord& header, const CsvRecord& record, int line)
        : header_(header), record_(record), line_(line) {}

    [[nodiscard]] int line() const { return line_; }
    [[nodiscard]] bool has(std::string_view name) const { return index(name) >= 0; }
    // The field's text without outer blanks; empty when the column or the field is missing.
    [[nodiscard]] std::string field(std::string_view name) const {
        const int i = index(name);
        // A record shorter than the header gives empty text for its missing columns instead of
        // reading past its end.
        if (i < 0 || static_cast<std::size_t>(i) >= record_.size()) return {};
        return std::string(Trim(record_[static_cast<std::size_t>(i)]));
    }
    // The header's own spelling of a column, for the report.
    [[nodiscard]] std::string name(std::string_view folded) const {
        const int i = index(folded);
        return i < 0 ? std::string(folded) : std::string(Trim(header_[static_cast<size_t>(i)]));
    }

  private:
    // A linear search on every lookup, folding each header cell anew; with duplicate column names
    // the first match wins.
    [[nodiscard]] int index(std::string_view folded) const {
        for (std::size_t i = 0; i < header_.size(); ++i)
            if (Folded(header_[i]) == folded) return static_cast<int>(i);
        return -1;
    }

    const CsvRecord& header_;
    const CsvRecord& record_;
    int line_;
};

// Binds one record to the preview, so each issue carries the record's line, the header's spelling
// of the column and the field's text; its references must not outlive either.
struct RecordIssues {
    const ExchangeRecord& record;
    ChannelImportPreview& preview;

    void add(std::string_view column, const Bilingual& reason,
             ImportSeverity severity = ImportSeverity::ValueDropped) const {
        preview.issues.push_back(
            {record.line(), record.name(column), record.field(column), reason, severity});
    }
};

// "88.5", "88.50" or "88" as the tone table writes CTCSS tones ("88.5"); nothing when the
// text is no number.
std::optional<std::string> CtcssText(std::string_view text) {
    const auto value = ParseDecimal(text);
    // Zero, negatives, 1000 and above count as no number; the value is rounded to one decimal, so
    // 88.46 gives "88.5" and 88 gives "88.0".
    if (!value || *value <= 0 || *value >= 1000) return std::nullopt;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", std::round(*value * 10) / 10);
    return std::string(buffer);
}

// Code "23" or "023" and polarity 'N' or 'R' as the tone table writes DCS codes ("D023N").
std::optional<std::string> DcsText(std::string_view code, char polarity) {
    const auto value = ParseDecimal(code);
    if (!value || *value < 0 || *value > 777 || *value != std::floor(*value)) return std::nullopt;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "D%03d%c", static_cast<int>(*value),
                  polarity == 'R' || polarity == 'I' ? 'I' : 'N');
    return std::string(buffer);
}

// The receive and transmit tone the Tone column selects, with the column each came from.
struct ToneChoice {
    std::string text;    // grid text, "OFF" when no tone
    std::string column;  // folded file column it came from, empty for none
    bool valid = true;
};

struct TonePair {
    // OFF with an empty column: PutTone then leaves the grid cell untouched.
    ToneChoice rx{"OFF", "", true};
    ToneChoice tx{"OFF", "", true};
};

ToneChoice Ctcss(const ExchangeRecord& record, std::string_view column) {
    const auto text = CtcssText(record.field(column));
    return {text.value_or(record.field(column)), std::string(column), text.has_value()};
}

ToneChoice Dcs(const ExchangeRecord& record, std::string_view column, char polarity) {
    const auto text = DcsText(record.field(column), polarity);
    return {text.value_or(record.field(column)), std::string(column), text.has_value()};
}

std::optional<TonePair> SelectedTones(const ExchangeRecord& record) {
    const std::string mode = Folded(record.field("tone"));
    // Appending NN gives N for a missing or one-letter polarity; the first letter is transmit, the
    // second receive, e.g. "R" gives transmit R, receive N.
    const std::string polarity = record.field("dtcspolarity") + "NN";
    const char txPolarity =
        static_cast<char>(std::toupper(static_cast<unsigned char>(polarity[0])));
    const char rxPolarity =
        static_cast<char>(std::toupper(static_cast<unsigned char>(polarity[1])));
    TonePair tones;
    // An empty Tone column means no tones, not an error.
    if (mode.empty()) return tones;
    if (mode == "tone") {
        tones.tx = Ctcss(record, "rtonefreq");
    } else if (mode == "tsql") {
        tones.tx = Ctcss(record, "ctonefreq");
        tones.rx = Ctcss(record, "ctonefreq");
    } else if (mode == "dtcs") {
        tones.tx = Dcs(record, "dtcscode", txPolarity);
        tones.rx = Dcs(record, "dtcscode", rxPolarity);
    } else if (mode == "cross") {
        const std::string cross = Folded(record.field("crossmode"));
        const std::size_t arrow = cross.find("->");
        if (arrow == std::string::npos) return std::nullopt;
        const std::string txKind = cross.substr(0, arrow);
        const std::string rxKind = cross.substr(arrow + 2);
        if (txKind == "tone") {
            tones.tx = Ctcss(record, "rtonefreq");
        } else if (txKind == "dtcs") {
            tones.tx = Dcs(record, "dtcscode", txPolarity);
        } else if (!txKind.empty()) {
            return std::nullopt;
        }
        if (rxKind == "tone") {
            tones.rx = Ctcss(record, "ctonefreq");
        } else if (rxKind == "dtcs") {
            tones.rx = Dcs(record, "rxdtcscode", rxPolarity);
        } else if (!rxKind.empty()) {
            return std::nullopt;
        }
    } else {
        // An unknown mode gives nothing, which the caller reports against the Tone column.
        return std::nullopt;
    }
    return tones;
}

// The transmit frequency in MHz that Duplex and Offset give; nothing for "off" (no
// transmit), an error for what cannot be understood.
struct TransmitChoice {
    std::optional<double> mhz;
    bool understood = true;
};

TransmitChoice TransmitFrequency(const ExchangeRecord& record, double rx) {
    const std::string duplex = Folded(record.field("duplex"));
    // No Duplex means simplex: transmit equals receive.
    if (duplex.empty()) return {rx, true};
    if (duplex == "off") return {std::nullopt, true};
    const auto offset = ParseDecimal(record.field("offset"));
    // An unknown Duplex fails before Offset matters; split takes Offset as the transmit frequency
    // itself. E.g. rx 145.5, duplex "-", offset 0.6 gives 144.9.
    if (duplex != "+" && duplex != "-" && duplex != "split") return {std::nullopt, false};
    if (!offset) return {std::nullopt, false};
    if (duplex == "+") return {rx + *offset, true};
    if (duplex == "-") return {rx - *offset, true};
    return {*offset, true};
}

// A tone that did not parse never reaches PutChannelCell, so its cell keeps what it held, and it
// is reported as a missing tone; other refusals report their own reason.
void PutTone(ChannelRow& row, int col, const ToneChoice& tone, const RecordIssues& issues,
             const ChannelImportTarget& target) {
    if (tone.column.empty()) return;
    const auto refusal = tone.valid
                             ? PutChannelCell(row, col, tone.text, target.bandLow, target.bandHigh)
                             : std::optional<CellRefusal>(CellRefusal::NotAChoice);
    if (!refusal) return;
    issues.add(tone.column, *refusal == CellRefusal::NotAChoice ? texts::kToneMissing
                                                                : CellRefusalReason(*refusal));
}

// Writes the text directly without the checks of PutChannelCell; it is given only fixed choice
// texts.
void PutChoice(ChannelRow& row, std::size_t col, std::string_view text) {
    row[col] = std::string(text);
}

// Mode, Skip and Power onto their grid cells.
void CarrySettings(const ExchangeRecord& record, ChannelRow& row, const RecordIssues& issues) {
    // NFM gives narrow, FM or no Mode wide; any other mode is reported and leaves the cell as the
    // fresh row had it.
    const std::string mode = Folded(record.field("mode"));
    if (mode == "nfm") {
        PutChoice(row, kCellBandwidth, "N");
    } else if (mode == "fm" || mode.empty()) {
        PutChoice(row, kCellBandwidth, "W");
    } else {
        issues.add("mode", texts::kModeUnsupported);
    }
    // Skip "S" clears scan add; an empty Skip leaves the cell untouched. Power matches by prefix,
    // so "Low" or "lower" give LOW, while "High..." and an empty Power leave the cell untouched.
    const std::string skip = Folded(record.field("skip"));
    if (skip == "s") {
        PutChoice(row, kCellScanAdd, "OFF");
    } else if (!skip.empty()) {
        issues.add("skip", texts::kUnknownValue);
    }
    const std::string power = Folded(record.field("power"));
    if (power.starts_with("low")) {
        PutChoice(row, kCellPower, "LOW");
    } else if (!power.empty() && !power.starts_with("high")) {
        issues.add("power", texts::kUnknownValue);
    }
}

// Fields the grid has no place for are reported as NotKept when they hold text; they never stop
// the channel from being imported.
void ReportUncarried(const ExchangeRecord& record, const RecordIssues& issues) {
    constexpr auto kNotKept = ImportSeverity::NotKept;
    if (!record.field("name").empty()) issues.add("name", texts::kNameNotKept, kNotKept);
    if (!record.field("tstep").empty()) issues.add("tstep", texts::kStepNotKept, kNotKept);
    for (const char* column : {"comment", "urcall", "rpt1call", "rpt2call", "dvcode"})
        if (!record.field(column).empty()) issues.add(column, texts::kFieldNotKept, kNotKept);
}

// Locations count from 0 in some files and from 1 in others: a file that uses 0 is taken as
// counting from 0.
int LocationBase(const CsvTable& table) {
    const CsvRecord& header = table.records.front();
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const ExchangeRecord record(header, table.records[r], table.lines[r]);
        const auto location = ParseDecimal(record.field("location"));
        if (location && *location == 0) return 0;
    }
    return 1;
}

}  // namespace

// Any header cell folding to location or frequency marks the table as this form.
bool IsExchangeHeader(const CsvRecord& header) {
    return std::any_of(header.begin(), header.end(), [](const std::string& name) {
        const std::string folded = Folded(name);
        return folded == "location" || folded == "frequency";
    });
}

void ImportExchangeForm(const CsvTable& table, const ChannelImportTarget& target,
                        ChannelImportPreview& preview, ImportCollector& collector) {
    constexpr auto kSkipped = ImportSeverity::ChannelNotSet;
    // The first record is the header; table.lines[r] runs parallel to table.records[r].
    const CsvRecord& header = table.records.front();
    const int base = LocationBase(table);
    for (std::size_t r = 1; r < table.records.size(); ++r) {
        const ExchangeRecord record(header, table.records[r], table.lines[r]);
        const RecordIssues issues{record, preview};

        // Without a Location column the channel follows record order: the first data record is
        // channel 1. With it, the base rule keeps the channel at 1 or above.
        int channel = static_cast<int>(r);
        if (record.has("location")) {
            const auto location = ParseDecimal(record.field("location"));
            // Unparsable, negative, fractional or above-100000 locations skip the record; the
            // upper bound also keeps the int conversion in range.
            if (!location || *location < 0 || *location != std::floor(*location) ||
                *location > 100000) {
                issues.add("location", texts::kBadChannelNumber, kSkipped);
                continue;
            }
            channel = static_cast<int>(*location) + 1 - base;
        }
        if (channel > target.channelCount) {
            issues.add("location", texts::kBeyondChannelCount, kSkipped);
            continue;
        }

        ChannelRow row;
        const std::string frequency = record.field("frequency");
        if (frequency.empty()) {
            issues.add("frequency", texts::kNoFrequency, kSkipped);
            continue;
        }
        // An out-of-band receive frequency reports the band reason, any other refusal the general
        // receive refusal; both skip the record.
        if (const auto refusal = PutChannelCell(row, int{kCellRxFrequency}, frequency,
                                                target.bandLow, target.bandHigh)) {
            issues.add("frequency",
                       *refusal == CellRefusal::OutOfBand ? CellRefusalReason(*refusal)
                                                          : texts::kRxRefused,
                       kSkipped);
            continue;
        }
        // rx is read back from the cell as PutChannelCell accepted it, so the Duplex offset is
        // applied to the stored text.
        const double rx = ParseDecimal(row[kCellRxFrequency]).value_or(0);

        const TransmitChoice transmit = TransmitFrequency(record, rx);
        const std::string duplex = Folded(record.field("duplex"));
        const bool knownDuplex = duplex.empty() || duplex == "off" || duplex == "+" ||
                                 duplex == "-" || duplex == "split";
        // When Duplex is a known value but the result was not understood, Offset was the problem,
        // so the issue goes on Offset.
        if (!transmit.understood)
            issues.add(knownDuplex ? "offset" : "duplex", texts::kUnknownValue);
        // A frequency no radio has is out of band before it is ever written as text.
        const bool plausible = !transmit.mhz || (*transmit.mhz >= 0 && *transmit.mhz < 10000);
        const std::string tx = !transmit.mhz ? std::string()
                               : plausible   ? CanonicalMHz(*transmit.mhz)
                                             : std::string("99999");
        // The issue is filed under Offset for every duplex, even simplex and split, and the
        // transmit cell is then emptied.
        if (const auto refusal =
                PutChannelCell(row, int{kCellTxFrequency}, tx, target.bandLow, target.bandHigh)) {
            // Receive only rather than transmitting where the file did not mean to.
            issues.add("offset", CellRefusalReason(*refusal));
            PutChannelCell(row, int{kCellTxFrequency}, "", target.bandLow, target.bandHigh);
        }

        // A tone selection that cannot be read is filed under Crossmode when the mode is Cross,
        // else under Tone, and both tone cells stay as the fresh row had them.
        if (const auto tones = SelectedTones(record)) {
            PutTone(row, int{kCellRxTone}, tones->rx, issues, target);
            PutTone(row, int{kCellTxTone}, tones->tx, issues, target);
        } else {
            issues.add(Folded(record.field("tone")) == "cross" ? "crossmode" : "tone",
                       texts::kUnknownValue);
        }
        CarrySettings(record, row, issues);
        ReportUncarried(record, issues);
        // Each record reaching here goes to the collector with its line, even when some of its
        // values were dropped.
        collector.add(channel, record.line(), row, preview);
    }
}

}  // namespace orvex
