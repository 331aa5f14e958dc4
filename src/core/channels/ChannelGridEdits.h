#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/channels/ChannelCellCheck.h"
#include "core/channels/ChannelRecord.h"

namespace orvex {

// The grid's channels: element 0 is channel 1. Cell 0 of each row is its channel number,
// which stays with the position when channels move.
using ChannelRows = std::vector<ChannelRow>;

// A rectangle of cells in grid terms: rows from 1, columns 1 to 11.
struct CellArea {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    [[nodiscard]] int rowCount() const { return bottom - top + 1; }
    [[nodiscard]] int colCount() const { return right - left + 1; }
};

// Texts of a block of cells, row by row.
using CellBlock = std::vector<std::vector<std::string>>;

struct RefusedCell {
    int row = 0;
    int col = 0;
    std::string text;
    CellRefusal reason = CellRefusal::NotAChoice;
};

// The cells of `area` as text for the clipboard: cells separated by tabs, every row ended by
// a line feed, each cell without the blanks around it, as the grid shows it.
std::string FormatCellBlock(const ChannelRows& rows, const CellArea& area);

// Clipboard text back into cells: rows end at LF or CR LF (a last line without one counts
// too), cells are separated by tabs. Nothing gives an empty block.
CellBlock ParseCellBlock(std::string_view text);

// True for a block of exactly one cell (one row, no tab).
[[nodiscard]] bool IsOneCell(const CellBlock& block);

// Puts `block` into the grid with its top-left cell at the top-left of `target`; a block of
// one cell fills the whole target instead. Each cell goes through PutChannelCell, row by row
// and left to right, so a pasted receive frequency prepares the channel for the cells after
// it. Cells that are refused keep their text and are listed in the order met.
std::vector<RefusedCell> PasteCellBlock(ChannelRows& rows, const CellArea& target,
                                        const CellBlock& block, double bandLow, double bandHigh);

// Row operations; rows are counted from 1. The number of channels never changes: inserting
// pushes the last channel out, deleting brings empty channels in at the end.
void InsertEmptyChannel(ChannelRows& rows, int row);
void DeleteChannels(ChannelRows& rows, int first, int last);
// Moves channels first..last one place up (delta -1) or down (+1); false at the grid's edge.
bool MoveChannels(ChannelRows& rows, int first, int last, int delta);

}  // namespace orvex
