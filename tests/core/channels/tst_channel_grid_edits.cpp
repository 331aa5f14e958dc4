/*
 * Tests the channel grid's editing rules and checks each against the cell texts it leaves behind.
 * One data-driven test types single cells through PutChannelCell, with 136 and 175 as the band
 * limits. Other tests move blocks of cells through FormatCellBlock, ParseCellBlock and
 * PasteCellBlock, and check every refusal reported for a paste. The last test runs the row insert,
 * delete and move operations. Each test builds its own rows, mostly from Numbered, so no state is
 * shared between tests.
 */
#include <QtTest>

#include "core/channels/ChannelGridEdits.h"
#include "support/ChannelRowTexts.h"
#include "support/QtText.h"
#include "support/TestMain.h"

using namespace orvex;
using orvex::test::CellTexts;
using orvex::test::Q;
using orvex::test::RowOfTexts;

namespace {

// Builds count rows in which only column 0 is set, to the 1-based channel number, as the grid
// shows it; the tests expect that number to stay tied to the position.
ChannelRows Numbered(int count) {
    ChannelRows rows(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        rows[static_cast<std::size_t>(n)][0] = std::to_string(n + 1);
    return rows;
}

// The texts that columns 3 to 11 take when typing a receive frequency into an empty channel
// creates it; expected rows are built as the two frequencies plus this list.
const QStringList kDefaults = {"OFF", "OFF", "HIGH", "W", "OFF", "OFF", "ON", "OFF", "1"};
// Eleven empty texts, one for each of columns 1 to 11, which is what CellTexts yields for an empty
// channel.
const QStringList kEmpty = QStringList(11, QString());
// A filled channel; the padded third text checks that a cell nobody edits keeps its text exactly,
// while copying trims it to "D023N".
const QStringList kFull = {"146.52000", "147.00000", " D023N   ", "88.5", "LOW", "N",
                           "BOT",       "ON",        "OFF",       "2",    "3"};

}  // namespace

// One cell at a time with the checks of typing, blocks of cells through the clipboard text,
// and the row operations.
class ChannelGridEditsTest : public QObject {
    Q_OBJECT

