/*
 * Drives a FlexGrid through mouse clicks, drags, keys, program calls and focus changes, and checks
 * which of its signals are raised, in what order and with which cell current at that moment. Each
 * test builds a fresh GridWindow and shows it active when real input is needed. It hooks lambdas,
 * a QSignalSpy or a LeaveRecorder to the grid before acting, then compares what was recorded.
 * Cells are written as QPoint(row, col), and row 0 and column 0 are headings. Mouse input goes
 * through CellSpotOf and ClickCell from the support driver, and key input goes to grid->view().
 */
#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include "support/GridDriver.h"
#include "support/TestMain.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Packs the current row into x and the current column into y, the order every comparison in the
// file uses; QPoint(3, 2) means row 3, column 2.
QPoint CurrentCell(const FlexGrid& grid) {
    return {grid.row(), grid.col()};
}

// A window with a grid of 30 rows and 6 columns, small enough to scroll both ways, and a
// field beside it that can take the focus away.
class GridWindow : public QWidget {
  public:
    // Five columns of 90 pixels beside the heading column are wider than the 320-pixel window, and
    // 30 rows are taller than it, so both scroll bars get a range.
    GridWindow() {
        auto* layout = new QVBoxLayout(this);
        grid = new FlexGrid(this);
        grid->setObjectName("MSF_Test");
        grid->setRows(30);
        grid->setFormatString("^No|^A|^B|^C|^D|^E");
        for (int col = 1; col < grid->cols(); ++col)
            grid->setColWidth(col, 90);
        elsewhere = new QLineEdit(this);
        layout->addWidget(grid);
        layout->addWidget(elsewhere);
        resize(320, 260);
    }
    // Returns false if the window system does not activate the window in time; callers wrap it in
    // QVERIFY so that synthetic mouse and key events reach an active window.
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // Both widgets are children of the window, which deletes them, except where a test deletes the
    // grid itself.
    FlexGrid* grid;
    QLineEdit* elsewhere;
};

// What the leaveCell handlers saw: the current cell at the moment each was raised.
struct LeaveRecorder {
    // The handler runs during the emit, so each entry is the cell current before the move that
    // raised leaveCell. A recorder made before a setup move also records that move. The grid is
    // the context object, so the connection goes away with the grid.
    explicit LeaveRecorder(FlexGrid* grid) {
        QObject::connect(grid, &FlexGrid::leaveCell, grid,
                         [this, grid] { seen.append(CurrentCell(*grid)); });
    }
    QList<QPoint> seen;
};

}  // namespace

class FlexGridEventsTest : public QObject {
    Q_OBJECT

