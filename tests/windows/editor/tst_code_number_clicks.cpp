/*
 * Runs one table-driven test over the two-tone encode and decode grids, the five-tone standard,
 * encode and decode grids, and the FM grid, each opened on its own rig by OpenBench. Each row
 * presets cells, opens a cell editor with a click, types or chooses an input, then clicks a code
 * number in column 0. The test then reads back the edited row, the recorded prompt texts, the
 * current cell, whether the editor stayed open and the decode code shown. Two further tests press
 * Write after such a click and check the bytes that reach the simulated radio's memory.
 */
#include <QPushButton>
#include <functional>
#include <memory>

#include "support/TestMain.h"
#include "windows/editor/EditorWindowRig.h"
#include "windows/fivetone/FiveToneWindowRig.h"
#include "windows/fm/FmWindowRig.h"
#include "windows/twotone/TwoToneWindowRig.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// One grid of an editor window on its rig, as the table drives it: the grid, the cell
// editor of each column, the decode code the window shows (where it has one) and Write.
struct GridBench {
    // Shared so that the lambdas below, which capture it, keep the rig and its window alive for as
    // long as the bench is in use.
    std::shared_ptr<LinkRig> rig;
    FlexGrid* grid = nullptr;
    // Returns the widget that edits a given column, because some grids use a text box for one
    // column and a list for another.
    std::function<QWidget*(int col)> editor;
    // Stays -1 for grids that show no decode code, matching the table's -1 for none.
    std::function<int()> selectedCode = [] { return -1; };
    QPushButton* write = nullptr;
};

template <typename Rig>
GridBench BenchOn(std::shared_ptr<Rig> rig, FlexGrid* grid) {
    GridBench bench;
    bench.rig = rig;
    bench.grid = grid;
    // Found by name on the rig's window; null where no control has that name.
    bench.write = rig->template control<QPushButton>("Command_Write");
    return bench;
}

GridBench OpenBench(const QString& name) {
    // Bench names pick the rig by prefix and then the grid by exact name; any name that starts
    // with neither two-tone nor five-tone opens the FM rig.
    if (name.startsWith("two-tone")) {
        auto rig = std::make_shared<TwoToneWindowRig>();
        if (name == "two-tone encode") {
            GridBench bench = BenchOn(rig, rig->encode());
            bench.editor = [rig](int) -> QWidget* { return rig->cellEditor(); };
            return bench;
        }
        // The two-tone decode grid is on tab 1, so that tab is chosen before the grid is taken.
        rig->chooseTab(1);
        GridBench bench = BenchOn(rig, rig->decode());
        bench.editor = [rig](int) -> QWidget* { return rig->cellList(); };
        // The window's decode code counts from zero; adding 1 makes it equal the grid row of that
        // code, as the table's last column gives it.
        bench.selectedCode = [rig] { return rig->window->selectedDecodeCode() + 1; };
        return bench;
    }
    if (name.startsWith("five-tone")) {
        auto rig = std::make_shared<FiveToneWindowRig>();
        if (name == "five-tone standard") {
            GridBench bench = BenchOn(rig, rig->standards());
            bench.editor = [rig](int) -> QWidget* { return rig->dropDown("Combo_edit"); };
            return bench;
        }
        if (name == "five-tone encode") {
            rig->showTab(1);
            GridBench bench = BenchOn(rig, rig->encode());
            bench.editor = [rig](int col) -> QWidget* {
                // Column 5 of the encode grid holds the standard and is edited with a list; every
                // other column uses the text box.
                if (col == 5) return rig->dropDown("Combo_Encode");
                return rig->box("Text_Encode");
            };
            return bench;
        }
        rig->showTab(2);
        GridBench bench = BenchOn(rig, rig->decode());
        bench.editor = [rig](int col) -> QWidget* {
            // In the decode grid, odd columns hold choices (the standard and the responses) and
            // are edited by list; even columns hold codes typed into the box.
            if (col % 2 == 1) return rig->dropDown("Combo_Decode");
            return rig->box("Text_Decode");
        };
        bench.selectedCode = [rig] { return rig->window->selectedDecodeCode() + 1; };
        return bench;
    }
    auto rig = std::make_shared<FmWindowRig>();
    GridBench bench = BenchOn(rig, rig->grid());
    bench.editor = [rig](int) -> QWidget* { return rig->cellEditor(); };
    return bench;
}

