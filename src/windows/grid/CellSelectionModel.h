#pragma once

#include <QItemSelectionModel>

namespace orvex {

// A selection model that announces every change of the current cell before making it, so
// that whoever listens can still read the cell being left. Every move of the current cell
// made by an item view (mouse, keys, the program through QAbstractItemView::setCurrentIndex)
// passes through setCurrentIndex().
//
// The current cell may also be the heading of a row (grid column 0), which the item view
// has no index for: the current index is then the row's first cell, with nothing selected,
// and any move from there (even onto that first cell) leaves the heading.
class CellSelectionModel : public QItemSelectionModel {
    Q_OBJECT

  public:
    using QItemSelectionModel::QItemSelectionModel;

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;

    // Makes the heading of the row of `firstCell` (the row's first cell) the current cell,
    // announced like any other move unless that heading is current already.
    void setCurrentHeading(const QModelIndex& firstCell);
    bool headingIsCurrent() const { return headingIsCurrent_; }

    // Makes `index` the current and only selected cell without an announcement: there is no
    // cell being left when the grid first gets one or loses its current one to a shrink.
    void placeCurrentQuietly(const QModelIndex& index);
    // The same for the heading of the row of `firstCell`.
    void placeHeadingQuietly(const QModelIndex& firstCell);

  signals:
    // Raised synchronously; the current index is still the cell being left.
    void aboutToLeaveCell();

  private:
    bool headingIsCurrent_ = false;
};

}  // namespace orvex
