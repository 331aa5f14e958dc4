/*
 * Holds every grid cell, headings included, as rows of string lists, plus one alignment per
 * column. It shows these to a table view shifted by one: grid row 0 and column 0 are header data,
 * and grid (r, c) is view cell (r-1, c-1). Resizes clamp to two rows and columns and send the
 * matching insert and remove notifications. Text changes are announced per cell, or, between
 * beginBatch and endBatch, gathered into spans and announced once when the outermost batch ends.
 */
#include "windows/grid/FlexGridModel.h"

#include <algorithm>
#include <utility>

#include "windows/grid/GridFormatString.h"

namespace orvex {

// Starts as 2x2 empty texts, all left-aligned, which is one corner, one heading each way and one
// view cell.
FlexGridModel::FlexGridModel(QObject* parent)
    : QAbstractTableModel(parent),
      cells_(kMinimumCount, QStringList(kMinimumCount)),
      alignments_(kMinimumCount, kGridLeftAlignment) {}

void FlexGridModel::setGridRows(int rows) {
    rows = std::max(rows, kMinimumCount);
    const int current = gridRows();
    if (rows > current) {
        // Grid rows current..rows-1 are view rows current-1..rows-2; e.g. growing from 3 to 5 grid
        // rows inserts view rows 2 and 3.
        beginInsertRows({}, current - 1, rows - 2);
        // New rows get as many empty texts as there are columns, so every row list keeps
        // gridCols() entries.
        cells_.insert(current, rows - current, QStringList(gridCols()));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows({}, rows - 1, current - 2);
        cells_.resize(rows);
        endRemoveRows();
    }
}

void FlexGridModel::setGridCols(int cols) {
    cols = std::max(cols, kMinimumCount);
    const int current = gridCols();
    if (cols > current) {
        beginInsertColumns({}, current - 1, cols - 2);
        for (QStringList& rowTexts : cells_)
            rowTexts.resize(cols);
        alignments_.resize(cols, kGridLeftAlignment);
        endInsertColumns();
    } else if (cols < current) {
        beginRemoveColumns({}, cols - 1, current - 2);
        for (QStringList& rowTexts : cells_)
            rowTexts.resize(cols);
        alignments_.resize(cols);
        endRemoveColumns();
    }
}

bool FlexGridModel::containsCell(int row, int col) const {
    return row >= 0 && row < gridRows() && col >= 0 && col < gridCols();
}

QString FlexGridModel::cellText(int row, int col) const {
    return containsCell(row, col) ? cells_[row][col] : QString();
}

void FlexGridModel::setCellText(int row, int col, const QString& text) {
    // Unchanged text emits nothing, so redraws follow real changes only.
    if (!containsCell(row, col) || cells_[row][col] == text) return;
    cells_[row][col] = text;
    announceCellChanged(row, col);
}

Qt::Alignment FlexGridModel::colAlignment(int col) const {
    return col >= 0 && col < gridCols() ? alignments_[col] : kGridLeftAlignment;
}

void FlexGridModel::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= gridCols() || alignments_[col] == alignment) return;
    alignments_[col] = alignment;
    // Column 0 holds the corner and the row headings, so its alignment change refreshes the corner
    // and every vertical header section.
    if (col == 0) {
        emit cornerChanged();
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        return;
    }
    emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    // Every cell of the column re-reads its alignment.
    emit dataChanged(index(0, col - 1), index(rowCount() - 1, col - 1), {Qt::TextAlignmentRole});
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // The view sees one row fewer than the grid, because the heading row is header data.
    return parent.isValid() ? 0 : gridRows() - 1;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : gridCols() - 1;
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return roleValue(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) return roleValue(0, section + 1, role);
    return roleValue(section + 1, 0, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    // Cells are selectable but not editable in the view. Editing happens through overlays placed
    // by FlexGrid.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant FlexGridModel::roleValue(int row, int col, int role) const {
    if (!containsCell(row, col)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return cells_[row][col];
        case Qt::TextAlignmentRole:
            // Item views of this Qt version read the alignment back with toInt().
            return alignments_[col].toInt();
        default:
            return {};
    }
}

void FlexGridModel::Span::extend(int index) {
    // A negative first means nothing has been recorded yet; e.g. extend(4) then extend(2) gives
    // first 2, last 4.
    first = first < 0 ? index : std::min(first, index);
    last = std::max(last, index);
}

void FlexGridModel::beginBatch() {
    ++batchDepth_;
}

void FlexGridModel::endBatch() {
    // An unmatched endBatch is ignored, and only the outermost one flushes.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // The spans are reset before any signal, so cells that listeners change during the flush are
    // announced on their own.
    const Span rows = std::exchange(batchRows_, {});
    const Span cols = std::exchange(batchCols_, {});
    const Span rowHeadings = std::exchange(batchRowHeadings_, {});
    const Span colHeadings = std::exchange(batchColHeadings_, {});
    if (std::exchange(batchCorner_, false)) emit cornerChanged();
    // Rows or columns may have gone since; announce only what still exists.
    const auto within = [](Span span, int count) {
        span.last = std::min(span.last, count);
        return span;
    };
    const Span r = within(rows, rowCount());
    const Span c = within(cols, columnCount());
    // One rectangle covers every changed cell, including unchanged cells lying between them.
    if (r.first >= 1 && c.first >= 1 && r.first <= r.last && c.first <= c.last)
        emit dataChanged(index(r.first - 1, c.first - 1), index(r.last - 1, c.last - 1),
                         {Qt::DisplayRole});
    const Span h = within(rowHeadings, rowCount());
    if (h.first >= 1 && h.first <= h.last)
        emit headerDataChanged(Qt::Vertical, h.first - 1, h.last - 1);
    const Span v = within(colHeadings, columnCount());
    if (v.first >= 1 && v.first <= v.last)
        emit headerDataChanged(Qt::Horizontal, v.first - 1, v.last - 1);
}

void FlexGridModel::announceCellChanged(int row, int col) {
    // While batching, changes are sorted into the corner, column headings, row headings and cells,
    // and only recorded.
    if (batchDepth_ > 0) {
        if (row == 0 && col == 0) {
            batchCorner_ = true;
        } else if (row == 0) {
            batchColHeadings_.extend(col);
        } else if (col == 0) {
            batchRowHeadings_.extend(row);
        } else {
            batchRows_.extend(row);
            batchCols_.extend(col);
        }
        return;
    }
    if (row == 0 && col == 0) {
        emit cornerChanged();
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex cell = index(row - 1, col - 1);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}

}  // namespace orvex
