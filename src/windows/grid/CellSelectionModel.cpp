/*
 * Every move of the current index goes through one check. A real move is one to a different valid
 * cell, or any move while a row heading is current. Such a move first raises aboutToLeaveCell
 * synchronously. The target is then re-read through a persistent index, because listeners may
 * reshape the grid, and the move is dropped if the target is gone. Any completed ordinary move
 * clears the heading flag, and only the heading setters raise it. The quiet setters skip the
 * announcement.
 */
#include "windows/grid/CellSelectionModel.h"

#include <QPersistentModelIndex>

namespace orvex {

void CellSelectionModel::setCurrentIndex(const QModelIndex& index,
                                         QItemSelectionModel::SelectionFlags command) {
    // A clear (invalid target) or the first current cell is not a leave. Re-setting the same index
    // counts only while a heading is current, as when Right moves from a heading onto the row's
    // own first cell.
    const bool leaving = index.isValid() && currentIndex().isValid() &&
                         (index != currentIndex() || headingIsCurrent_);
    if (!leaving) {
        headingIsCurrent_ = false;
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    // The listeners may change the grid; keep track of the target through such changes.
    const QPersistentModelIndex target(index);
    emit aboutToLeaveCell();
    if (!target.isValid()) return;
    headingIsCurrent_ = false;
    QItemSelectionModel::setCurrentIndex(target, command);
}

void CellSelectionModel::setCurrentHeading(const QModelIndex& firstCell) {
    if (!firstCell.isValid() || (headingIsCurrent_ && firstCell == currentIndex())) return;
    const QPersistentModelIndex target(firstCell);
    if (currentIndex().isValid()) emit aboutToLeaveCell();
    if (!target.isValid()) return;
    headingIsCurrent_ = true;
    QItemSelectionModel::setCurrentIndex(target, QItemSelectionModel::Clear);
}

void CellSelectionModel::placeCurrentQuietly(const QModelIndex& index) {
    headingIsCurrent_ = false;
    QItemSelectionModel::setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void CellSelectionModel::placeHeadingQuietly(const QModelIndex& firstCell) {
    headingIsCurrent_ = true;
    QItemSelectionModel::setCurrentIndex(firstCell, QItemSelectionModel::Clear);
}

}  // namespace orvex
