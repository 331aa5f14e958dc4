/*
 * Tests drive a FlexGrid through a CellEditing controller with the driver helpers' clicks, typing
 * and key presses. They then check which overlay editor is shown, what text reached the grid's
 * stored cells, and the commit keys, warnings and signals recorded along the way. GridWindow
 * builds the grid, both overlays and the column rules, and gathers every outcome into its lists.
 * Each test builds a fresh window and waits until it is active before clicking, because the focus
 * checks need an active window.
 */
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "support/GridDriver.h"
#include "support/TestMain.h"
#include "windows/grid/CellEditing.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"
#include "windows/grid/OverlayTextBox.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Only the english halves reach the tests: the warning callback joins title and message, so a
// refusal is recorded as "Title: Refused".
constexpr Bilingual kTitle{"t", "Title"};
constexpr Bilingual kRefused{"r", "Refused"};
constexpr Bilingual kTooBig{"b", "Too big"};

// The tests compare an open list's items with these lists in order.
const QStringList kSwitchItems{"ON", "OFF"};
const QStringList kLevelItems{"LOW", "MID", "HIGH"};

// Numbering starts at 1 because column 0 is the row heading column; the format string's leading
// "|" leaves its heading empty.
enum Column { kAmount = 1, kSwitch = 2, kLevel = 3, kPlain = 4 };

// A grid of three rows: an amount typed in a text box (upper-cased; "bad" refused, "big"
// replaced by "MAX" with a warning; Enter moves to the switch), a switch chosen from a list
// once the amount is filled (Enter moves to the next row's amount), a level whose list
// starts on "MID" whatever the cell holds, and a column without editor.
class GridWindow : public QWidget {
  public:
    // The heading click mode is a parameter so that the heading tests can build the same grid with
    // LeavesCell or Closes instead of Ignored.
    explicit GridWindow(
        CellEditing::HeadingClick headingClick = CellEditing::HeadingClick::Ignored) {
        auto* layout = new QVBoxLayout(this);
        grid = new FlexGrid(this);
        // The count includes heading row 0, so rows 1 to 3 are the editable rows that enterMovesTo
        // works with.
        grid->setRows(4);
        grid->setFormatString("|Amount|Switch|Level|Plain");
        elsewhere = new QLineEdit(this);
        layout->addWidget(grid);
        layout->addWidget(elsewhere);
        // Both overlays are children of the grid, the widget they are laid over.
        textBox = new OverlayTextBox(grid);
        list = new OverlayDropDown(grid);
        editing = new CellEditing(
            *grid, textBox, list,
            [this](const Bilingual& title, const Bilingual& message) {
                // Every warning becomes one "title: message" string, so a test can compare the
                // whole list with what it expects.
                warnings << QString::fromUtf8(title.english.data(), title.english.size()) + ": " +
                                QString::fromUtf8(message.english.data(), message.english.size());
            },
            headingClick, this);
        // Each call records its key, so a test can see one Enter commit followed by a Leave
        // commit. "bad" is refused, "big" stores "MAX" with a warning, and any other text is
        // upper-cased; for example "12a" becomes "12A" and "" stays "".
        editing->setColumn(kAmount, {.editor = CellColumn::Editor::TextBox,
                                     .commit =
                                         [this](int, const QString& text, CellCommitKey key) {
                                             keys << key;
                                             if (text == "bad")
                                                 return CellCommit::refuse(kTitle, kRefused);
                                             if (text == "big")
                                                 return CellCommit::warnAndStore(kTitle, kTooBig,
                                                                                 "MAX");
                                             return CellCommit::store(text.toUpper());
                                         },
                                     .enterMovesTo =
                                         [](int row) {
                                             // Enter in an amount moves to the same row's switch.
                                             return GridCell{row, kSwitch};
                                         }});
        // filledFirst stops the list from opening while the row's amount is empty. A string of
        // blanks still counts as filled, as the data rows show.
        editing->setColumn(kSwitch, {.editor = CellColumn::Editor::List,
                                     .filledFirst = {kAmount},
                                     .list = [](int) { return CellList{kSwitchItems}; },
                                     .enterMovesTo =
                                         [](int row) {
                                             // std::min keeps Enter inside the grid: from row 3 it
                                             // gives min(4, 3) = 3, so the last switch moves to
                                             // its own row's amount.
                                             return GridCell{std::min(row + 1, 3), kAmount};
                                         }});
        // The 1 preselects "MID", index 1 of kLevelItems, and it wins over whatever text the cell
        // holds. No enterMovesTo is given, so Enter here moves nowhere.
        editing->setColumn(kLevel, {.editor = CellColumn::Editor::List, .list = [](int) {
                                        return CellList{kLevelItems, 1, false};
                                    }});
        // aboutToCommit and committed add "begin" and "end" entries, so a test can check that they
        // come in that order and that close() produces neither.
        connect(editing, &CellEditing::aboutToCommit, this,
                [this](int row, int col) { steps << QString("begin %1,%2").arg(row).arg(col); });
        connect(editing, &CellEditing::committed, this,
                [this](int row, int col) { steps << QString("end %1,%2").arg(row).arg(col); });
    }
    // Returns false if the window does not become active in time, and every test stops on that
    // through QVERIFY.
    bool showActive() {
        resize(600, 300);
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }
    // Reads the grid's stored text, not the editor's, so a test sees only what was committed.
    QString cell(int row, int col) const { return grid->textMatrix(row, col); }