// Opens the editor of a cell with a click and types `input` over its text, or chooses the
// item `input` from its list; an empty input leaves the editor as it opened.
void EditCell(const GridBench& bench, int row, int col, const QString& input) {
    // ClickCell opens the column's editor, which must be visible before anything is entered.
    ClickCell(bench.grid, row, col);
    QWidget* editor = bench.editor(col);
    QVERIFY(editor->isVisible());
    if (input.isEmpty()) return;
    // A list is driven by picking the item by its text and emitting clickedItem, as a click on
    // that item would; an item missing from the list fails the test.
    if (auto* list = qobject_cast<OverlayDropDown*>(editor)) {
        const int index = list->findText(input);
        QVERIFY2(index >= 0, qPrintable(input));
        list->setCurrentIndex(index);
        emit list->clickedItem();
        return;
    }
    auto* box = qobject_cast<OverlayTextBox*>(editor);
    // Select-all followed by Delete clears the opened text, so the input replaces it instead of
    // being appended.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, input);
}

QStringList RowOf(const FlexGrid* grid, int row) {
    QStringList cells;
    // Column 0 holds the code number and is left out.
    for (int col = 1; col < grid->cols(); ++col)
        cells << grid->textMatrix(row, col);
    return cells;
}

QStringList Texts(const RecordingPrompt& prompt) {
    QStringList texts;
    for (const auto& message : prompt.messages)
        texts << QString::fromStdString(message.text);
    return texts;
}

// Cells of a row given as "column=text".
void PresetRow(FlexGrid* grid, int row, const QStringList& cells) {
    for (const QString& cell : cells) {
        // Each cell is split at its first '=', so "2=45678" sets column 2 to "45678", and any
        // later '=' stays in the text.
        const qsizetype equals = cell.indexOf('=');
        grid->setTextMatrix(row, cell.left(equals).toInt(), cell.mid(equals + 1));
    }
}

// Prompt texts compared exactly with the recorded messages.
const QString kRange = "Frequency range 300Hz to 3000Hz";
const QString kEncodeLength = "Encode Digit is 5 Bits.";
const QString kDecodeLength = "Decode Digit is 5 Bits.";
const QString kDigit = "Group Digits only by 0 to 9 and A to F.";

// A row of empty cells, for the rows the editor clears.
QStringList Empty(int cells) {
    return QStringList(cells, QString());
}

}  // namespace