  private slots:
    // Columns are 1-based, with column c at index c - 1 of the lists. In every refused case
    // "after" equals "before", so a refusal must leave the whole row unchanged.
    void putCell_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("refusal");  // -1: taken
        const int taken = -1;
        // " 146.52 " is trimmed, written with five decimals and copied into the empty transmit
        // frequency.
        QTest::newRow("receive frequency makes a new channel")
            << kEmpty << 1 << " 146.52 " << QStringList({"146.52000", "146.52000"}) + kDefaults
            << taken;
        // 175 is taken, so the upper limit is inclusive; 175.00001 in the next row is refused.
        QTest::newRow("receive frequency at the top of the band")
            << kEmpty << 1 << "175" << QStringList({"175.00000", "175.00000"}) + kDefaults << taken;
        QTest::newRow("receive frequency above the band")
            << kEmpty << 1 << "175.00001" << kEmpty << int(CellRefusal::OutOfBand);
        // A comma as the decimal mark does not parse as a frequency.
        QTest::newRow("receive frequency that is no number")
            << kFull << 1 << "146,5" << kFull << int(CellRefusal::NotAFrequency);
        // Emptying the receive frequency empties every column of the channel, not just column 1.
        QTest::newRow("empty receive frequency empties the channel")
            << kFull << 1 << "" << kEmpty << taken;
        QTest::newRow("receive frequency keeps a channel's settings")
            << kFull << 1 << "150" << QStringList({"150.00000"}) + kFull.mid(1) << taken;
        QTest::newRow("transmit frequency needs a receive frequency")
            << kEmpty << 2 << "146" << kEmpty << int(CellRefusal::NoReceiveFrequency);
        // Clearing the transmit frequency also clears column 4 but keeps the tone in column 3.
        QTest::newRow("empty transmit frequency empties the transmit tone")
            << kFull << 2 << "" << QStringList({"146.52000", "", " D023N   ", ""}) + kFull.mid(4)
            << taken;
        QTest::newRow("transmit frequency out of band")
            << kFull << 2 << "500" << kFull << int(CellRefusal::OutOfBand);
        // "d754i" is stored upper-cased as "D754I", replacing the padded text.
        QTest::newRow("tone from the list, any case")
            << kFull << 3 << "d754i" << QStringList(kFull).replaceInStrings(" D023N   ", "D754I")
            << taken;
        QTest::newRow("tone the list lacks")
            << kFull << 4 << "69.4" << kFull << int(CellRefusal::NotAChoice);
        // Column 4 is refused when column 2 is empty, even for a text the list accepts elsewhere.
        QTest::newRow("transmit tone without transmit frequency")
            << QStringList({"146.52000", "", "OFF", ""}) + kFull.mid(4) << 4 << "88.5"
            << QStringList({"146.52000", "", "OFF", ""}) + kFull.mid(4)
            << int(CellRefusal::NoTransmitFrequency);
        QTest::newRow("setting of an empty channel")
            << kEmpty << 5 << "LOW" << kEmpty << int(CellRefusal::NoReceiveFrequency);
        // An empty text typed into an empty channel counts as taken, because it changes nothing.
        QTest::newRow("empty setting of an empty channel") << kEmpty << 5 << "" << kEmpty << taken;
        QTest::newRow("power word")
            << kFull << 5 << "high" << QStringList(kFull).replaceInStrings("LOW", "HIGH") << taken;
        QTest::newRow("power that is no item")
            << kFull << 5 << "MID" << kFull << int(CellRefusal::NotAChoice);
        // Column 10 takes 15 and refuses 16.
        QTest::newRow("scrambler a read can show")
            << kFull << 10 << "15" << QStringList(kFull.mid(0, 9)) + QStringList{"15", "3"}
            << taken;
        QTest::newRow("scrambler beyond a nibble")
            << kFull << 10 << "16" << kFull << int(CellRefusal::NotAChoice);
        // Column 11 may be emptied, but "0" is refused.
        QTest::newRow("no code group")
            << kFull << 11 << "" << kFull.mid(0, 10) + QStringList{""} << taken;
        QTest::newRow("code group zero")
            << kFull << 11 << "0" << kFull << int(CellRefusal::NotAChoice);
        QTest::newRow("no column 12")
            << kFull << 12 << "x" << kFull << int(CellRefusal::NoSuchColumn);
    }
    // The result is empty when the cell is taken and holds a CellRefusal otherwise, so -1 stands
    // for taken in the comparison.
    void putCell() {
        QFETCH(QStringList, before);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(int, refusal);
        ChannelRow row = RowOfTexts(before);
        const auto result = PutChannelCell(row, col, text.toStdString(), 136, 175);
        QCOMPARE(result ? int(*result) : -1, refusal);
        QCOMPARE(CellTexts(row), after);
    }

    // Odd cells survive the trip through clipboard text and back.
    void clipboardRoundTrip() {
        // The four rows are a full channel, an empty one, one with a receive frequency and a
        // column 3 tone but no transmit frequency, and one whose two tone columns read OFF.
        ChannelRows rows = Numbered(4);
        rows[0] = RowOfTexts(kFull);
        rows[1] = RowOfTexts(kEmpty);
        rows[2] = RowOfTexts(QStringList({"150.00000", "", "D754I", ""}) + kDefaults.mid(2));
        rows[3] =
            RowOfTexts(QStringList({"140.00000", "140.00000", "OFF", "OFF"}) + kDefaults.mid(2));
        // The whole-row assignments above replaced column 0, so the channel numbers are written
        // back.
        for (std::size_t n = 0; n < 4; ++n)
            rows[n][0] = std::to_string(n + 1);
        // The range is first row, first column, last row, last column, so this copies columns 1 to
        // 11 of rows 1 to 4.
        const std::string text = FormatCellBlock(rows, {1, 1, 4, 11});
        QVERIFY(Q(text).startsWith("146.52000\t147.00000\tD023N\t88.5\tLOW"));
        // An empty channel's eleven cells give ten tabs between two line breaks.
        QVERIFY(Q(text).contains("\n\t\t\t\t\t\t\t\t\t\t\n"));  // the empty channel

        // Row 2 starts full, so the test shows that a pasted empty receive frequency clears an
        // existing channel.
        ChannelRows target = Numbered(4);
        target[1] = RowOfTexts(kFull);  // an existing channel that the empty one replaces
        const CellBlock block = ParseCellBlock(text);
        QCOMPARE(int(block.size()), 4);
        // The one-cell target serves only as the anchor; the four-row, eleven-column block spreads
        // from row 1, column 1.
        const auto refused = PasteCellBlock(target, {1, 1, 1, 1}, block, 136, 175);
        QVERIFY(refused.empty());
        QCOMPARE(Q(FormatCellBlock(target, {1, 1, 4, 11})), Q(text));
        // Row 3 keeps its column 3 tone while column 2 stays empty, so the paste must accept a
        // tone in column 3 without a transmit frequency.
        QCOMPARE(Q(target[2][3]), QString("D754I"));
        QCOMPARE(Q(target[2][2]), QString());
        QCOMPARE(CellTexts(target[1]), kEmpty);
    }