    FlexGrid* grid;
    QLineEdit* elsewhere;
    OverlayTextBox* textBox;
    OverlayDropDown* list;
    CellEditing* editing;
    QStringList warnings;
    QStringList steps;
    QList<CellCommitKey> keys;
};

}  // namespace

class CellEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Which editor a click opens, with what, and whether it is open at all.
    void clickOpensTheColumnsEditor_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("editor");  // "text", "list" or "none"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("text box") << int{kAmount} << "12"
                                  << "12"
                                  << "text"
                                  << "12" << QStringList{};
        QTest::newRow("list with the cell's text") << int{kSwitch} << "12"
                                                   << "OFF"
                                                   << "list"
                                                   << "OFF" << kSwitchItems;
        QTest::newRow("list with text that is no item") << int{kSwitch} << "12"
                                                        << "5"
                                                        << "list"
                                                        << "5" << kSwitchItems;
        // The amount is empty, so filledFirst keeps the switch list from opening, and "shown" is
        // never checked.
        QTest::newRow("needed column empty") << int{kSwitch} << ""
                                             << "ON"
                                             << "none"
                                             << "" << QStringList{};
        QTest::newRow("needed column holding blanks") << int{kSwitch} << "  "
                                                      << "ON"
                                                      << "list"
                                                      << "ON" << kSwitchItems;
        // The cell holds "HIGH", but the list starts on the preselected "MID".
        QTest::newRow("preselected item over the cell") << int{kLevel} << ""
                                                        << "HIGH"
                                                        << "list"
                                                        << "MID" << kLevelItems;
        QTest::newRow("column without editor") << int{kPlain} << "12"
                                               << "x"
                                               << "none"
                                               << "" << QStringList{};
    }

    void clickOpensTheColumnsEditor() {
        QFETCH(int, col);
        QFETCH(QString, amount);
        QFETCH(QString, cellText);
        QFETCH(QString, editor);
        QFETCH(QString, shown);
        QFETCH(QStringList, items);
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(2, kAmount, amount);
        window.grid->setTextMatrix(2, col, cellText);
        // Clicking row 1 first means the click under test never starts from a closed controller.
        ClickCell(window.grid, 1, kAmount);  // an editor open elsewhere closes or moves

        ClickCell(window.grid, 2, col);

        QCOMPARE(window.textBox->isVisible(), editor == "text");
        QCOMPARE(window.list->isVisible(), editor == "list");
        QCOMPARE(window.editing->isOpen(), editor != "none");
        if (editor == "text") {
            QCOMPARE(window.textBox->text(), shown);
            QVERIFY(window.textBox->hasFocus());
        }
        if (editor == "list") {
            QCOMPARE(window.list->text(), shown);
            QVERIFY(window.list->hasFocus());
            QStringList listed;
            for (int i = 0; i < window.list->count(); ++i)
                listed << window.list->itemText(i);
            QCOMPARE(listed, items);
            // The list keeps its own height, so only its top-left corner is compared with the
            // cell's.
            QCOMPARE(window.list->geometry().topLeft(), window.grid->cellRect().topLeft());
        }
        // When no editor opens, this compares 2 with 2 and passes, so the row is checked only when
        // an editor is open.
        QCOMPARE(window.editing->isOpen() ? window.editing->row() : 2, 2);
    }

    // The commit rule's three outcomes as the cell is left.
    void leavingCommitsByTheRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("store") << "12a"
                               << "12A" << QStringList{};
        QTest::newRow("store empty") << ""
                                     << "" << QStringList{};
        // A refusal leaves the stored text as it was and only adds the warning.
        QTest::newRow("refuse") << "bad"
                                << "old" << QStringList{"Title: Refused"};
        QTest::newRow("warn and store") << "big"
                                        << "MAX" << QStringList{"Title: Too big"};
    }

    void leavingCommitsByTheRule() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QStringList, warnings);
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(2, kAmount, "old");
        ClickCell(window.grid, 2, kAmount);
        TypeOver(window.textBox, typed);
        QCOMPARE(window.cell(2, kAmount), QString("old"));  // nothing reaches the cell yet

        // The target is a column without an editor, so only row 2's commit runs and steps gets
        // exactly one begin and end pair.
        LeaveTo(window.grid, 3, kPlain);

        QCOMPARE(window.cell(2, kAmount), stored);
        QCOMPARE(window.warnings, warnings);
        // One commit with the Leave key: moving away from a cell is never reported as Enter.
        QCOMPARE(window.keys, QList<CellCommitKey>{CellCommitKey::Leave});
        QCOMPARE(window.steps, (QStringList{"begin 2,1", "end 2,1"}));
        QVERIFY(!window.editing->isOpen());
        QVERIFY(!window.textBox->isVisible());
        // After a commit the text box is emptied as well as hidden.
        QCOMPARE(window.textBox->text(), QString());
    }

    void commitReportsARefusal() {
        GridWindow window;
        QVERIFY(window.showActive());
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "bad");
        // commit() returns false when the rule refuses the text.
        QVERIFY(!window.editing->commit());
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "7");
        // The second click on the same cell opens the editor again, and an accepted commit returns
        // true.
        QVERIFY(window.editing->commit());
        QCOMPARE(window.cell(1, kAmount), QString("7"));
        // With no editor open, commit() has nothing to refuse and returns true.
        QVERIFY(window.editing->commit());  // nothing open: nothing to refuse
    }

    void choosingFromTheListReachesTheCellAsItIsLeft() {
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(1, kAmount, "5");
        window.grid->setTextMatrix(1, kSwitch, "ON");
        ClickCell(window.grid, 1, kSwitch);
        QVERIFY(ChooseItem(window.list, "OFF"));
        // A chosen item stays in the list until the cell is left.
        QCOMPARE(window.cell(1, kSwitch), QString("ON"));

        // A click on another row's plain cell leaves the switch cell, and that is when "OFF" is
        // stored.
        ClickCell(window.grid, 2, kPlain);

        QCOMPARE(window.cell(1, kSwitch), QString("OFF"));
        QVERIFY(!window.list->isVisible());
    }

    // Typed text never stays in a list: leaving stores what was chosen before the typing.
    void typedTextInAListIsPutBack() {
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(1, kAmount, "5");
        window.grid->setTextMatrix(1, kSwitch, "ON");
        ClickCell(window.grid, 1, kSwitch);
        // Typing into the list does not change the chosen item: its text stays "ON".
        QTest::keyClicks(window.list, "OFF");
        QCOMPARE(window.list->text(), QString("ON"));

        LeaveTo(window.grid, 2, kPlain);

        QCOMPARE(window.cell(1, kSwitch), QString("ON"));
    }

    // Enter commits a text box as Enter, shows what the cell took and moves on; in a list it
    // moves on, and the list commits as its cell is left.
    void enterMovesOn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typedOrChosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<QString>("editor");
        // Each row gives the cell and what is typed or chosen, the stored result, the cell Enter
        // moves to and the editor that must then be open there.
        QTest::newRow("amount to switch") << 1 << int{kAmount} << "ab"
                                          << "AB" << 1 << int{kSwitch} << "list";
        QTest::newRow("switch to next amount") << 1 << int{kSwitch} << "OFF"
                                               << "OFF" << 2 << int{kAmount} << "text";
        QTest::newRow("last switch stays in the last row") << 3 << int{kSwitch} << "ON"
                                                           << "ON" << 3 << int{kAmount} << "text";
    }

    void enterMovesOn() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typedOrChosen);
        QFETCH(QString, stored);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QFETCH(QString, editor);
        GridWindow window;
        QVERIFY(window.showActive());
        // With every amount filled, filledFirst allows each switch list to open, including the one
        // reached by Enter from an amount.
        for (int r = 1; r <= 3; ++r)
            window.grid->setTextMatrix(r, kAmount, "5");
        ClickCell(window.grid, row, col);
        QWidget* field = nullptr;
        if (col == kAmount) {
            TypeOver(window.textBox, typedOrChosen);
            field = window.textBox;
        } else {
            QVERIFY(ChooseItem(window.list, typedOrChosen));
            field = window.list;
        }

        // Return goes to the open editor widget, not to the grid.
        QTest::keyClick(field, Qt::Key_Return);

        QCOMPARE(window.cell(row, col), stored);
        // Grid coordinates are compared as (col, row) points, so a failure shows both together.
        QCOMPARE(QPoint(window.grid->col(), window.grid->row()), QPoint(toCol, toRow));
        QVERIFY(window.editing->isOpen());
        QCOMPARE(QPoint(window.editing->col(), window.editing->row()), QPoint(toCol, toRow));
        QCOMPARE(window.textBox->isVisible(), editor == "text");
        QCOMPARE(window.list->isVisible(), editor == "list");
        if (col == kAmount)  // committed by Enter, then once more as the cell was left
            QCOMPARE(window.keys,
                     (QList<CellCommitKey>{CellCommitKey::Enter, CellCommitKey::Leave}));
    }

    void enterDoesNothingWithoutAMove() {
        GridWindow window;
        QVERIFY(window.showActive());
        // The level column has no enterMovesTo rule.
        ClickCell(window.grid, 2, kLevel);
        QVERIFY(ChooseItem(window.list, "HIGH"));

        // Without a move, Return leaves the current cell where it is and the list stays open. The
        // cell is never left, so "HIGH" is not stored.
        QTest::keyClick(window.list, Qt::Key_Return);

        QCOMPARE(QPoint(window.grid->col(), window.grid->row()), QPoint(kLevel, 2));
        QVERIFY(window.list->isVisible());
        QCOMPARE(window.cell(2, kLevel), QString());
    }

    // After close() (a tab change, Default, Clear, a read), leaving the cell stores nothing.
    void closedEditorNeverCommitsLate() {
        GridWindow window;
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(2, kAmount, "old");
        ClickCell(window.grid, 2, kAmount);
        TypeOver(window.textBox, "new");

        // close() drops the typed "new" without committing it.
        window.editing->close();
        // This stands for a program write after close(); the later leave must not overwrite it.
        window.grid->setTextMatrix(2, kAmount, "default");
        LeaveTo(window.grid, 3, kAmount);

        QCOMPARE(window.cell(2, kAmount), QString("default"));
        // Neither signal fired: close() ends the edit without any commit step.
        QVERIFY(window.steps.isEmpty());
        QVERIFY(!window.textBox->isVisible());
    }

    // Scrolling hides the text box; its text still reaches the cell as the cell is left.
    void scrollingHidesTheTextBox() {
        GridWindow window;
        QVERIFY(window.showActive());
        // Sixty rows are enough that scrolling to the bottom takes row 1 out of view.
        window.grid->setRows(60);
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "9");

        window.grid->view()->scrollToBottom();

        QVERIFY(!window.textBox->isVisible());
        // With 60 rows counting the heading row, 59 is the last row.
        LeaveTo(window.grid, 59, kPlain);
        QCOMPARE(window.cell(1, kAmount), QString("9"));
    }

    // With refused editors kept, a refused text box stays over its cell, and the next click
    // (on a cell or a row heading) makes that cell current again instead of opening another.
    void refusedEditorKeepsItsCell_data() {
        // A clickCol of 0 means the row heading of clickRow.
        QTest::addColumn<int>("clickRow");
        QTest::addColumn<int>("clickCol");
        QTest::newRow("cell") << 3 << int{kLevel};
        QTest::newRow("row heading") << 3 << 0;
    }

    void refusedEditorKeepsItsCell() {
        QFETCH(int, clickRow);
        QFETCH(int, clickCol);
        // LeavesCell makes a heading click leave the cell, so the heading row also triggers the
        // commit that gets refused.
        GridWindow window(CellEditing::HeadingClick::LeavesCell);
        QVERIFY(window.showActive());
        // With this set, a refused editor stays open over its cell instead of closing.
        window.editing->setKeepsRefusedEditor(true);
        QSignalSpy refused(window.editing, &CellEditing::refused);
        window.grid->setTextMatrix(1, kAmount, "old");
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "bad");

        // The commit runs as the edited cell is left, and "bad" makes it refuse.
        ClickCell(window.grid, clickRow, clickCol);

        QCOMPARE(window.warnings, QStringList{"Title: Refused"});
        QCOMPARE(refused.count(), 1);
        // The refused cell becomes current again, so the clicked cell's editor never opens, which
        // is why the list stays hidden.
        QCOMPARE(QPoint(window.grid->col(), window.grid->row()), QPoint(kAmount, 1));
        QVERIFY(window.textBox->isVisible());
        QVERIFY(!window.list->isVisible());
        QCOMPARE(window.textBox->text(), QString("bad"));
        QCOMPARE(window.cell(1, kAmount), QString("old"));

        // Once acceptable text is typed, leaving stores it as usual: "ok" becomes "OK".
        TypeOver(window.textBox, "ok");
        LeaveTo(window.grid, 2, kPlain);
        QCOMPARE(window.cell(1, kAmount), QString("OK"));
        QVERIFY(!window.textBox->isVisible());
    }

    // Ignored keeps the editor open and stores nothing, LeavesCell commits "new" as "NEW", and
    // Closes shuts the editor without storing anything.
    void clickOnARowHeading_data() {
        QTest::addColumn<int>("headingClick");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ignored") << int(CellEditing::HeadingClick::Ignored) << true << "old";
        QTest::newRow("leaves the cell")
            << int(CellEditing::HeadingClick::LeavesCell) << false << "NEW";
        QTest::newRow("closes") << int(CellEditing::HeadingClick::Closes) << false << "old";
    }

    void clickOnARowHeading() {
        QFETCH(int, headingClick);
        QFETCH(bool, stillOpen);
        QFETCH(QString, stored);
        // The mode travels through the data table as an int and is cast back here.
        GridWindow window(static_cast<CellEditing::HeadingClick>(headingClick));
        QVERIFY(window.showActive());
        window.grid->setTextMatrix(1, kAmount, "old");
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "new");

        // Column 0 of row 2 is that row's heading.
        ClickCell(window.grid, 2, 0);

        QCOMPARE(window.editing->isOpen(), stillOpen);
        QCOMPARE(window.textBox->isVisible(), stillOpen);
        QCOMPARE(window.cell(1, kAmount), stored);
    }

    void clickSelectingSeveralCellsCloses() {
        GridWindow window;
        QVERIFY(window.showActive());
        // Range selection must be on for a shift-click to select more than one cell.
        window.grid->setRangeSelection(true);
        ClickCell(window.grid, 1, kAmount);
        TypeOver(window.textBox, "new");
        // CellSpotOf gives the widget and position for the shift-click, since it goes through
        // QTest::mouseClick directly rather than through ClickCell.
        const CellSpot spot = CellSpotOf(window.grid, 2, kLevel);

        QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::ShiftModifier, spot.position);

        QVERIFY(!window.editing->isOpen());
        QVERIFY(!window.textBox->isVisible());
        QVERIFY(!window.list->isVisible());
        QCOMPARE(window.cell(1, kAmount), QString("NEW"));  // left as the current cell moved
    }
};

ORVEX_TEST_MAIN(CellEditingTest)
#include "tst_cell_editing.moc"
