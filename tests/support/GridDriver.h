#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "windows/grid/FlexGrid.h"

namespace orvex::test {

// Drives a grid as a user does with the mouse and the keys: click a cell (a heading with row
// or column 0), type into the editor laid over it, choose an item of a drop-down, leave.

// Where the mouse lands on a cell: the cells' viewport (scrolled to the cell first), a row's
// heading for column 0, a column's heading for row 0, the corner for (0, 0).
struct CellSpot {
    QWidget* widget;
    QPoint position;
};

inline CellSpot CellSpotOf(const FlexGrid* grid, int row, int col) {
    QTableView* view = grid->view();
    QHeaderView* top = view->horizontalHeader();
    QHeaderView* side = view->verticalHeader();
    if (row == 0 && col == 0) {
        auto* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        return {corner, corner->rect().center()};
    }
    if (row == 0) {
        const int x = top->sectionViewportPosition(col - 1) + top->sectionSize(col - 1) / 2;
        return {top->viewport(), QPoint(x, top->height() / 2)};
    }
    if (col == 0) {
        view->scrollTo(view->model()->index(row - 1, 0));
        const int y = side->sectionViewportPosition(row - 1) + side->sectionSize(row - 1) / 2;
        return {side->viewport(), QPoint(side->width() / 2, y)};
    }
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->scrollTo(index);
    return {view->viewport(), view->visualRect(index).center()};
}

inline void ClickCell(const FlexGrid* grid, int row, int col) {
    const CellSpot spot = CellSpotOf(grid, row, col);
    QTest::mouseClick(spot.widget, Qt::LeftButton, {}, spot.position);
}

// As the system delivers one: press, release, double click, release.
inline void DoubleClickCell(const FlexGrid* grid, int row, int col) {
    const CellSpot spot = CellSpotOf(grid, row, col);
    QTest::mouseClick(spot.widget, Qt::LeftButton, {}, spot.position);
    QTest::mouseDClick(spot.widget, Qt::LeftButton, {}, spot.position);
    QTest::mouseRelease(spot.widget, Qt::LeftButton, {}, spot.position);
}

// Types `text` over everything an editor's field holds.
inline void TypeOver(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Chooses `item` of a drop-down as the arrow keys do; false when it has no such item.
inline bool ChooseItem(QComboBox* list, const QString& item) {
    const int target = list->findText(item);
    if (target < 0) return false;
    list->setFocus();
    for (int step = 0; step <= list->count() && list->currentIndex() != target; ++step)
        QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    return list->currentIndex() == target;
}

// Leaves the edited cell for (row, col) as the arrow keys and clicks do.
inline void LeaveTo(FlexGrid* grid, int row, int col) {
    grid->setCurrentCell(row, col);
}

}  // namespace orvex::test
