/*
 * Tests check how FlexGrid maps grid coordinates onto the QTableView it wraps. Grid row 0 maps to
 * the horizontal header and column 0 to the vertical header, cell (0,0) to a corner label named
 * "cornerText", and cell (r,c) to model index (r-1, c-1). They cover format strings, row and
 * column counts, the current cell and how far it may go, cellRect in grid coordinates, laying
 * overlay editors over the current cell, batched change announcements and range selection. Most
 * tests use an unshown grid; the ones that check geometry show a window and wait for it to be
 * exposed first.
 */
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "support/TestMain.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"

using namespace orvex;

namespace {

// A heading without "^" is expected left-aligned and vertically centred; a heading with "^" is
// expected fully centred.
constexpr int kLeft = int(Qt::AlignLeft | Qt::AlignVCenter);
constexpr int kCentred = int(Qt::AlignCenter);

// Column headings as the item view shows them: column 0 in the corner, the others in the
// horizontal header.
QStringList ShownHeadings(const FlexGrid& grid) {
    // Grid column 0's heading is the corner label, and header section i shows grid column i + 1.
    QStringList headings{grid.view()->findChild<QLabel*>("cornerText")->text()};
    QAbstractItemModel* model = grid.view()->model();
    for (int section = 0; section < model->columnCount(); ++section) {
        headings << model->headerData(section, Qt::Horizontal).toString();
    }
    return headings;
}

QList<int> ShownAlignments(const FlexGrid& grid) {
    // The alignments are read in the same order as ShownHeadings: the corner label first, then
    // each section's TextAlignmentRole.
    QList<int> alignments{int(grid.view()->findChild<QLabel*>("cornerText")->alignment())};
    QAbstractItemModel* model = grid.view()->model();
    for (int section = 0; section < model->columnCount(); ++section) {
        alignments << model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    }
    return alignments;
}

}  // namespace

class FlexGridCellsTest : public QObject {
    Q_OBJECT