  private slots:
    // A click on a heading or on the corner is expected to leave the current cell at (1, 1), where
    // a new grid starts.
    void clickReportsTheCellUnderTheMouse_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QPoint>("current");
        QTest::newRow("cell") << 3 << 2 << QPoint(3, 2);
        QTest::newRow("current cell") << 1 << 1 << QPoint(1, 1);
        QTest::newRow("heading row") << 0 << 2 << QPoint(1, 1);
        QTest::newRow("heading column") << 4 << 0 << QPoint(1, 1);
        QTest::newRow("corner") << 0 << 0 << QPoint(1, 1);
    }
    // The clicked handler captures both the mouse cell and the current cell at emit time. The
    // first data row expects the current cell to have reached (3, 2) already, so the move happens
    // before clicked is raised. A single click must raise no doubleClicked.
    void clickReportsTheCellUnderTheMouse() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QPoint, current);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QList<QPoint> atClick;
        QList<QPoint> currentAtClick;
        connect(grid, &FlexGrid::clicked, grid, [&] {
            atClick.append({grid->mouseRow(), grid->mouseCol()});
            currentAtClick.append(CurrentCell(*grid));
        });
        QSignalSpy doubleClicks(grid, &FlexGrid::doubleClicked);

        ClickCell(grid, row, col);

        // mouseRow and mouseCol report the cell clicked even on a heading or the corner, where the
        // current cell does not follow.
        QCOMPARE(atClick, QList<QPoint>{QPoint(row, col)});
        QCOMPARE(currentAtClick, QList<QPoint>{current});
        QCOMPARE(CurrentCell(*grid), current);
        QCOMPARE(doubleClicks.count(), 0);
    }

    void doubleClickReportsTheCellUnderTheMouse_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("cell") << 2 << 3;
        QTest::newRow("heading row") << 0 << 1;
        QTest::newRow("heading column") << 2 << 0;
    }
    void doubleClickReportsTheCellUnderTheMouse() {
        QFETCH(int, row);
        QFETCH(int, col);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QList<QPoint> atDoubleClick;
        connect(grid, &FlexGrid::doubleClicked, grid, [&] {
            atDoubleClick.append({grid->mouseRow(), grid->mouseCol()});
        });
        QSignalSpy clicks(grid, &FlexGrid::clicked);
        // CellSpotOf returns the widget that receives events for that cell (viewport or header)
        // and a point inside it, so headings are hit on their own widgets.
        const CellSpot spot = CellSpotOf(grid, row, col);

        // A double click as the system delivers it: press, release, double click, release.
        QTest::mouseClick(spot.widget, Qt::LeftButton, {}, spot.position);
        QTest::mouseDClick(spot.widget, Qt::LeftButton, {}, spot.position);
        QTest::mouseRelease(spot.widget, Qt::LeftButton, {}, spot.position);

        QCOMPARE(atDoubleClick, QList<QPoint>{QPoint(row, col)});
        // Only the first click of the pair counts as a click; the double click must not add a
        // second clicked.
        QCOMPARE(clicks.count(), 1);
    }

    void clickBeyondTheLastRowReportsNoRow() {
        GridWindow window;
        // With three rows, the area below the last row stays empty inside the viewport.
        window.grid->setRows(3);
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        // Seeded with values no click could report, so a clicked that never fires fails the
        // comparison.
        QPoint atClick(99, 99);
        connect(grid, &FlexGrid::clicked, grid, [&] {
            atClick = {grid->mouseRow(), grid->mouseCol()};
        });
        QWidget* viewport = grid->view()->viewport();
        // The rectangle of model index (1, 0) is the last cell drawn; clicking 10 pixels under it
        // hits empty space, and the QVERIFY checks that the point is still inside the viewport.
        const QRect lastCell = grid->view()->visualRect(grid->view()->model()->index(1, 0));
        QVERIFY(lastCell.bottom() + 10 < viewport->height());

        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          QPoint(lastCell.center().x(), lastCell.bottom() + 10));

        // The expected row of -1 marks empty space below the rows, while the x, taken from model
        // column 0, is expected to report grid column 1.
        QCOMPARE(atClick, QPoint(-1, 1));
        QCOMPARE(CurrentCell(*grid), QPoint(1, 1));
    }

    // A press on a row heading and a drag over others report each row reached, and move
    // neither the current cell nor the selection.
    void rowHeadingPressAndDrag() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        // Range selection is on so a drag over cells could grow the selection; the final checks
        // show the heading drag does not.
        grid->setRangeSelection(true);
        QList<int> pressed;
        QList<int> dragged;
        connect(grid, &FlexGrid::rowHeadingPressed, grid, [&] { pressed << grid->mouseRow(); });
        connect(grid, &FlexGrid::rowHeadingDragged, grid, [&] { dragged << grid->mouseRow(); });
        QSignalSpy clicks(grid, &FlexGrid::clicked);
        QSignalSpy leaves(grid, &FlexGrid::leaveCell);
        const CellSpot from = CellSpotOf(grid, 2, 0);

        QTest::mousePress(from.widget, Qt::LeftButton, {}, from.position);
        // Row 2 repeats the pressed row and the second 3 repeats the previous one, so only 3, 5
        // and 4 are expected as drags: a drag is reported only when the row under the mouse
        // changes.
        for (int row : {2, 3, 3, 5, 4})
            QTest::mouseMove(from.widget, CellSpotOf(grid, row, 0).position);
        // A point above the headings lies on no row, and nothing is expected for it; the release
        // on row 4 also adds no drag.
        QTest::mouseMove(from.widget, QPoint(from.position.x(), -5));  // above the headings
        QTest::mouseRelease(from.widget, Qt::LeftButton, {}, CellSpotOf(grid, 4, 0).position);
        // The next press starts from its own row.
        QTest::mousePress(from.widget, Qt::LeftButton, {}, CellSpotOf(grid, 6, 0).position);
        QTest::mouseMove(from.widget, CellSpotOf(grid, 7, 0).position);
        QTest::mouseRelease(from.widget, Qt::LeftButton, {}, CellSpotOf(grid, 7, 0).position);

        QCOMPARE(pressed, QList<int>({2, 6}));
        QCOMPARE(dragged, QList<int>({3, 5, 4, 7}));
        // Each press and release on a row heading still raises clicked, once for each of the two
        // gestures.
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(leaves.count(), 0);
        QCOMPARE(CurrentCell(*grid), QPoint(1, 1));
        QCOMPARE(grid->selectedArea(), QRect(1, 1, 1, 1));
    }

    void noRowHeadingPressElsewhere_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("cell") << 3 << 2;
        QTest::newRow("heading row") << 0 << 2;
        QTest::newRow("corner") << 0 << 0;
    }
    // A press followed by a 40-pixel drag downwards must raise neither heading signal when it
    // starts on a cell, the heading row or the corner.
    void noRowHeadingPressElsewhere() {
        QFETCH(int, row);
        QFETCH(int, col);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QSignalSpy pressed(grid, &FlexGrid::rowHeadingPressed);
        QSignalSpy dragged(grid, &FlexGrid::rowHeadingDragged);
        const CellSpot spot = CellSpotOf(grid, row, col);
        QTest::mousePress(spot.widget, Qt::LeftButton, {}, spot.position);
        QTest::mouseMove(spot.widget, spot.position + QPoint(0, 40));
        QTest::mouseRelease(spot.widget, Qt::LeftButton, {}, spot.position);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(dragged.count(), 0);
    }

    void leaveCellRunsBeforeAProgramMove_data() {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QPoint>("target");
        // setRow keeps the column and setCol keeps the row, so targets start from (3, 2):
        // setRow(5) gives (5, 2) and setCol(4) gives (3, 4).
        QTest::newRow("setRow") << "setRow" << QPoint(5, 2);
        QTest::newRow("setCol") << "setCol" << QPoint(3, 4);
        QTest::newRow("setCurrentCell") << "setCurrentCell" << QPoint(6, 5);
        QTest::newRow("setCol to the heading") << "setCol" << QPoint(3, 0);
        QTest::newRow("setCurrentCell to a heading") << "setCurrentCell" << QPoint(6, 0);
    }
    // Runs without showing the window, because program moves need no input events.
    void leaveCellRunsBeforeAProgramMove() {
        QFETCH(QString, setter);
        QFETCH(QPoint, target);
        GridWindow window;
        FlexGrid* grid = window.grid;
        grid->setCurrentCell(3, 2);
        grid->setTextMatrix(3, 2, "before");
        QStringList order;
        QPoint seenInHandler;
        // setText writes to the current cell, so "committed" landing in (3, 2) proves the grid has
        // not moved yet when the handler runs.
        connect(grid, &FlexGrid::leaveCell, grid, [&] {
            seenInHandler = CurrentCell(*grid);
            // What a handler commits goes into the cell being left.
            grid->setText("committed");
            order << "leaveCell";
        });

        if (setter == "setRow") grid->setRow(target.x());
        if (setter == "setCol") grid->setCol(target.y());
        if (setter == "setCurrentCell") grid->setCurrentCell(target.x(), target.y());
        order << "returned";

        // leaveCell must be raised and handled inside the setter, before it returns.
        QCOMPARE(order, (QStringList{"leaveCell", "returned"}));
        QCOMPARE(seenInHandler, QPoint(3, 2));
        QCOMPARE(grid->textMatrix(3, 2), QString("committed"));
        QCOMPARE(CurrentCell(*grid), target);
        // The cell moved to, including a heading, holds no text, so nothing the handler wrote
        // reached it.
        QCOMPARE(grid->text(), QString());
    }

    void leaveCellHandlerMayMoveTheCellAgain() {
        // Enter navigation: a key handler moves the cell, the leave handler commits, and the
        // key handler then opens the editor of the cell it moved to.
        GridWindow window;
        FlexGrid* grid = window.grid;
        // Made before the first setCurrentCell, so the move from the starting cell (1, 1) is the
        // first entry.
        LeaveRecorder leaves(grid);
        grid->setCurrentCell(2, 1);

        // setCol keeps row 2, so the cell becomes (2, 2) and leaveCell records (2, 1); the next
        // setCurrentCell records (2, 2).
        grid->setCol(2);
        const QPoint afterFirst = CurrentCell(*grid);
        grid->setCurrentCell(3, 1);

        QCOMPARE(afterFirst, QPoint(2, 2));
        QCOMPARE(leaves.seen, (QList<QPoint>{{1, 1}, {2, 1}, {2, 2}}));
    }

    // Records the order of leaveCell against clicked for a real click: the cell is left first,
    // then clicked follows once the cell has moved.
    void leaveCellBeforeAMouseMove() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setCurrentCell(2, 2);
        LeaveRecorder leaves(grid);
        QStringList order;
        connect(grid, &FlexGrid::leaveCell, grid, [&] { order << "leaveCell"; });
        connect(grid, &FlexGrid::clicked, grid, [&] { order << "clicked"; });

        ClickCell(grid, 4, 3);

        QCOMPARE(leaves.seen, QList<QPoint>{QPoint(2, 2)});
        QCOMPARE(order, (QStringList{"leaveCell", "clicked"}));
        QCOMPARE(CurrentCell(*grid), QPoint(4, 3));
    }

    void leaveCellBeforeAKeyMove_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("target");
        QTest::newRow("down") << int(Qt::Key_Down) << QPoint(4, 3);
        QTest::newRow("up") << int(Qt::Key_Up) << QPoint(2, 3);
        QTest::newRow("left") << int(Qt::Key_Left) << QPoint(3, 2);
        QTest::newRow("right") << int(Qt::Key_Right) << QPoint(3, 4);
    }
    void leaveCellBeforeAKeyMove() {
        QFETCH(int, key);
        QFETCH(QPoint, target);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setCurrentCell(3, 3);
        // The focus reaches the view, as the focus tests check, so the key sent to grid->view() is
        // handled as navigation.
        grid->setFocus();
        LeaveRecorder leaves(grid);

        // Each arrow moves one step from (3, 3); the single entry shows leaveCell is raised once,
        // before the move.
        QTest::keyClick(grid->view(), Qt::Key(key));

        QCOMPARE(leaves.seen, QList<QPoint>{QPoint(3, 3)});
        QCOMPARE(CurrentCell(*grid), target);
    }

    // Whatever moves the current cell away from a heading leaves it first, even onto the
    // row's first cell, which the view holds as current meanwhile.
    void leaveCellWhenAHeadingIsLeft_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QPoint>("target");
        QTest::newRow("program, to the row's first cell") << "set 3 1" << QPoint(3, 1);
        QTest::newRow("program, to another cell") << "set 5 4" << QPoint(5, 4);
        QTest::newRow("program, to another heading") << "set 5 0" << QPoint(5, 0);
        QTest::newRow("setRow") << "row 6" << QPoint(6, 0);
        QTest::newRow("click on the row's first cell") << "click 3 1" << QPoint(3, 1);
        QTest::newRow("click on another cell") << "click 4 2" << QPoint(4, 2);
        QTest::newRow("right") << "key right" << QPoint(3, 1);
        QTest::newRow("down") << "key down" << QPoint(4, 1);
        QTest::newRow("up") << "key up" << QPoint(2, 1);
    }
    void leaveCellWhenAHeadingIsLeft() {
        QFETCH(QString, action);
        QFETCH(QPoint, target);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        // Starting from (3, 2) and then setting the heading gives the case the comment above
        // describes, where the view's current index stays on a cell of row 3 while the grid
        // reports column 0.
        grid->setCurrentCell(3, 2);
        grid->setCurrentCell(3, 0);
        grid->setFocus();
        LeaveRecorder leaves(grid);

        const QStringList words = action.split(' ');
        // Actions are encoded as words: "set r c" calls setCurrentCell, "row r" calls setRow,
        // "click r c" clicks the cell, and the rest are single key presses.
        if (words[0] == "set") grid->setCurrentCell(words[1].toInt(), words[2].toInt());
        if (words[0] == "row") grid->setRow(words[1].toInt());
        if (words[0] == "click") ClickCell(grid, words[1].toInt(), words[2].toInt());
        if (action == "key right") QTest::keyClick(grid->view(), Qt::Key_Right);
        if (action == "key down") QTest::keyClick(grid->view(), Qt::Key_Down);
        if (action == "key up") QTest::keyClick(grid->view(), Qt::Key_Up);

        QCOMPARE(leaves.seen, QList<QPoint>{QPoint(3, 0)});
        QCOMPARE(CurrentCell(*grid), target);
        // Once a data cell is current again, the view's selection must hold only its current
        // index, with nothing left selected from the heading.
        if (target.y() > 0) {
            QTableView* view = grid->view();
            QCOMPARE(view->selectionModel()->selectedIndexes(),
                     QModelIndexList{view->currentIndex()});
        }
    }

    // After scrolling right to column 5, making a heading current at the bottom must scroll down
    // without moving the horizontal bar.
    void aHeadingMadeCurrentDoesNotScrollSideways() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setCurrentCell(1, 5);
        QScrollBar* across = grid->view()->horizontalScrollBar();
        QVERIFY(across->value() > 0);
        const int scrolledTo = across->value();

        grid->setCurrentCell(29, 0);

        QCOMPARE(across->value(), scrolledTo);
        QTableView* view = grid->view();
        // View row 28 is the one this test treats as grid row 29; the check requires it to fit
        // fully inside the viewport.
        const int top = view->rowViewportPosition(28);
        QVERIFY(top >= 0 && top + view->rowHeight(28) <= view->viewport()->height());
    }

    void noScrolledWhenAHeadingInSightIsMadeCurrent() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        // The spy is made after this move, so only scrolling caused by the heading move would be
        // counted.
        grid->setCurrentCell(2, 5);
        QSignalSpy scrolls(grid, &FlexGrid::scrolled);

        grid->setCurrentCell(3, 0);

        QCOMPARE(scrolls.count(), 0);
    }

    void noLeaveCellWhenTheCellStays_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("set to the same cell") << "same";
        QTest::newRow("set to a heading") << "heading";
        QTest::newRow("set beyond the grid") << "beyond";
        QTest::newRow("click on the current cell") << "click current";
        QTest::newRow("click on the heading row") << "click heading row";
        QTest::newRow("click on the heading column") << "click heading column";
        QTest::newRow("click on the corner") << "click corner";
        QTest::newRow("up from the first row") << "key up";
        QTest::newRow("typing a letter") << "key letter";
        QTest::newRow("tab") << "key tab";
        QTest::newRow("set to the current heading") << "heading again";
        QTest::newRow("click on another heading") << "click another heading";
        QTest::newRow("left from a heading") << "key left";
    }
    // Every action here is expected to leave the current cell where it started and to raise no
    // leaveCell.
    void noLeaveCellWhenTheCellStays() {
        QFETCH(QString, action);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        // The last three start from the heading of row 1.
        const bool fromHeading =
            QStringList{"heading again", "click another heading", "key left"}.contains(action);
        // The last three actions start on the heading of row 1; all others start on (1, 2).
        const QPoint start = fromHeading ? QPoint(1, 0) : QPoint(1, 2);
        grid->setCurrentCell(start.x(), start.y());
        // The typed letter matches the start of this text in column 2, so an item-view keyboard
        // search would have a cell to jump to.
        grid->setTextMatrix(5, 2, "a cell starting with the letter");
        grid->setFocus();
        LeaveRecorder leaves(grid);

        if (action == "same") grid->setCurrentCell(1, 2);
        if (action == "heading") grid->setCurrentCell(0, 2);
        // With 30 rows numbered 0 to 29, row 30 lies outside the grid.
        if (action == "beyond") grid->setRow(30);
        if (action == "click current") ClickCell(grid, 1, 2);
        if (action == "click heading row") ClickCell(grid, 0, 3);
        if (action == "click heading column") ClickCell(grid, 4, 0);
        if (action == "click corner") ClickCell(grid, 0, 0);
        // Up from row 1 would reach the heading row, which is not a place the cell can move to.
        if (action == "key up") QTest::keyClick(grid->view(), Qt::Key_Up);
        if (action == "key letter") QTest::keyClick(grid->view(), Qt::Key_A);
        if (action == "key tab") QTest::keyClick(grid->view(), Qt::Key_Tab);
        if (action == "heading again") grid->setCurrentCell(1, 0);
        if (action == "click another heading") ClickCell(grid, 4, 0);
        if (action == "key left") QTest::keyClick(grid->view(), Qt::Key_Left);

        QCOMPARE(leaves.seen, QList<QPoint>{});
        QCOMPARE(CurrentCell(*grid), start);
    }

    void scrollBarsRaiseScrolled_data() {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("vertical") << Qt::Vertical;
        QTest::newRow("horizontal") << Qt::Horizontal;
    }
    // Moving the bar directly, with no cell move, must raise scrolled exactly once; the QVERIFY
    // checks that the bar has room to move.
    void scrollBarsRaiseScrolled() {
        QFETCH(Qt::Orientation, orientation);
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QScrollBar* bar = orientation == Qt::Vertical ? grid->view()->verticalScrollBar()
                                                      : grid->view()->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QSignalSpy scrolls(grid, &FlexGrid::scrolled);

        bar->setValue(bar->maximum());

        QCOMPARE(scrolls.count(), 1);
    }

    void movingToAHiddenCellScrolls() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QSignalSpy scrolls(grid, &FlexGrid::scrolled);
        QSignalSpy leaves(grid, &FlexGrid::leaveCell);

        // Row 29, column 5 lies below and to the right of the visible area, so the move may scroll
        // both ways; hence the count is only required to be at least one.
        grid->setCurrentCell(29, 5);

        QVERIFY(scrolls.count() >= 1);
        QTableView* view = grid->view();
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
        // The single leaveCell comes from leaving the starting cell (1, 1).
        QCOMPARE(leaves.count(), 1);
    }

    void noScrolledWhileNothingMoves() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        QSignalSpy scrolls(grid, &FlexGrid::scrolled);

        // Both cells are visible in a fresh window, so neither the program move nor the click
        // should raise scrolled.
        grid->setCurrentCell(2, 2);
        ClickCell(grid, 1, 1);

        QCOMPARE(scrolls.count(), 0);
    }

    // Focus on the grid goes to its view; handing it to the line edit raises lostFocus once, and
    // taking it back raises nothing more.
    void lostFocusWhenTheFocusGoesElsewhere() {
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setFocus();
        QVERIFY(grid->view()->hasFocus());
        QSignalSpy losses(grid, &FlexGrid::lostFocus);

        window.elsewhere->setFocus();

        QCOMPARE(losses.count(), 1);
        grid->setFocus();
        QCOMPARE(losses.count(), 1);
    }

    void noLostFocusWhileAnotherWindowIsActive() {
        // A message box or another program taking the screen is no focus change in the window.
        GridWindow window;
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setFocus();
        QSignalSpy losses(grid, &FlexGrid::lostFocus);
        // A separate top-level widget takes activation away and hands it back, so the focus widget
        // inside the grid window never changes.
        QWidget other;
        other.resize(100, 100);

        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QCOMPARE(losses.count(), 0);
        QVERIFY(grid->view()->hasFocus());
    }

    // The view holds the focus when the grid is deleted, so teardown moves the focus; no
    // lostFocus, leaveCell or scrolled may reach the listener during it.
    void nothingIsRaisedWhileTheGridIsDestroyed() {
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setFocus();
        QVERIFY(window.grid->view()->hasFocus());
        QObject listener;
        int raised = 0;
        for (auto signal : {&FlexGrid::lostFocus, &FlexGrid::leaveCell, &FlexGrid::scrolled}) {
            // The listener is the context object, so these connections stay valid even if the
            // grid's own objects go away first.
            connect(window.grid, signal, &listener, [&raised] { ++raised; });
        }

        delete window.grid;

        QCOMPARE(raised, 0);
    }

    // The text box is a child of the grid, not of its view, so moving the focus into it counts as
    // a focus loss.
    void lostFocusToAnEditorOverTheGrid() {
        GridWindow window;
        auto* textBox = new OverlayTextBox(window.grid);
        textBox->hide();
        QVERIFY(window.showActive());
        FlexGrid* grid = window.grid;
        grid->setFocus();
        QSignalSpy losses(grid, &FlexGrid::lostFocus);

        grid->placeOverCurrentCell(textBox);
        textBox->show();
        textBox->setFocus();

        QCOMPARE(losses.count(), 1);
    }

    void hidingAFocusedEditorLeavesTheCurrentCell_data() {
        QTest::addColumn<bool>("dropDown");
        QTest::addColumn<bool>("throughTheGrid");
        QTest::newRow("text box, hideOverlay") << false << true;
        QTest::newRow("text box, hide") << false << false;
        QTest::newRow("drop-down, hideOverlay") << true << true;
        QTest::newRow("drop-down, hide") << true << false;
    }
    // Hiding a focused overlay editor, either through hideOverlay or by calling hide directly,
    // must give the focus back to the view and keep the current cell, without raising leaveCell.
    void hidingAFocusedEditorLeavesTheCurrentCell() {
        QFETCH(bool, dropDown);
        QFETCH(bool, throughTheGrid);
        GridWindow window;
        FlexGrid* grid = window.grid;
        QWidget* editor = dropDown ? static_cast<QWidget*>(new OverlayDropDown(grid))
                                   : static_cast<QWidget*>(new OverlayTextBox(grid));
        editor->hide();
        // A focus handed on along the tab chain would land on the field, not on the grid.
        QWidget::setTabOrder(editor, window.elsewhere);
        QVERIFY(window.showActive());
        grid->setCurrentCell(2, 1);
        // The click lands on the cell already current, so it leaves nothing and gives the grid the
        // mouse focus first.
        ClickCell(grid, 2, 1);
        grid->placeOverCurrentCell(editor, !dropDown);
        editor->show();
        editor->setFocus();
        QVERIFY(editor->hasFocus());
        LeaveRecorder leaves(grid);

        if (throughTheGrid) {
            grid->hideOverlay(editor);
        } else {
            editor->hide();
        }

        QCOMPARE(CurrentCell(*grid), QPoint(2, 1));
        QCOMPARE(leaves.seen, QList<QPoint>{});
        QVERIFY(!editor->isVisible());
        QVERIFY(grid->view()->hasFocus());
    }

    // The editor is a child of the viewport and covers the current cell's rectangle, so hiding it
    // hands the focus straight to the view.
    void hidingAFocusedEditorInsideTheViewLeavesTheCurrentCell() {
        // An editor inside the view hands the focus on to the view itself when it is hidden;
        // an item view with tab-key navigation treats that as a Tab key press and moves on.
        GridWindow window;
        FlexGrid* grid = window.grid;
        auto* textBox = new OverlayTextBox(grid->view()->viewport());
        textBox->hide();
        QVERIFY(window.showActive());
        grid->setCurrentCell(2, 2);
        textBox->setGeometry(grid->view()->visualRect(grid->view()->currentIndex()));
        textBox->show();
        textBox->setFocus();
        QVERIFY(textBox->hasFocus());
        LeaveRecorder leaves(grid);

        textBox->hide();

        QCOMPARE(CurrentCell(*grid), QPoint(2, 2));
        QCOMPARE(leaves.seen, QList<QPoint>{});
    }

    void hidingAnEditorInsideTheLeaveHandlerOfAClick() {
        // The channel editor hides its text box when a cell is left; the click that left it
        // lands on the cell clicked, whatever the focus did meanwhile.
        GridWindow window;
        FlexGrid* grid = window.grid;
        auto* textBox = new OverlayTextBox(grid);
        textBox->hide();
        QVERIFY(window.showActive());
        grid->placeOverCurrentCell(textBox);
        textBox->show();
        textBox->setFocus();
        // Connected before the recorder, so hideOverlay runs first in the same emit. The recorded
        // (1, 1) shows that hiding the editor has not moved the cell by the time the recorder
        // runs.
        connect(grid, &FlexGrid::leaveCell, grid, [&] { grid->hideOverlay(textBox); });
        LeaveRecorder leaves(grid);

        ClickCell(grid, 3, 2);

        QCOMPARE(leaves.seen, QList<QPoint>{QPoint(1, 1)});
        // The click still ends on the cell clicked after the handler hid the focused editor.
        QCOMPARE(CurrentCell(*grid), QPoint(3, 2));
        QVERIFY(!textBox->isVisible());
    }

    // Tab inside a visible editor must take the focus out of it without moving the current cell or
    // raising leaveCell.
    void tabFromAVisibleEditorLeavesTheCurrentCell() {
        GridWindow window;
        FlexGrid* grid = window.grid;
        auto* textBox = new OverlayTextBox(grid);
        textBox->hide();
        QVERIFY(window.showActive());
        grid->setCurrentCell(2, 2);
        grid->placeOverCurrentCell(textBox);
        textBox->show();
        textBox->setFocus();
        LeaveRecorder leaves(grid);

        QTest::keyClick(textBox, Qt::Key_Tab);

        QVERIFY(!textBox->hasFocus());
        QCOMPARE(CurrentCell(*grid), QPoint(2, 2));
        QCOMPARE(leaves.seen, QList<QPoint>{});
    }
};

ORVEX_TEST_MAIN(FlexGridEventsTest)
#include "tst_flex_grid_events.moc"
