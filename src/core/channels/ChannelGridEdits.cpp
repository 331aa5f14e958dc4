/*
 * Edits a fixed-length list of channel rows. It copies a rectangle of cells to tab-separated text,
 * parses such text, and pastes it back through PutChannelCell. It also inserts, deletes and moves
 * channels. No row operation changes the row count, and each ends with Renumber, so cell 0 always
 * matches the position again. A span outside the grid makes them return without change.
 */
#include "core/channels/ChannelGridEdits.h"

#include <algorithm>

#include "core/codec/NumberText.h"

namespace orvex {

namespace {

ChannelRow EmptyChannel(int number) {
    ChannelRow row;
    row[kCellNumber] = std::to_string(number);
    return row;
}

// Channel numbers stay with the positions.
void Renumber(ChannelRows& rows, int from) {
    // Starts at row `from`, clamped to 1; rows above it already hold the right numbers.
    for (auto n = static_cast<std::size_t>(std::max(from, 1) - 1); n < rows.size(); ++n)
        rows[n][kCellNumber] = std::to_string(n + 1);
}

bool ValidSpan(const ChannelRows& rows, int first, int last) {
    return first >= 1 && first <= last && last <= static_cast<int>(rows.size());
}

}  // namespace

std::string FormatCellBlock(const ChannelRows& rows, const CellArea& area) {
    std::string text;
    for (int r = area.top; r <= area.bottom; ++r) {
        for (int c = area.left; c <= area.right; ++c) {
            if (c > area.left) text.push_back('\t');
            // A cell outside the grid adds nothing but keeps its tab, so the text keeps the
            // rectangle's shape; e.g. two columns of a missing row give a tab and a line feed.
            if (r >= 1 && r <= static_cast<int>(rows.size()) && c >= 0 &&
                c < static_cast<int>(kChannelRowCells))
                text += Trim(rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
        }
        text.push_back('\n');
    }
    return text;
}

CellBlock ParseCellBlock(std::string_view text) {
    CellBlock block;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Drops the CR of a CR LF ending. Text that ends in LF yields no extra empty row, because
        // the loop stops once the text is empty.
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::vector<std::string> cells;
        while (true) {
            const std::size_t tab = line.find('\t');
            // Every line gives at least one cell: "a", tab, "b" gives two cells, an empty line
            // gives one empty cell, and a trailing tab gives an empty last cell.
            cells.emplace_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        block.push_back(std::move(cells));
    }
    return block;
}

bool IsOneCell(const CellBlock& block) {
    return block.size() == 1 && block.front().size() == 1;
}

std::vector<RefusedCell> PasteCellBlock(ChannelRows& rows, const CellArea& target,
                                        const CellBlock& block, double bandLow, double bandHigh) {
    std::vector<RefusedCell> refused;
    if (block.empty()) return refused;
    const bool fill = IsOneCell(block);
    // A single cell repeats over the whole target, e.g. six times for three rows by two columns.
    // Any other block keeps its own rows and row widths, and only its corner is placed.
    const int height = fill ? target.rowCount() : static_cast<int>(block.size());
    for (int dr = 0; dr < height; ++dr) {
        const int row = target.top + dr;
        const auto& texts = fill ? block.front() : block[static_cast<std::size_t>(dr)];
        const int width = fill ? target.colCount() : static_cast<int>(texts.size());
        for (int dc = 0; dc < width; ++dc) {
            const int col = target.left + dc;
            const std::string& text = fill ? texts.front() : texts[static_cast<std::size_t>(dc)];
            // Rows below the grid are refused whole; no column check happens here.
            if (row > static_cast<int>(rows.size())) {
                refused.push_back({row, col, text, CellRefusal::BeyondLastChannel});
                continue;
            }
            ChannelRow& channel = rows[static_cast<std::size_t>(row - 1)];
            if (const auto why = PutChannelCell(channel, col, text, bandLow, bandHigh))
                refused.push_back({row, col, text, *why});
        }
    }
    return refused;
}

void InsertEmptyChannel(ChannelRows& rows, int row) {
    if (!ValidSpan(rows, row, row)) return;
    rows.insert(rows.begin() + (row - 1), EmptyChannel(row));
    // Dropping the last row keeps the count, so the last channel is lost.
    rows.pop_back();
    Renumber(rows, row);
}

void DeleteChannels(ChannelRows& rows, int first, int last) {
    if (!ValidSpan(rows, first, last)) return;
    rows.erase(rows.begin() + (first - 1), rows.begin() + last);
    // Appends one empty row per deleted row, e.g. three for rows 4 to 6. Their placeholder number
    // 0 is then replaced by Renumber.
    for (int n = 0; n <= last - first; ++n)
        rows.push_back(EmptyChannel(0));
    Renumber(rows, first);
}

bool MoveChannels(ChannelRows& rows, int first, int last, int delta) {
    if (!ValidSpan(rows, first, last) || (delta != -1 && delta != 1)) return false;
    if (first + delta < 1 || last + delta > static_cast<int>(rows.size())) return false;
    const auto begin = rows.begin() + (first - 1);
    const auto end = rows.begin() + last;
    if (delta < 0) {
        // E.g. first 3, last 5, up: positions 2 to 5 become old rows 3, 4, 5, 2, and renumbering
        // starts at 2. Down instead turns positions 3 to 6 into old rows 6, 3, 4, 5.
        std::rotate(begin - 1, begin, end);
    } else {
        std::rotate(begin, end, end + 1);
    }
    Renumber(rows, first + std::min(delta, 0));
    return true;
}

}  // namespace orvex
