/*
 * Wraps a table view and its model into a grid addressed with the headings counted: grid row and
 * column 0 are the view's header sections, and grid (r, c) is view (r-1, c-1). The selection
 * model's announcement is forwarded as leaveCell. An event filter on the viewport, both headers
 * and the corner follows the mouse, recording the cell under it and turning left presses and
 * releases into clicked, doubleClicked and row-heading drag signals. After every resize,
 * keepCurrentCellValid quietly restores a current, selected cell or heading.
 */
#include "windows/grid/FlexGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "windows/grid/CellSelectionModel.h"
#include "windows/grid/FlexGridModel.h"
#include "windows/grid/FlexGridView.h"
#include "windows/grid/GridFormatString.h"

namespace orvex {

namespace {

// Grid row or column of a header section or view row/column; -1 when there is none.
int GridIndex(int viewIndex) {
    // Adds one for the heading row or column; e.g. view row 0 is grid row 1. The view's -1 for
    // "none" stays -1.
    return viewIndex < 0 ? -1 : viewIndex + 1;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent)
    : QWidget(parent), model_(new FlexGridModel(this)), view_(new FlexGridView(model_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    // A direct connection makes leaveCell handlers run inside the selection model's
    // setCurrentIndex, while currentIndex still names the cell being left.
    connect(view_->cellSelectionModel(), &CellSelectionModel::aboutToLeaveCell, this,
            &FlexGrid::leaveCell, Qt::DirectConnection);
    connect(view_, &FlexGridView::focusLost, this, &FlexGrid::lostFocus);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);

    // The mouse over the cells, the two headings and the corner.
    for (QWidget* part :
         {view_->viewport(), view_->horizontalHeader()->viewport(),
          view_->verticalHeader()->viewport(), static_cast<QWidget*>(view_->cornerButton())}) {
        // The filter only observes: eventFilter passes every event on, so the view still handles
        // each press itself.
        part->installEventFilter(this);
    }
    // A fresh model is 2x2 grid cells, which is a single view cell. It is made current and
    // selected here without a leaveCell.
    keepCurrentCellValid();
}

FlexGrid::~FlexGrid() {
    // The view is destroyed after this object, and gives up the focus on the way; nothing it
    // or its parts emit then reaches the grid's signals (or the window listening to them).
    view_->disconnect(this);
    view_->cellSelectionModel()->disconnect(this);
    view_->horizontalScrollBar()->disconnect(this);
    view_->verticalScrollBar()->disconnect(this);
}

int FlexGrid::rows() const {
    return model_->gridRows();
}

void FlexGrid::setRows(int rows) {
    // The heading flag is read before the resize, so that keepCurrentCellValid can put the current
    // position back on a heading after rows vanish.
    const bool onHeading = view_->cellSelectionModel()->headingIsCurrent();
    model_->setGridRows(rows);
    keepCurrentCellValid(onHeading);
}

int FlexGrid::cols() const {
    return model_->gridCols();
}

void FlexGrid::setCols(int cols) {
    const bool onHeading = view_->cellSelectionModel()->headingIsCurrent();
    model_->setGridCols(cols);
    keepCurrentCellValid(onHeading);
}

void FlexGrid::setFormatString(const QString& format) {
    const QList<GridHeading> headings = ParseGridFormatString(format);
    // setCols clamps to at least 2, so a format with a single text still yields two columns, and
    // the second heading keeps its old text.
    setCols(static_cast<int>(headings.size()));
    for (int col = 0; col < headings.size(); ++col) {
        // Column 0's heading lands in the corner cell, grid (0, 0).
        model_->setCellText(0, col, headings[col].text);
        model_->setColAlignment(col, headings[col].alignment);
    }
}

Qt::Alignment FlexGrid::colAlignment(int col) const {
    return model_->colAlignment(col);
}

QString FlexGrid::textMatrix(int row, int col) const {
    return model_->cellText(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    model_->setCellText(row, col, text);
}

QString FlexGrid::text() const {
    return textMatrix(row(), col());
}

void FlexGrid::setText(const QString& text) {
    setTextMatrix(row(), col(), text);
}

int FlexGrid::row() const {
    return GridIndex(view_->currentIndex().row());
}

int FlexGrid::col() const {
    // While a heading is current the view's index still sits on the row's first cell (view column
    // 0, grid column 1), so the flag must override it.
    if (view_->cellSelectionModel()->headingIsCurrent()) return 0;
    return GridIndex(view_->currentIndex().column());
}

void FlexGrid::setRow(int row) {
    setCurrentCell(row, col());
}

void FlexGrid::setCol(int col) {
    setCurrentCell(row(), col);
}

void FlexGrid::setCurrentCell(int row, int col) {
    // Row 0 and anything beyond the grid are ignored; e.g. with rows() == 5, setCurrentCell(5, 1)
    // changes nothing.
    if (row < 1 || row >= rows() || col < 0 || col >= cols()) return;
    if (col == 0) {
        makeHeadingCurrent(row);
        return;
    }
    // Going through the view routes the move through the selection model, which announces
    // leaveCell first.
    view_->setCurrentIndex(model_->index(row - 1, col - 1));
}

void FlexGrid::makeHeadingCurrent(int row) {
    // The view takes the row's first cell as current; it must not scroll sideways to it,
    // since the heading column never scrolls. Only a row out of sight is brought into it.
    const bool autoScroll = view_->hasAutoScroll();
    view_->setAutoScroll(false);
    view_->cellSelectionModel()->setCurrentHeading(model_->index(row - 1, 0));
    view_->setAutoScroll(autoScroll);
    const int viewRow = view_->currentIndex().row();
    const int top = view_->rowViewportPosition(viewRow);
    // Returns when the row is wholly visible: its top is at or below the viewport's top and its
    // bottom within the viewport's height.
    if (top >= 0 && top + view_->rowHeight(viewRow) <= view_->viewport()->height()) return;
    QScrollBar* across = view_->horizontalScrollBar();
    const int acrossValue = across->value();
    view_->scrollTo(view_->currentIndex());
    // scrollTo may also scroll sideways toward the first cell. Restoring the horizontal value
    // keeps only the vertical part.
    across->setValue(acrossValue);
}

void FlexGrid::setRangeSelection(bool on) {
    view_->setSelectionMode(on ? QAbstractItemView::ContiguousSelection
                               : QAbstractItemView::SingleSelection);
}

QRect FlexGrid::selectedArea() const {
    const QItemSelection selection = view_->selectionModel()->selection();
    // An empty selection (for instance while a heading is current) gives the current cell as a 1x1
    // rectangle, x = column, y = row.
    if (selection.isEmpty()) return {col(), row(), 1, 1};
    QRect area;
    // Each range is shifted to grid indices and united. Contiguous selection normally gives a
    // single range.
    for (const QItemSelectionRange& range : selection)
        area |=
            QRect(GridIndex(range.left()), GridIndex(range.top()), range.width(), range.height());
    return area;
}

void FlexGrid::selectArea(const QRect& area) {
    // Clipped to the cells below and right of the headings; e.g. with 5 rows and 4 columns, the
    // limit is x 1-3, y 1-4. A rectangle wholly outside leaves the selection unchanged.
    const QRect inside = area.intersected(QRect(1, 1, cols() - 1, rows() - 1));
    if (inside.isEmpty()) return;
    const QItemSelection selection(model_->index(inside.top() - 1, inside.left() - 1),
                                   model_->index(inside.bottom() - 1, inside.right() - 1));
    view_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::beginUpdate() {
    model_->beginBatch();
}

void FlexGrid::endUpdate() {
    model_->endBatch();
}

QRect FlexGrid::cellRect() const {
    const QModelIndex current = view_->currentIndex();
    if (view_->cellSelectionModel()->headingIsCurrent()) {
        const QHeaderView* side = view_->verticalHeader();
        // sectionViewportPosition is the section's y inside the header's viewport, and mapTo
        // converts it into grid coordinates.
        const QPoint topLeft(0, side->sectionViewportPosition(current.row()));
        return {side->viewport()->mapTo(this, topLeft),
                QSize(side->width(), side->sectionSize(current.row()))};
    }
    const QRect inViewport = view_->visualRect(current);
    return {view_->viewport()->mapTo(this, inViewport.topLeft()), inViewport.size()};
}

int FlexGrid::colWidth(int col) const {
    // Column 0's width is that of the row-heading column.
    if (col == 0) return view_->verticalHeader()->width();
    return view_->columnWidth(col - 1);
}

void FlexGrid::setColWidth(int col, int width) {
    if (col == 0) {
        // The heading column's width is pinned. Other columns out of range are ignored.
        view_->verticalHeader()->setFixedWidth(width);
    } else if (col > 0 && col < cols()) {
        view_->setColumnWidth(col - 1, width);
    }
}

void FlexGrid::placeOverCurrentCell(QWidget* editor, bool useCellHeight) {
    if (editor->parentWidget() != this) editor->setParent(this);
    QRect area = cellRect();
    // A drop-down keeps its own closed height instead of stretching to the row.
    if (!useCellHeight) area.setHeight(editor->sizeHint().height());
    editor->setGeometry(area);
    editor->raise();
}

void FlexGrid::hideOverlay(QWidget* editor) {
    // The focus is moved to the view before hiding, so that it does not pass on to the next widget
    // in the window.
    if (editor->isAncestorOf(editor->window()->focusWidget())) {
        view_->setFocus(Qt::OtherFocusReason);
    }
    editor->hide();
}

QTableView* FlexGrid::view() const {
    return view_;
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        trackMouse(watched, mouse->position().toPoint());
        // Only the left button drives clicked and doubleClicked. Other buttons and moves only
        // update the cell under the mouse.
        if (mouse->button() == Qt::LeftButton) followLeftButton(type);
        // Row headings also receive moves, because a drag checks which buttons are still held.
        if (watched == view_->verticalHeader()->viewport())
            followRowHeadings(type, mouse->button(), mouse->buttons());
    }
    return QWidget::eventFilter(watched, event);
}

void FlexGrid::followLeftButton(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
            pressed_ = true;
            doubleClicking_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = true;
            doubleClicking_ = true;
            emit doubleClicked();
            break;
        case QEvent::MouseButtonRelease:
            // A release with no tracked press (the press happened outside the watched parts)
            // raises no click.
            if (!pressed_) break;
            pressed_ = false;
            // The release that ends a double click is not another click.
            if (!doubleClicking_) emit clicked();
            break;
        default:
            break;
    }
}

void FlexGrid::followRowHeadings(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    if (type == QEvent::MouseButtonPress && button == Qt::LeftButton) {
        // mouseRow_ was just set by trackMouse. A press below the last row gives -1, which is
        // clamped to 0, so no drag starts.
        headingDragRow_ = std::max(mouseRow_, 0);
        if (headingDragRow_ > 0) emit rowHeadingPressed();
    } else if (type == QEvent::MouseMove && headingDragRow_ > 0) {
        // A press whose release went elsewhere (a message box shown meanwhile) ends here.
        if (!held.testFlag(Qt::LeftButton)) {
            headingDragRow_ = 0;
        } else if (mouseRow_ > 0 && mouseRow_ != headingDragRow_) {
            // Only a change of row emits, so moving within one heading raises nothing.
            headingDragRow_ = mouseRow_;
            emit rowHeadingDragged();
        }
    } else if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton) {
        headingDragRow_ = 0;
    }
}

bool FlexGrid::focusNextPrevChild(bool next) {
    // A focused editor over the grid that is being hidden hands the focus on through here;
    // the grid takes it back rather than letting it wander to the next widget.
    QWidget* focus = QApplication::focusWidget();
    // A focused widget inside the grid but outside the view that is no longer visible can only be
    // an overlay editor that was just hidden.
    const bool hiddenEditorHasFocus = focus != nullptr && isAncestorOf(focus) &&
                                      !view_->isAncestorOf(focus) && !focus->isVisible();
    if (hiddenEditorHasFocus) {
        view_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void FlexGrid::trackMouse(QObject* part, const QPoint& position) {
    if (part == view_->viewport()) {
        // rowAt and columnAt give -1 beyond the last row or column, which stays -1.
        mouseRow_ = GridIndex(view_->rowAt(position.y()));
        mouseCol_ = GridIndex(view_->columnAt(position.x()));
    } else if (part == view_->horizontalHeader()->viewport()) {
        mouseRow_ = 0;
        mouseCol_ = GridIndex(view_->horizontalHeader()->logicalIndexAt(position));
    } else if (part == view_->verticalHeader()->viewport()) {
        mouseRow_ = GridIndex(view_->verticalHeader()->logicalIndexAt(position));
        mouseCol_ = 0;
    } else {
        // Anything else watched is the corner button: row 0, column 0.
        mouseRow_ = 0;
        mouseCol_ = 0;
    }
}

void FlexGrid::keepCurrentCellValid(bool onHeading) {
    CellSelectionModel* selection = view_->cellSelectionModel();
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid()) {
        // No current index, as at construction: the first cell becomes current without an
        // announcement.
        selection->placeCurrentQuietly(model_->index(0, 0));
    } else if (onHeading) {
        // A shrink past the current heading has moved the view to a row still there.
        selection->placeHeadingQuietly(current.siblingAtColumn(0));
    } else if (!selection->isSelected(current)) {
        // A removal can leave the moved current index unselected. Reselecting it quietly keeps the
        // current cell selected.
        selection->placeCurrentQuietly(current);
    }
}

}  // namespace orvex