  private slots:
    void formatStringSetsHeadings_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<int>>("alignments");
        // A leading "^" centres the heading and is not part of its text.
        QTest::newRow("centred") << "^Channel|^RX Frequency|^TX Frequency"
                                 << QStringList{"Channel", "RX Frequency", "TX Frequency"}
                                 << QList<int>{kCentred, kCentred, kCentred};
        QTest::newRow("mixed") << "No|^Name|Value" << QStringList{"No", "Name", "Value"}
                               << QList<int>{kLeft, kCentred, kLeft};
        // Heading text is not trimmed: leading, inner and trailing blanks all stay.
        QTest::newRow("blanks kept")
            << "^Channel|^ 扰  频 |^SigCode " << QStringList{"Channel", " 扰  频 ", "SigCode "}
            << QList<int>{kCentred, kCentred, kCentred};
        // An empty piece between two bars still makes a column, with an empty left-aligned
        // heading.
        QTest::newRow("empty heading")
            << "^A||^C" << QStringList{"A", "", "C"} << QList<int>{kCentred, kLeft, kCentred};
        // "^" counts only at the start of a heading; "A^" keeps its caret and stays left-aligned.
        QTest::newRow("caret only inside")
            << "A^|B" << QStringList{"A^", "B"} << QList<int>{kLeft, kLeft};
    }
    void formatStringSetsHeadings() {
        QFETCH(QString, format);
        QFETCH(QStringList, headings);
        QFETCH(QList<int>, alignments);
        FlexGrid grid;
        // The column count set first is replaced by the format string's count: here 7 becomes the
        // number of headings.
        grid.setCols(7);

        grid.setFormatString(format);

        QCOMPARE(grid.cols(), headings.size());
        QCOMPARE(ShownHeadings(grid), headings);
        QCOMPARE(ShownAlignments(grid), alignments);
        for (int col = 0; col < headings.size(); ++col) {
            // The headings are also the texts of row 0.
            QCOMPARE(grid.textMatrix(0, col), headings[col]);
            QCOMPARE(int(grid.colAlignment(col)), alignments[col]);
        }
    }

    void centredColumnCentresItsCells() {
        FlexGrid grid;
        grid.setRows(3);
        grid.setFormatString("No|^Name|Value");
        QAbstractItemModel* model = grid.view()->model();

        // Model column 0 is grid column 1, "^Name", so its cells are centred; model column 1 is
        // grid column 2, "Value", so its cells are left.
        QCOMPARE(model->index(1, 0).data(Qt::TextAlignmentRole).toInt(), kCentred);
        QCOMPARE(model->index(1, 1).data(Qt::TextAlignmentRole).toInt(), kLeft);
        // The vertical header is grid column 0, "No", so its sections stay left even though the
        // next column is centred.
        QCOMPARE(model->headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), kLeft);
    }

    void formatStringKeepsCellTexts() {
        FlexGrid grid;
        grid.setFormatString("^A|^B|^C");
        grid.setTextMatrix(1, 1, "kept");
        grid.setTextMatrix(1, 2, "dropped");

        // Going from three columns to two drops column 2; column 1's text survives.
        grid.setFormatString("^X|^Y");

        QCOMPARE(grid.cols(), 2);
        QCOMPARE(grid.textMatrix(1, 1), QString("kept"));
        grid.setCols(3);
        // Growing back does not restore the dropped text.
        QCOMPARE(grid.textMatrix(1, 2), QString());
    }

    void rowAndColumnCounts_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("expectedRows");
        QTest::addColumn<int>("expectedCols");
        // Counts include the heading row and column, so 17 rows give 16 model rows.
        QTest::newRow("channel grid") << 17 << 12 << 17 << 12;
        QTest::newRow("one cell") << 2 << 2 << 2 << 2;
        // Counts below 2 are raised to 2, leaving one cell beside the headings; for example -4
        // rows and 0 columns both become 2.
        QTest::newRow("headings only raised to one cell") << 1 << 1 << 2 << 2;
        QTest::newRow("nonsense raised to one cell") << -4 << 0 << 2 << 2;
    }
    void rowAndColumnCounts() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, expectedRows);
        QFETCH(int, expectedCols);
        FlexGrid grid;

        grid.setRows(rows);
        grid.setCols(cols);

        QCOMPARE(grid.rows(), expectedRows);
        QCOMPARE(grid.cols(), expectedCols);
        QCOMPARE(grid.view()->model()->rowCount(), expectedRows - 1);
        QCOMPARE(grid.view()->model()->columnCount(), expectedCols - 1);
        // The current cell starts at (1,1), the first cell that is not a heading.
        QCOMPARE(grid.row(), 1);
        QCOMPARE(grid.col(), 1);
    }

    void growingKeepsTextsAndShrinkingDropsThem() {
        FlexGrid grid;
        grid.setRows(3);
        grid.setCols(3);
        grid.setTextMatrix(2, 2, "last");
        grid.setTextMatrix(2, 0, "2");

        grid.setRows(5);
        QCOMPARE(grid.textMatrix(2, 2), QString("last"));
        QCOMPARE(grid.textMatrix(4, 2), QString());

        // Shrinking to two rows drops row 2, heading text included, and growing back leaves it
        // empty.
        grid.setRows(2);
        grid.setRows(3);
        QCOMPARE(grid.textMatrix(2, 2), QString());
        QCOMPARE(grid.textMatrix(2, 0), QString());
    }

    void textByRowAndColumn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("corner") << 0 << 0;
        QTest::newRow("heading row") << 0 << 2;
        QTest::newRow("heading column") << 3 << 0;
        QTest::newRow("cell") << 3 << 2;
        QTest::newRow("first cell") << 1 << 1;
    }
    void textByRowAndColumn() {
        QFETCH(int, row);
        QFETCH(int, col);
        FlexGrid grid;
        grid.setRows(4);
        grid.setCols(3);

        // The same text goes to the corner, a heading or a cell, and each must land in its own
        // place.
        grid.setTextMatrix(row, col, "146.52000");

        QCOMPARE(grid.textMatrix(row, col), QString("146.52000"));
        // Shown where the cell is: the corner, a header section or a cell of the view.
        QAbstractItemModel* model = grid.view()->model();
        QString shown;
        if (row == 0 && col == 0) {
            shown = grid.view()->findChild<QLabel*>("cornerText")->text();
        } else if (row == 0) {
            // Heading row cells are header sections shifted by one: column 2 is section 1.
            shown = model->headerData(col - 1, Qt::Horizontal).toString();
        } else if (col == 0) {
            shown = model->headerData(row - 1, Qt::Vertical).toString();
        } else {
            shown = model->index(row - 1, col - 1).data().toString();
        }
        QCOMPARE(shown, QString("146.52000"));
        // No other cell took the text.
        int holders = 0;
        // The count covers headings too, so a total of 1 proves the write touched no other place.
        for (int r = 0; r < grid.rows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c)
                holders += grid.textMatrix(r, c).isEmpty() ? 0 : 1;
        }
        QCOMPARE(holders, 1);
    }

    void textOutsideTheGridIsEmptyAndIgnored() {
        FlexGrid grid;
        grid.setRows(3);
        grid.setCols(3);
        // Each point gives (row, col) in that order; row 3 and column 3 lie one past the last
        // index of a 3-by-3 grid.
        for (const QPoint& outside : {QPoint(3, 1), QPoint(1, 3), QPoint(-1, 1), QPoint(1, -1)}) {
            grid.setTextMatrix(outside.x(), outside.y(), "x");
            QCOMPARE(grid.textMatrix(outside.x(), outside.y()), QString());
        }
    }

    void currentCellText() {
        FlexGrid grid;
        grid.setRows(4);
        grid.setCols(4);
        grid.setTextMatrix(2, 3, "D023N");

        // text() and setText() work on whichever cell is current.
        grid.setCurrentCell(2, 3);
        QCOMPARE(grid.text(), QString("D023N"));
        grid.setText("OFF");
        QCOMPARE(grid.textMatrix(2, 3), QString("OFF"));
    }

    void currentCellSetByProgram_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<int>("expectedCol");
        QTest::newRow("inside") << 3 << 2 << 3 << 2;
        QTest::newRow("last cell") << 4 << 5 << 4 << 5;
        // A position that is out of range, or in heading row 0, is ignored and the earlier cell
        // (2,3) stays current.
        QTest::newRow("heading row ignored") << 0 << 2 << 2 << 3;
        QTest::newRow("left of the heading column ignored") << 3 << -1 << 2 << 3;
        QTest::newRow("beyond last row ignored") << 5 << 2 << 2 << 3;
        QTest::newRow("beyond last column ignored") << 3 << 6 << 2 << 3;
    }
    void currentCellSetByProgram() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, expectedRow);
        QFETCH(int, expectedCol);
        FlexGrid grid;
        grid.setRows(5);
        grid.setCols(6);
        grid.setCurrentCell(2, 3);

        grid.setCurrentCell(row, col);

        QCOMPARE(grid.row(), expectedRow);
        QCOMPARE(grid.col(), expectedCol);
        const QModelIndex current = grid.view()->currentIndex();
        QCOMPARE(current.row(), expectedRow - 1);
        QCOMPARE(current.column(), expectedCol - 1);
        // The current cell is also the only selected index.
        QCOMPARE(grid.view()->selectionModel()->selectedIndexes(), QModelIndexList{current});
    }

    void setRowAndSetColMoveOneCoordinate() {
        FlexGrid grid;
        grid.setRows(5);
        grid.setCols(6);

        // setRow changes only the row, so the column keeps its starting value of 1.
        grid.setRow(4);
        QCOMPARE(QPoint(grid.row(), grid.col()), QPoint(4, 1));
        grid.setCol(5);
        QCOMPARE(QPoint(grid.row(), grid.col()), QPoint(4, 5));
    }

    // The program may make a row's heading the current cell: the cell is that heading, its
    // text the heading's, no cell is selected, and its place is the heading's section.
    void headingColumnAsTheCurrentCell() {
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->setGeometry(10, 20, 300, 200);
        grid->setRows(40);
        grid->setCols(5);
        // The heading column's width is 55, which is the width expected for its section below.
        grid->setColWidth(0, 55);
        grid->setTextMatrix(30, 0, "30");
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setCurrentCell(2, 3);

        grid->setCurrentCell(30, 0);

        QCOMPARE(QPoint(grid->row(), grid->col()), QPoint(30, 0));
        QCOMPARE(grid->text(), QString("30"));
        QVERIFY(grid->view()->selectionModel()->selectedIndexes().isEmpty());
        // selectedArea gives columns as x and rows as y, so heading row 30 is QRect(0, 30, 1, 1).
        QCOMPARE(grid->selectedArea(), QRect(0, 30, 1, 1));
        QHeaderView* side = grid->view()->verticalHeader();
        // Grid row 30 is vertical section 29; its position is mapped from the header's viewport
        // into grid coordinates.
        const QRect section(
            side->viewport()->mapTo(grid, QPoint(0, side->sectionViewportPosition(29))),
            QSize(55, side->sectionSize(29)));
        QCOMPARE(grid->cellRect(), section);
        QVERIFY(grid->rect().contains(grid->cellRect()));

        // setRow moves along the heading column; setCol leaves it.
        grid->setRow(4);
        QCOMPARE(QPoint(grid->row(), grid->col()), QPoint(4, 0));
        // setCol moves off the heading column onto a real cell, which becomes the only selected
        // index again.
        grid->setCol(2);
        QCOMPARE(QPoint(grid->row(), grid->col()), QPoint(4, 2));
        QCOMPARE(grid->view()->selectionModel()->selectedIndexes(),
                 QModelIndexList{grid->view()->currentIndex()});
    }

    void shrinkingPastACurrentHeadingKeepsAHeadingInTheGrid() {
        FlexGrid grid;
        grid.setRows(8);
        grid.setCols(4);
        grid.setCurrentCell(7, 0);

        // The heading row 7 no longer exists after shrinking to 5 rows, so the current cell moves
        // to row 4 and stays in heading column 0.
        grid.setRows(5);
        grid.setCols(2);

        QCOMPARE(QPoint(grid.row(), grid.col()), QPoint(4, 0));
        QVERIFY(grid.view()->selectionModel()->selectedIndexes().isEmpty());
    }

    void shrinkingPastTheCurrentCellKeepsItInTheGrid() {
        FlexGrid grid;
        grid.setRows(6);
        grid.setCols(6);
        grid.setCurrentCell(5, 5);

        grid.setRows(3);
        grid.setCols(4);

        // Going from 6-by-6 to 3-by-4 moves the current cell (5,5) to the last cell, (2,3), which
        // is selected again.
        QCOMPARE(QPoint(grid.row(), grid.col()), QPoint(2, 3));
        QVERIFY(grid.view()->selectionModel()->isSelected(grid.view()->currentIndex()));
    }

    void cellRectIsTheCurrentCellInGridCoordinates_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("inner") << 3 << 2;
        // Row 30 of 40 lies below the 200-pixel-high grid at first, so setCurrentCell has to
        // scroll it into view for cellRect to fit inside the grid.
        QTest::newRow("scrolled into view") << 30 << 4;
    }
    void cellRectIsTheCurrentCellInGridCoordinates() {
        QFETCH(int, row);
        QFETCH(int, col);
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->setGeometry(10, 20, 300, 200);
        grid->setRows(40);
        grid->setCols(5);
        grid->setColWidth(0, 55);
        grid->setColWidth(2, 120);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        grid->setCurrentCell(row, col);

        QTableView* view = grid->view();
        const QRect visual = view->visualRect(view->model()->index(row - 1, col - 1));
        // The expected rect is the view's visualRect mapped from viewport to grid coordinates.
        const QRect expected(view->viewport()->mapTo(grid, visual.topLeft()), visual.size());
        QCOMPARE(grid->cellRect(), expected);
        QVERIFY(grid->rect().contains(grid->cellRect()));
        // The cell is its column's width, less the grid line the view draws at its right.
        QVERIFY(grid->colWidth(col) - grid->cellRect().width() <= 1);
        QVERIFY(grid->colWidth(col) - grid->cellRect().width() >= 0);
        // Every cell lies to the right of the 55-pixel heading column.
        QVERIFY(grid->cellRect().left() >= 55);
    }

    void columnWidths() {
        FlexGrid grid;
        grid.setCols(4);

        grid.setColWidth(0, 60);
        grid.setColWidth(2, 130);
        grid.resize(500, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        // Column 0's width is the vertical header's width, and grid column 2 is view column 1.
        QCOMPARE(grid.colWidth(0), 60);
        QCOMPARE(grid.view()->verticalHeader()->width(), 60);
        QCOMPARE(grid.colWidth(2), 130);
        QCOMPARE(grid.view()->columnWidth(1), 130);
    }

    void cornerTextCoversTheCornerButton() {
        FlexGrid grid;
        grid.setFormatString("^Channel|^RX Frequency");
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        auto* corner = grid.view()->findChild<QLabel*>("cornerText");
        QVERIFY(corner->isVisible());
        QCOMPARE(corner->text(), QString("Channel"));
        // The corner label fills its parent, and that parent matches the size where the two
        // headers meet.
        QCOMPARE(corner->geometry(), corner->parentWidget()->rect());
        QCOMPARE(corner->parentWidget()->width(), grid.view()->verticalHeader()->width());
        QCOMPARE(corner->parentWidget()->height(), grid.view()->horizontalHeader()->height());
    }

    void editorsAreLaidOverTheCurrentCell_data() {
        QTest::addColumn<bool>("useCellHeight");
        QTest::newRow("text box, cell height") << true;
        // The text box is given the cell's height; the drop-down keeps the height of its size
        // hint.
        QTest::newRow("drop-down, own height") << false;
    }
    void editorsAreLaidOverTheCurrentCell() {
        QFETCH(bool, useCellHeight);
        QWidget window;
        auto* grid = new FlexGrid(&window);
        grid->setGeometry(5, 5, 400, 250);
        grid->setRows(10);
        grid->setCols(5);
        QWidget* editor = useCellHeight ? static_cast<QWidget*>(new OverlayTextBox(&window))
                                        : static_cast<QWidget*>(new OverlayDropDown(&window));
        window.resize(450, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        grid->setCurrentCell(3, 2);

        grid->placeOverCurrentCell(editor, useCellHeight);

        // The editor starts as a child of the window, so this shows that placeOverCurrentCell
        // moves it into the grid.
        QCOMPARE(editor->parentWidget(), grid);
        const QRect cell = grid->cellRect();
        QCOMPARE(editor->pos(), cell.topLeft());
        QCOMPARE(editor->width(), cell.width());
        QCOMPARE(editor->height(), useCellHeight ? cell.height() : editor->sizeHint().height());
        // Above the view in the stacking order: the last child of the grid.
        QCOMPARE(grid->children().last(), editor);
    }

    void cellsAreNotEditedInPlace() {
        FlexGrid grid;
        // The view never edits in place; editing is left to overlays laid over the cell.
        QCOMPARE(grid.view()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid.view()->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(grid.view()->selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(!(grid.view()->model()->index(0, 0).flags() & Qt::ItemIsEditable));
    }

    // Changes made between beginUpdate() and endUpdate() reach the view as one change of the
    // cells and one of each heading, covering exactly what changed; nested brackets count once.
    void batchedChangesAreAnnouncedOnce() {
        FlexGrid grid;
        grid.setCols(12);
        grid.setRows(129);
        QAbstractItemModel* model = grid.view()->model();
        QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
        QSignalSpy headings(model, &QAbstractItemModel::headerDataChanged);
        grid.beginUpdate();
        grid.beginUpdate();
        // Rows 3 to 128 and columns 2 to 7 become model indexes (2,1) to (127,6), the one range
        // announced.
        for (int row = 3; row <= 128; ++row)
            for (int col = 2; col <= 7; ++col)
                grid.setTextMatrix(row, col, QString("%1/%2").arg(row).arg(col));
        // Heading texts in grid rows 5 and 9 become vertical sections 4 to 8, announced as one
        // span that includes the unchanged sections between.
        grid.setTextMatrix(5, 0, "five");
        grid.setTextMatrix(9, 0, "nine");
        grid.endUpdate();
        QCOMPARE(cells.count(), 0);
        grid.endUpdate();
        QCOMPARE(cells.count(), 1);
        QCOMPARE(cells[0][0].toModelIndex(), model->index(2, 1));
        QCOMPARE(cells[0][1].toModelIndex(), model->index(127, 6));
        QCOMPARE(headings.count(), 1);
        QCOMPARE(headings[0][0].value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(headings[0][1].toInt(), 4);
        QCOMPARE(headings[0][2].toInt(), 8);
        QCOMPARE(grid.textMatrix(128, 7), QString("128/7"));
        // Outside a batch every change is announced at once again.
        grid.setTextMatrix(1, 1, "x");
        QCOMPARE(cells.count(), 2);
    }

    // With range selection, an area can be selected and read back in grid terms.
    void selectedArea() {
        FlexGrid grid;
        grid.setCols(12);
        grid.setRows(17);
        grid.setCurrentCell(2, 3);
        // Without range selection the area is only the current cell: row 2, column 3, written as x
        // 3 and y 2.
        QCOMPARE(grid.selectedArea(), QRect(3, 2, 1, 1));
        grid.setRangeSelection(true);
        // Columns 1 to 11 fit, but rows 4 to 20 are cut to 4 to 16, the last row of a 17-row grid.
        grid.selectArea(QRect(QPoint(1, 4), QPoint(11, 20)));  // clipped to the grid
        QCOMPARE(grid.selectedArea(), QRect(QPoint(1, 4), QPoint(11, 16)));
        // Selecting an area does not move the current cell's row.
        QCOMPARE(grid.row(), 2);
    }
};

ORVEX_TEST_MAIN(FlexGridCellsTest)
#include "tst_flex_grid_cells.moc"