    // Each expected row joins its cells with '|'. A final line break, CR LF or LF, adds no row.
    // Empty text gives no rows at all. Only a single cell, with or without a line break, counts as
    // one cell.
    void parseCellBlock_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("oneCell");
        QTest::newRow("spreadsheet CR LF") << "a\tb\r\nc\td\r\n"
                                           << QStringList{"a|b", "c|d"} << false;
        QTest::newRow("no last line break") << "a\tb" << QStringList{"a|b"} << false;
        QTest::newRow("empty cells kept") << "\t\tx\n" << QStringList{"||x"} << false;
        QTest::newRow("nothing") << "" << QStringList{} << false;
        QTest::newRow("one cell copied") << "146.5\r\n" << QStringList{"146.5"} << true;
        QTest::newRow("one cell typed") << "146.5" << QStringList{"146.5"} << true;
        QTest::newRow("one cell and an empty one") << "146.5\t" << QStringList{"146.5|"} << false;
        // The second line break makes a second row holding one empty cell, so this is no longer
        // one cell.
        QTest::newRow("one cell and an empty row") << "146.5\n\n"
                                                   << QStringList{"146.5", ""} << false;
    }
    // The text is parsed twice: once for IsOneCell and once to flatten the rows for the
    // comparison.
    void parseCellBlock() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(bool, oneCell);
        QCOMPARE(IsOneCell(ParseCellBlock(text.toStdString())), oneCell);
        QStringList got;
        for (const auto& row : ParseCellBlock(text.toStdString())) {
            QStringList cells;
            for (const auto& c : row)
                cells << Q(c);
            got << cells.join('|');
        }
        QCOMPARE(got, rows);
    }

    // Every refused cell is named once, and the cells around it are still pasted.
    void pasteReportsRefusedCells() {
        // Rows 1 to 3 exist and row 1 is full. The four-row block pasted at row 2, column 1 lands
        // on rows 2 to 5, so its last two rows fall beyond the last channel.
        ChannelRows rows = Numbered(3);
        rows[0] = RowOfTexts(kFull);
        // Row 2 of the grid gets 500, which is out of band. Its receive frequency stays empty, so
        // 146.0 and OFF after it are refused too. Row 3 gets 145.5, which creates the channel
        // before 600 is refused and 88.5 lands in column 3.
        const CellBlock block = ParseCellBlock("500\t146.0\tOFF\n145.5\t600\t88.5\nxyz\t\t\n146\n");
        const auto refused = PasteCellBlock(rows, {2, 1, 2, 1}, block, 136, 175);
        QStringList report;
        for (const auto& r : refused)
            report
                << QString("%1,%2,%3,%4").arg(r.row).arg(r.col).arg(Q(r.text)).arg(int(r.reason));
        // Refusals come in row order, then column order, using grid coordinates. Cells beyond the
        // last channel are reported even when empty, and "xyz" gets BeyondLastChannel rather than
        // NotAFrequency, so the row check comes first.
        QCOMPARE(report, QStringList({
                             QString("2,1,500,%1").arg(int(CellRefusal::OutOfBand)),
                             QString("2,2,146.0,%1").arg(int(CellRefusal::NoReceiveFrequency)),
                             QString("2,3,OFF,%1").arg(int(CellRefusal::NoReceiveFrequency)),
                             QString("3,2,600,%1").arg(int(CellRefusal::OutOfBand)),
                             QString("4,1,xyz,%1").arg(int(CellRefusal::BeyondLastChannel)),
                             QString("4,2,,%1").arg(int(CellRefusal::BeyondLastChannel)),
                             QString("4,3,,%1").arg(int(CellRefusal::BeyondLastChannel)),
                             QString("5,1,146,%1").arg(int(CellRefusal::BeyondLastChannel)),
                         }));
        QCOMPARE(CellTexts(rows[1]), kEmpty);
        // The channel created by 145.5 keeps its defaults except column 3, which holds the pasted
        // 88.5.
        QCOMPARE(CellTexts(rows[2]),
                 QStringList({"145.50000", "145.50000", "88.5"}) + kDefaults.mid(1));
        QCOMPARE(CellTexts(rows[0]), kFull);
    }

    // Rows 1 to 3 are full and row 4 is an empty channel.
    void oneCellFillsTheTarget() {
        ChannelRows rows = Numbered(4);
        for (int n = 0; n < 3; ++n)
            rows[static_cast<std::size_t>(n)] = RowOfTexts(kFull);
        // A one-cell block pasted on a range of rows 1 to 4 in column 5 is repeated into every
        // selected cell.
        const auto refused = PasteCellBlock(rows, {1, 5, 4, 5}, ParseCellBlock("HIGH\n"), 136, 175);
        // Only row 4 refuses, because its channel has no receive frequency; the other three take
        // "HIGH".
        QCOMPARE(int(refused.size()), 1);  // row 4 is an empty channel
        QCOMPARE(refused[0].row, 4);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(Q(rows[static_cast<std::size_t>(n)][5]), QString("HIGH"));
    }

    // Done is false only for moves past the first or last row, which leave the order as it was.
    void rowOperations_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("after");  // the receive frequencies' first digits, "." for empty
        QTest::addColumn<bool>("done");
        // Before: channels 1..4 hold 141, 142, 143, 144 MHz.
        QTest::newRow("insert at the first row") << "insert 1"
                                                 << ".123" << true;
        QTest::newRow("insert at the last row") << "insert 4"
                                                << "123." << true;
        // Deleting shifts the rows below up and puts an empty channel at the end.
        QTest::newRow("delete the first row") << "delete 1 1"
                                              << "234." << true;
        QTest::newRow("delete the last two") << "delete 3 4"
                                             << "12.." << true;
        QTest::newRow("move the first row up") << "move 1 1 -1"
                                               << "1234" << false;
        QTest::newRow("move the first row down") << "move 1 1 1"
                                                 << "2134" << true;
        QTest::newRow("move the last row down") << "move 4 4 1"
                                                << "1234" << false;
        QTest::newRow("move the last row up") << "move 4 4 -1"
                                              << "1243" << true;
        // Rows 2 and 3 move down by one, so row 4's channel takes position 2, giving "1423".
        QTest::newRow("move two rows down") << "move 2 3 1"
                                            << "1423" << true;
    }
    // Every row gets "14n.00000" as its receive frequency and "x" in its other ten columns, so a
    // moved row can be told apart by its frequency.
    void rowOperations() {
        QFETCH(QString, operation);
        QFETCH(QString, after);
        QFETCH(bool, done);
        ChannelRows rows = Numbered(4);
        for (int n = 0; n < 4; ++n) {
            rows[static_cast<std::size_t>(n)] =
                RowOfTexts(QStringList{QString("14%1.00000").arg(n + 1)} + QStringList(10, "x"));
            rows[static_cast<std::size_t>(n)][0] = std::to_string(n + 1);
        }
        const QStringList op = operation.split(' ');
        // Only a move's result is checked; insert and delete leave result true.
        bool result = true;
        if (op[0] == "insert") InsertEmptyChannel(rows, op[1].toInt());
        if (op[0] == "delete") DeleteChannels(rows, op[1].toInt(), op[2].toInt());
        if (op[0] == "move")
            result = MoveChannels(rows, op[1].toInt(), op[2].toInt(), op[3].toInt());
        QCOMPARE(result, done);
        // No operation changes the number of rows.
        QCOMPARE(int(rows.size()), 4);
        QString digits;
        for (int n = 0; n < 4; ++n) {
            const auto& row = rows[static_cast<std::size_t>(n)];
            QCOMPARE(Q(row[0]), QString::number(n + 1));  // numbers stay with the positions
            // Index 2 of "14n.00000" is n, so receive frequency "143.00000" gives '3'.
            digits += row[1].empty() ? QChar('.') : QChar(row[1][2]);
        }
        QCOMPARE(digits, after);
    }
};

ORVEX_TEST_APPLESS_MAIN(ChannelGridEditsTest)
#include "tst_channel_grid_edits.moc"
