/*
 * Tests cell editing in the three grids of the five-tone editor. A click on a cell lays a shared
 * overlay text box or drop-down over it, and the cell takes the edited value only when another
 * cell is clicked. A code box checks digits per keystroke and length on leaving, raising prompts
 * that the rig records and that the tests compare as exact texts. A row needs its first field,
 * frame 1 for encode and the standard for decode, before other columns open an editor, and leaving
 * a cell of a row whose first field trims to empty clears the row. Each slot starts from a new
 * rig.
 */
#include "FiveToneWindowRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Prompt texts expected exactly: the length message of each grid and the bad-digit message.
const std::string kEncodeLength = "Encode Digit is 5 Bits.";
const std::string kDecodeLength = "Decode Digit is 5 Bits.";
const std::string kDigit = "Group Digits only by 0 to 9 and A to F.";

}  // namespace

// Editing the three grids: the cell lists, the code boxes with their checks per keystroke
// and on leaving, rows emptied with their first cell, and double clicks that clear a row.
class FiveToneGridsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FiveToneWindowRig> rig;

    OverlayTextBox* textEncode() { return rig->box("Text_Encode"); }
    OverlayTextBox* textDecode() { return rig->box("Text_Decode"); }

  private slots:
    // A fresh window per slot, so every test starts from the grids' defaults.
    void init() {
        rig = std::make_unique<FiveToneWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    // Standards grid: the list laid over a cell offers the column's items; the cell takes
    // the chosen item when it is left.
    void standardCellLists_data() {
        // One row per standards column: column, item count, first and last item, and the item to
        // choose.
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("chosen");
        // Periods run from 20 to 200 in 19 items; both tone columns list the 16 digits 0 to F.
        QTest::newRow("period") << 1 << 19 << "20"
                                << "200"
                                << "150";
        QTest::newRow("group tone") << 2 << 16 << "0"
                                    << "F"
                                    << "C";
        QTest::newRow("repeat tone") << 3 << 16 << "0"
                                     << "F"
                                     << "7";
    }
    void standardCellLists() {
        QFETCH(int, col);
        QFETCH(int, items);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, chosen);
        FlexGrid* grid = rig->standards();
        // Row 8's value is kept to check later that closing the list leaves it alone.
        const QString old = rig->cell(grid, 5, col);
        const QString eight = rig->cell(grid, 8, col);
        // Clicking row 5 also selects standard 5, ZVEI2, in Combo_stxh.
        rig->choose(grid, "Combo_edit", 5, col, chosen);
        OverlayDropDown* list = rig->dropDown("Combo_edit");
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), items);
        QCOMPARE(list->itemText(0), first);
        QCOMPARE(list->itemText(items - 1), last);
        QCOMPARE(rig->cell(grid, 5, col), old);  // not before the cell is left
        QCOMPARE(rig->control<ListBox>("Combo_stxh")->currentText(), QString("ZVEI2"));
        // Moving to row 8 of the same column writes the chosen item into row 5 and keeps the list
        // open, now on row 8.
        rig->click(grid, 8, col);
        QCOMPARE(rig->cell(grid, 5, col), chosen);
        QVERIFY(list->isVisible());
        // Column 0 only selects the standard and closes the list.
        rig->click(grid, 3, 0);
        // The list closes without writing its item into row 8, and row 3 selects PCCIR.
        QVERIFY(!list->isVisible());
        QCOMPARE(rig->cell(grid, 8, col), eight);
        QCOMPARE(rig->control<ListBox>("Combo_stxh")->currentText(), QString("PCCIR"));
    }

    // Typed text does not stay in a cell list: what it showed comes back at once.
    void typingIntoACellList() {
        FlexGrid* grid = rig->standards();
        rig->click(grid, 2, 1);
        OverlayDropDown* list = rig->dropDown("Combo_edit");
        QCOMPARE(list->text(), QString("70"));
        // The key is dropped and the list goes on showing 70; leaving the cell stores that
        // unchanged.
        QTest::keyClicks(list, "5");
        QCOMPARE(list->text(), QString("70"));
        rig->click(grid, 3, 1);
        QCOMPARE(rig->cell(grid, 2, 1), QString("70"));
    }

    void sixthCharacter_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("message");
        // Encode columns 2 and 4 are frame 2 and transpond; decode columns 2 and 8 are frame 1 and
        // reply.
        QTest::newRow("encode frame 2") << 1 << "MSF_Encode"
                                        << "Text_Encode" << 2 << qt(kEncodeLength);
        QTest::newRow("encode transpond") << 1 << "MSF_Encode"
                                          << "Text_Encode" << 4 << qt(kEncodeLength);
        QTest::newRow("decode frame 1") << 2 << "MSF_Decode"
                                        << "Text_Decode" << 2 << qt(kDecodeLength);
        QTest::newRow("decode reply") << 2 << "MSF_Decode"
                                      << "Text_Decode" << 8 << qt(kDecodeLength);
    }
    // The sixth character brings the length message at once and stays; leaving the cell
    // repeats the message, keeps the cell and the box with its text and the focus.
    void sixthCharacter() {
        QFETCH(int, tab);
        QFETCH(QString, grid);
        QFETCH(QString, box);
        QFETCH(int, col);
        QFETCH(QString, message);
        rig->showTab(tab);
        FlexGrid* g = rig->grid(qPrintable(grid));
        OverlayTextBox* b = rig->box(qPrintable(box));
        const QString old = rig->cell(g, 1, col);
        // Five characters raise nothing; row 1 holds a default code in each tested column.
        rig->typeCode(g, qPrintable(box), 1, col, "12345");
        QVERIFY(rig->prompt.messages.empty());
        // The sixth character raises the length message at once, yet the box keeps all six
        // characters.
        QTest::keyClicks(b, "6");
        QCOMPARE(rig->messages(), std::vector<std::string>{utf8(message)});
        // The title is compared exactly, including its final quote mark.
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt\""));
        QCOMPARE(b->text(), QString("123456"));

        // Clicking away repeats the message and refuses to move: the old code stays, and the grid
        // cursor, the box and the focus stay on row 1.
        rig->click(g, 15, 3);
        QCOMPARE(rig->messages(), (std::vector<std::string>{utf8(message), utf8(message)}));
        QCOMPARE(rig->cell(g, 1, col), old);
        QVERIFY(b->isVisible());
        QCOMPARE(b->text(), QString("123456"));
        QVERIFY(b->hasFocus());
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), col);

        // Once mended, the code is stored where it was typed.
        QTest::keyClick(b, Qt::Key_Backspace);
        // Back at five characters, leaving stores 12345 in the cell it was typed in.
        rig->click(g, 15, 3);
        QCOMPARE(rig->cell(g, 1, col), QString("12345"));
    }

    void digitsPerKeystroke_data() {
        // Each row gives five typed characters and how many bad-digit prompts they raise.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("messages");
        // Only 0 to 9 and A to F pass: a small c or a space is one bad character, five letters
        // outside that range are five.
        QTest::newRow("small letter") << "12c45" << 1;
        QTest::newRow("five bad characters") << "xyzuv" << 5;
        QTest::newRow("space inside") << "12 45" << 1;
        QTest::newRow("capitals") << "ABCDF" << 0;
    }
    // Checked when the fifth character is typed, once per bad character; stored as typed.
    void digitsPerKeystroke() {
        QFETCH(QString, typed);
        QFETCH(int, messages);
        rig->showTab(1);
        // The first four characters go in through typeCode and raise nothing; the check runs when
        // the fifth arrives.
        rig->typeCode(rig->encode(), "Text_Encode", 15, 1, typed.left(4));
        QVERIFY(rig->prompt.messages.empty());
        QTest::keyClicks(textEncode(), typed.mid(4));
        QCOMPARE(rig->messages(), std::vector<std::string>(size_t(messages), kDigit));
        rig->click(rig->encode(), 15, 2);
        // Bad characters are still stored in the cell as typed once it is left.
        QCOMPARE(rig->cell(rig->encode(), 15, 1), typed);
    }

    void shortCodeIsRefused() {
        rig->showTab(1);
        // Frame 3 of code 1 is replaced with three characters.
        rig->typeCode(rig->encode(), "Text_Encode", 1, 3, "123");
        // Leaving gives one length message, keeps 56789 and leaves the box open with 123.
        rig->click(rig->encode(), 1, 2);
        QCOMPARE(rig->messages(), std::vector<std::string>{kEncodeLength});
        QCOMPARE(rig->cell(rig->encode(), 1, 3), QString("56789"));
        QVERIFY(textEncode()->isVisible());
        QCOMPARE(textEncode()->text(), QString("123"));
        // An emptied box leaves the cell as it was.
        textEncode()->clear();
        // Leaving with an empty box keeps the old code and adds no prompt, so the count stays at
        // one.
        rig->click(rig->encode(), 1, 2);
        QCOMPARE(rig->cell(rig->encode(), 1, 3), QString("56789"));
        QCOMPARE(rig->messages().size(), size_t(1));
    }

    // Columns 2 to 5 open no editor while frame 1 is empty; leaving a cell of a row whose
    // trimmed frame 1 is empty empties the row.
    void encodeRowNeedsFrameOne() {
        rig->showTab(1);
        FlexGrid* grid = rig->encode();
        for (int col : {2, 4}) {
            // Code 3 has no frame 1, so frame 2 and transpond open no box and the standard column
            // opens no list.
            rig->click(grid, 3, col);
            QVERIFY(!textEncode()->isVisible());
        }
        rig->click(grid, 3, 5);
        QVERIFY(!rig->dropDown("Combo_Encode")->isVisible());

        rig->click(grid, 1, 2);
        FiveToneSettings s = rig->window->settings();
        s.encode[2] = {{"     ", "45678", "67890"}, "12345", "MODAT"};  // as read from 255s
        rig->window->showSettings(s);
        // A frame 1 of five spaces is not empty, so the transpond cell now opens its box with
        // 12345.
        rig->click(grid, 3, 4);
        QVERIFY(textEncode()->isVisible());  // five spaces are not empty
        QCOMPARE(textEncode()->text(), QString("12345"));
        // Leaving for column 5 trims frame 1 to empty and clears all of code 3, while code 1
        // stays.
        rig->click(grid, 3, 5);
        QCOMPARE(rig->rowOf(grid, 3), (QStringList{"", "", "", "", ""}));
        QCOMPARE(rig->rowOf(grid, 1), (QStringList{"12345", "34567", "56789", "01234", "CCIR1"}));
    }

    void encodeStandardList() {
        rig->showTab(1);
        FlexGrid* grid = rig->encode();
        // NATEL is chosen for code 1's standard in column 5.
        rig->choose(grid, "Combo_Encode", 1, 5, "NATEL");
        OverlayDropDown* list = rig->dropDown("Combo_Encode");
        // The list holds the 15 standards from CCIR1 to MODAT.
        QCOMPARE(list->count(), 15);
        QCOMPARE(list->itemText(0), QString("CCIR1"));
        QCOMPARE(list->itemText(14), QString("MODAT"));
        // Leaving for the frame 1 column writes NATEL and hides the list, since that column edits
        // with the text box.
        rig->click(grid, 1, 1);
        QCOMPARE(rig->cell(grid, 1, 5), QString("NATEL"));
        QVERIFY(!list->isVisible());
    }

    void doubleClickClearsAnEncodeRow() {
        rig->showTab(1);
        // A double click on the row heading clears the five fields of code 15 but not its number,
        // and code 1 stays.
        rig->doubleClick(rig->encode(), 15, 0);
        QCOMPARE(rig->rowOf(rig->encode(), 15), (QStringList{"", "", "", "", ""}));
        QCOMPARE(rig->encode()->textMatrix(15, 0), QString("15"));
        QCOMPARE(rig->rowOf(rig->encode(), 1).first(), QString("12345"));
    }

    void decodeFunctionList() {
        rig->showTab(2);
        FlexGrid* grid = rig->decode();
        // Column 5 is function 2 of code 1.
        rig->choose(grid, "Combo_Decode", 1, 5, "5.Emergency");
        OverlayDropDown* list = rig->dropDown("Combo_Decode");
        // Nine function items; item 4's text ends in a space.
        QCOMPARE(list->count(), 9);
        QCOMPARE(list->itemText(4), QString("4.Inspection "));
        // Leaving for column 1 writes the function, and the same drop-down is refilled with the 15
        // standards for the standard column, EURO at index 11.
        rig->click(grid, 1, 1);
        QCOMPARE(rig->cell(grid, 1, 5), QString("5.Emergency"));
        QCOMPARE(list->count(), 15);  // the standards now
        QCOMPARE(list->itemText(11), QString("EURO"));
    }

    // After the frame-2 cell is emptied, leaving the function-2 cell empties it.
    void functionWithoutItsFrame() {
        rig->showTab(2);
        FlexGrid* grid = rig->decode();
        FiveToneSettings s = rig->window->settings();
        // Frame 2 of code 1 is emptied in the settings while function 2 keeps its text.
        s.decode[0].frames[1] = "";
        rig->window->showSettings(s);
        // Clicking the function-2 cell keeps its text; only leaving it empties it.
        rig->click(grid, 1, 5);
        QCOMPARE(rig->cell(grid, 1, 5), QString("2.Secondary Caller ID"));
        // Function 1 is not touched.
        rig->click(grid, 1, 6);
        QCOMPARE(rig->cell(grid, 1, 5), QString(""));
        QCOMPARE(rig->cell(grid, 1, 3), QString("1.Primary Caller ID"));
    }

    void decodeRowNeedsItsStandard() {
        rig->showTab(2);
        FlexGrid* grid = rig->decode();
        // Code 4 has no standard, so no frame box or function list opens, but the click still
        // selects code 4 as index 3.
        rig->click(grid, 4, 2);
        QVERIFY(!textDecode()->isVisible());
        rig->click(grid, 4, 3);
        QVERIFY(!rig->dropDown("Combo_Decode")->isVisible());
        QCOMPARE(rig->window->selectedDecodeCode(), 3);

        FiveToneSettings s = rig->window->settings();
        // A standard of three spaces lets the standard list open, yet leaving it for column 2
        // trims it to empty and clears all eight fields.
        s.decode[3] = {"   ", {"11111", "", ""}, {"3.Monitor", "", ""}, "22222"};
        rig->window->showSettings(s);
        rig->click(grid, 4, 1);
        QVERIFY(rig->dropDown("Combo_Decode")->isVisible());
        rig->click(grid, 4, 2);
        QCOMPARE(rig->rowOf(grid, 4), QStringList(8, QString()));
    }

    // Clicking column 0 selects the code; a double click there clears the row and its
    // actions.
    void doubleClickClearsADecodeRow() {
        rig->showTab(2);
        FlexGrid* grid = rig->decode();
        // Code 15 starts with CTRL and ALERT of frame 1 checked, the 12 that Default writes.
        rig->click(grid, 15, 0);
        QCOMPARE(rig->window->selectedDecodeCode(), 14);
        QVERIFY(rig->check("Check_Kz_0")->isChecked());
        QVERIFY(rig->check("Check_Ts_0")->isChecked());
        // Position 5 of frame 2 is added so the double click has a change of its own to clear too.
        rig->check("Check_zh4_1")->click();
        // The double click empties the row, sets all six action values of code 15 to zero and
        // unchecks its boxes; code 1 keeps 3.
        rig->doubleClick(grid, 15, 0);
        QCOMPARE(rig->rowOf(grid, 15), QStringList(8, QString()));
        QCOMPARE(rig->window->settings().DecodeActions[14], DecodeActionValues{});
        QVERIFY(!rig->check("Check_Kz_0")->isChecked());
        QVERIFY(!rig->check("Check_zh4_1")->isChecked());
        QCOMPARE(rig->window->settings().DecodeActions[0], (DecodeActionValues{3, 0, 0, 0, 0, 0}));
    }

    void tabChangeHidesTheEditors() {
        rig->showTab(1);
        // A two-character code is left in the box, one that leaving the cell would refuse.
        rig->typeCode(rig->encode(), "Text_Encode", 1, 2, "99");
        // Switching tabs hides the box and drops its text: the cell keeps 34567 and no length
        // prompt is raised.
        rig->showTab(0);
        rig->showTab(1);
        QVERIFY(!textEncode()->isVisible());
        rig->click(rig->encode(), 1, 3);
        QCOMPARE(rig->cell(rig->encode(), 1, 2), QString("34567"));
        QVERIFY(rig->prompt.messages.empty());
    }
};

ORVEX_TEST_MAIN(FiveToneGridsTest)
#include "tst_fivetone_grids.moc"