// A click on a code number (column 0) while a cell is being edited: the editors of the
// two-tone, five-tone and FM grids leave the cell as any other click would, with the cell's
// rules, their messages and their refusals; the five-tone standards only close their list.
class CodeNumberClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void clickOnACodeNumber_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("preset");  // cells of the edited row, "column=text"
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("codeClicked");
        QTest::addColumn<QStringList>("cells");  // the edited row afterwards
        QTest::addColumn<QStringList>("messages");
        // Holds the row in x and the column in y, compared with the grid's row() and col().
        QTest::addColumn<QPoint>("current");  // (row, column) afterwards
        QTest::addColumn<bool>("editorKept");
        QTest::addColumn<int>("code");  // the decode code shown afterwards; -1: none

        const QStringList none;
        // 1062.5 typed into encode row 4 is stored as 1063.0 when code number 4 is clicked; the
        // next cell stays empty and the cursor lands in column 0 of the clicked row.
        QTest::newRow("two-tone encode, frequency stored")
            << "two-tone encode" << none << 4 << 1 << "1062.5" << 4 << QStringList{"1063.0", ""}
            << none << QPoint(4, 0) << false << -1;
        // 299.6 is below the range in kRange, so the message is shown and row 1 keeps its previous
        // frequencies; the click still moves the cursor to row 6.
        QTest::newRow("two-tone encode, frequency out of range")
            << "two-tone encode" << none << 1 << 2 << "299.6" << 6
            << QStringList{"1981.0", "1124.0"} << QStringList{kRange} << QPoint(6, 0) << false
            << -1;
        // Twelve decode cells with "A-B" in slot 1 and its alert "16"; the response cell between
        // them stays empty.
        QStringList alert16 = Empty(12);
        alert16[0] = "A-B";
        alert16[2] = "16";
        QTest::newRow("two-tone decode, alert chosen")
            << "two-tone decode" << QStringList{"1=A-B"} << 3 << 3 << "16" << 3 << alert16 << none
            << QPoint(3, 0) << false << 3;
        // A response chosen in a slot whose pair cell is empty is not kept, so the row stays
        // empty.
        QTest::newRow("two-tone decode, response of a slot without a pair")
            << "two-tone decode" << none << 5 << 5 << "3.Alert+Transpond" << 9 << Empty(12) << none
            << QPoint(9, 0) << false << 9;
        // The standard list only closes: nothing is stored, no message is shown and the current
        // cell stays at (5, 1).
        QTest::newRow("five-tone standard, the list only closes")
            << "five-tone standard" << none << 5 << 1 << "150" << 3 << QStringList{"70", "A", "E"}
            << none << QPoint(5, 1) << false << -1;
        // A lower-case letter brings up kDigit, but the code is still stored as typed.
        QTest::newRow("five-tone encode, code with a small letter stored")
            << "five-tone encode" << none << 2 << 1 << "12c45" << 2
            << QStringList{"12c45", "", "", "", ""} << QStringList{kDigit} << QPoint(2, 0) << false
            << -1;
        // A short code is refused with kEncodeLength: the row keeps its old codes, the editor
        // stays open and the current cell stays where the edit was made.
        QTest::newRow("five-tone encode, short code refused")
            << "five-tone encode" << none << 1 << 3 << "123" << 4
            << QStringList{"12345", "34567", "56789", "01234", "CCIR1"}
            << QStringList{kEncodeLength} << QPoint(1, 3) << true << -1;
        // With frame 1 preset to blanks, the whole row is emptied once the edit is left, even
        // though frame 2 gets "11111" and column 5 holds a standard.
        QTest::newRow("five-tone encode, a row with a blank frame 1 is emptied")
            << "five-tone encode" << QStringList{"1=     ", "2=45678", "5=MODAT"} << 3 << 2
            << "11111" << 3 << Empty(5) << none << QPoint(3, 0) << false << -1;
        QTest::newRow("five-tone encode, standard chosen")
            << "five-tone encode" << none << 1 << 5 << "NATEL" << 7
            << QStringList{"12345", "34567", "56789", "01234", "NATEL"} << none << QPoint(7, 0)
            << false << -1;
        // The frame is stored in column 4, and the decode code shown follows the clicked code
        // number to 6.
        QTest::newRow("five-tone decode, frame stored")
            << "five-tone decode" << none << 1 << 4 << "ABCDE" << 6
            << QStringList{"CCIR1",
                           "12345",
                           "1.Primary Caller ID",
                           "ABCDE",
                           "2.Secondary Caller ID",
                           "56789",
                           "0.Open Speak",
                           "01234"}
            << none << QPoint(6, 0) << false << 6;
        QTest::newRow("five-tone decode, short code refused")
            << "five-tone decode" << none << 1 << 2 << "1234" << 8
            << QStringList{"CCIR1",
                           "12345",
                           "1.Primary Caller ID",
                           "34567",
                           "2.Secondary Caller ID",
                           "56789",
                           "0.Open Speak",
                           "01234"}
            << QStringList{kDecodeLength} << QPoint(1, 2) << true << 1;
        // With no standard in column 1, the row is emptied; the empty input leaves the opened
        // editor unchanged.
        QTest::newRow("five-tone decode, a row without a standard is emptied")
            << "five-tone decode" << QStringList{"1=   ", "2=11111", "3=3.Monitor", "8=22222"} << 4
            << 1 << "" << 4 << Empty(8) << none << QPoint(4, 0) << false << 4;
        QTest::newRow("FM, frequency stored")
            << "FM" << none << 3 << 1 << "88.9" << 3 << QStringList{"88.90000", ""} << none
            << QPoint(3, 0) << false << -1;
        // 150 is outside the receive range, so the message is shown and row 5 keeps its frequency.
        QTest::newRow("FM, frequency out of range")
            << "FM" << none << 5 << 1 << "150" << 9 << QStringList{"87.50000", ""}
            << QStringList{"Over the range of receive frequency ."} << QPoint(9, 0) << false << -1;
        // A name longer than six letters is stored as its first six letters in upper case, along
        // with a message.
        QTest::newRow("FM, name too long")
            << "FM" << none << 1 << 2 << "abcdefgh" << 1 << QStringList{"88.90000", "ABCDEF"}
            << QStringList{"The letter of channel name max 6 bit . "} << QPoint(1, 0) << false
            << -1;
    }
    void clickOnACodeNumber() {
        QFETCH(QString, grid);
        QFETCH(QStringList, preset);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, input);
        QFETCH(int, codeClicked);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, messages);
        QFETCH(QPoint, current);
        QFETCH(bool, editorKept);
        QFETCH(int, code);
        // The bench holds the rig, which is destroyed when this test function returns.
        const GridBench bench = OpenBench(grid);
        PresetRow(bench.grid, row, preset);
        EditCell(bench, row, col, input);
        // Taken before the click, so that its visibility afterwards is checked on the same widget.
        QWidget* editor = bench.editor(col);

        // The code-number click ends the edit as a change to any other cell would.
        ClickCell(bench.grid, codeClicked, 0);

        QCOMPARE(RowOf(bench.grid, row), cells);
        QCOMPARE(Texts(bench.rig->prompt), messages);
        QCOMPARE(QPoint(bench.grid->row(), bench.grid->col()), current);
        QCOMPARE(editor->isVisible(), editorKept);
        if (editorKept) {
            // Only a code box refuses: it keeps what was typed, the focus and its cell.
            auto* box = qobject_cast<OverlayTextBox*>(editor);
            QVERIFY(box);
            QVERIFY(box->hasFocus());
            QCOMPARE(box->text(), input);
            // The current cell is unchanged, so cellRect is the edited cell, and the box still
            // covers it.
            QCOMPARE(box->geometry().topLeft(), bench.grid->cellRect().topLeft());
        }
        QCOMPARE(bench.selectedCode(), code);
    }

    // The alert chosen in slot 1 of decode code 3 reaches the radio once its code number
    // has been clicked.
    void twoToneAlertChosenBeforeACodeNumberIsWritten() {
        const GridBench bench = OpenBench("two-tone decode");
        EditCell(bench, 3, 1, "A-B");
        EditCell(bench, 3, 3, "16");
        // This click on code number 3 commits the chosen alert to the grid before Write is
        // pressed.
        ClickCell(bench.grid, 3, 0);

        bench.write->click();
        auto* rig = static_cast<TwoToneWindowRig*>(bench.rig.get());
        // The write runs to its end on the virtual clock before the radio's memory is read.
        rig->runTransfer();

        const std::uint8_t* slot = &rig->radio.memory()[0x2E20];
        QCOMPARE(int(slot[0]), 0);     // A-B
        QCOMPARE(int(slot[1]), 0xFF);  // no response chosen
        QCOMPARE(int(slot[2]), 16);
    }

    // A code with a small letter typed into frame 1 of encode code 2 is stored as typed once
    // its code number is clicked, and written with 255 for that digit.
    void fiveToneCodeTypedBeforeACodeNumberIsWritten() {
        const GridBench bench = OpenBench("five-tone encode");
        EditCell(bench, 2, 1, "12c45");
        // This click stores "12c45" in the cell before Write is pressed.
        ClickCell(bench.grid, 2, 0);

        bench.write->click();
        auto* rig = static_cast<FiveToneWindowRig*>(bench.rig.get());
        rig->runTransfer();

        std::vector<int> frame1;
        for (int i = 0; i < 5; ++i)
            frame1.push_back(rig->radio.memory()[size_t(0x2000 + 81 * 16 + i)]);
        QCOMPARE(frame1, (std::vector<int>{1, 2, 255, 4, 5}));
    }
};

ORVEX_TEST_MAIN(CodeNumberClicksTest)
#include "tst_code_number_clicks.moc"
