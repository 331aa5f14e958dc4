/*
 * Tests the channel window's grid tools: copy, cut and paste, inserting, deleting and moving
 * channels, setting a column, the context menu, and CSV import and export with its preview dialog.
 * Each test gets a fresh 16-channel rig through `newRig`, which replaces the tools'
 * `confirmImport` hook with a lambda that records every preview in `previews` and answers with
 * `applyImport`, so no dialog opens. Cells that are refused show up as texts in `rig->prompt`.
 * Each change the tools make is counted through `history()`, the window's undo stack.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

#include "ChannelWindowRig.h"
#include "support/TestMain.h"
#include "windows/channels/ChannelGridTools.h"
#include "windows/channels/ImportPreviewDialog.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Eleven blanks, one per data column 1 to 11, which is what `row()` returns for a channel that
// holds nothing.
const QStringList kEmptyRow = QStringList(11, QString());

// Four channels with odd cells: a full one with a DCS tone, an empty channel, one without
// transmit frequency and one with an inverted DCS code and no code group.
const QString kOddBlock =
    "146.52000\t147.00000\tD023N\t88.5\tLOW\tN\tBOT\tON\tOFF\t2\t3\n"
    "\t\t\t\t\t\t\t\t\t\t\n"
    "150.00000\t\tD754I\t\tHIGH\tW\tOFF\tOFF\tON\tOFF\t1\n"
    "140.00000\t140.00000\tOFF\tD754I\tHIGH\tW\tEOT\tOFF\tON\t4\t8\n";

// `split` keeps empty parts, so the block's empty line of 10 tabs gives 11 empty strings, equal to
// `kEmptyRow`.
QStringList Cells(const QString& line) {
    return line.split('\t');
}

}  // namespace

// The grid's clipboard, row, column and CSV tools in the channel window.
class ChannelGridToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<ChannelWindowRig> rig;
    // Every preview handed to `confirmImport`, in order. `applyImport` decides whether the import
    // then goes ahead.
    std::vector<ChannelImportPreview> previews;
    bool applyImport = true;

    ChannelGridTools& tools() { return rig->window->tools(); }
    QUndoStack& history() { return rig->window->history(); }
    // `QRect` takes points as (x, y), meaning (column, row), so the rectangle's corners swap the
    // argument order. For example, `select(1, 1, 2, 11)` gives `QRect(QPoint(1, 1), QPoint(11,
    // 2))`, covering columns 1 to 11 of rows 1 to 2.
    void select(int top, int left, int bottom, int right) {
        rig->grid()->setCurrentCell(top, left);
        rig->grid()->selectArea(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    // Puts the text on the system clipboard and pastes it with one cell selected. Lines go to
    // successive rows and tab-separated fields go to successive columns from that cell.
    void pasteAt(int row, int col, const QString& text) {
        QApplication::clipboard()->setText(text);
        select(row, col, row, col);
        tools().paste();
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : rig->prompt.messages)
            texts << QString::fromStdString(m.text);
        return texts;
    }
    // The hook belongs to the new window's tools, so it is installed again each time a rig is
    // built, including the 128-channel one in `exportImportRoundTripOfAFullGrid`.
    void newRig(int channels) {
        rig = std::make_unique<ChannelWindowRig>(channels);
        QVERIFY(rig->activated);
        tools().confirmImport = [this](const ChannelImportPreview& preview) {
            previews.push_back(preview);
            return applyImport;
        };
    }

  private slots:
    void init() {
        folder = std::make_unique<WorkingFolder>();
        // Reset before `newRig`, so that the hook starts each test with no previews and with
        // imports accepted.
        previews.clear();
        applyImport = true;
        newRig(16);
    }
    void cleanup() {
        rig.reset();
        folder.reset();
    }

    // The block's empty second line must paste as an empty channel, and copying rows 1 to 4 must
    // give back exactly the same text. The later paste at row 5 lands that empty line on row 6,
    // replacing the 145 MHz channel pasted just before it. Rows 5 to 8 must then equal rows 1 to
    // 4.
    void clipboardRoundTripWithOddCells() {
        pasteAt(1, 1, kOddBlock);
        QVERIFY(messages().isEmpty());
        const QStringList lines = kOddBlock.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rig->row(1), Cells(lines[0]));
        QCOMPARE(rig->row(2), kEmptyRow);
        QCOMPARE(rig->row(3), Cells(lines[2]));
        QCOMPARE(rig->row(4), Cells(lines[3]));

        select(1, 1, 4, 11);
        tools().copy();
        QCOMPARE(QApplication::clipboard()->text(), kOddBlock);
        // Into other rows, over an existing channel that the empty one replaces.
        pasteAt(6, 1, "145\n");
        // The first paste and the 145 paste are one undo step each, however many cells they
        // touched.
        QCOMPARE(history().count(), 2);
        select(5, 1, 5, 1);
        QApplication::clipboard()->setText(kOddBlock);
        tools().paste();
        for (int r = 0; r < 4; ++r)
            QCOMPARE(rig->row(5 + r), rig->row(1 + r));
    }

    // The second paste hits three rows. In row 1, 500 is out of band, so the 146 from the first
    // paste stays. In row 2, 180 and 69.4 are refused while 145 is taken. In row 3, 150 is refused
    // because the row has no receive frequency. All refusals come in one message and row 3 stays
    // empty. Row 2 shows that a receive frequency alone also fills the transmit column.
    void pasteReportsRefusedCellsInOneMessage() {
        pasteAt(1, 1, "146\n");
        pasteAt(1, 1, "500\t146.5\tOFF\n145\t180\t69.4\n\t150\n");
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(messages().front(),
                 QString("These cells were not pasted and keep their value:\n"
                         "Row 1, RX Frequency, \"500\": outside the radio's band\n"
                         "Row 2, TX Frequency, \"180\": outside the radio's band\n"
                         "Row 2, CTCSS/DCS Dec, \"69.4\": not one of the column's choices\n"
                         "Row 3, TX Frequency, \"150\": the channel has no receive frequency"));
        QCOMPARE(rig->prompt.messages.front().title, std::string("Operate prompt"));
        QCOMPARE(rig->row(1), QStringList({"146.00000", "146.50000", "OFF"}) + kDefaults.mid(1));
        QCOMPARE(rig->row(2), QStringList({"145.00000", "145.00000"}) + kDefaults);
        QCOMPARE(rig->row(3), kEmptyRow);
        QCOMPARE(history().count(), 2);
    }

    // The message is built in the language set when the paste runs: a flag of -1 gives Chinese
    // text and a Chinese title.
    void pasteReportIsInTheLanguageOfTheMoment() {
        rig->state.Language_Flag = -1;
        pasteAt(1, 2, "146\n");
        QCOMPARE(messages(), QStringList{"以下单元未被粘贴，保持原值：\n"
                                         "第 1 行，发射频率(MHZ)，“146”：该信道没有接收频率"});
        QCOMPARE(rig->prompt.messages.front().title, std::string("操作提示"));
    }

    // Only columns 1 to 11 of one row are selected, so the whole channel goes to the clipboard as
    // one line ending in a newline, and the row is emptied. Undo brings all its cells back.
    void cutEmptiesWholeRows() {
        pasteAt(1, 1, kOddBlock);
        select(1, 1, 1, 11);
        tools().cut();
        QCOMPARE(QApplication::clipboard()->text(), kOddBlock.section('\n', 0, 0) + "\n");
        QCOMPARE(rig->row(1), kEmptyRow);
        QVERIFY(messages().isEmpty());
        tools().undo();
        QCOMPARE(rig->row(1), Cells(kOddBlock.section('\n', 0, 0)));
    }

    // `steps` is the number of undo entries expected, and 0 means the move is impossible at that
    // edge. For example, inserting at row 1 shifts 141 to 143 down into rows 2 to 4 and pulls row
    // 15's blank into row 16, so the 146 channel falls off: ".123.". Deleting row 1 moves 142 to
    // 144 up and leaves rows 4 and 16 empty: "234..".
    void rowOperationsAtTheEdges_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");  // digit after "14" of rows 1-4 and 16, "." empty
        QTest::addColumn<int>("steps");
        // Before: 141 to 144 MHz in rows 1 to 4, 146 MHz in the last row.
        QTest::newRow("insert at the first row") << "insert" << 1 << ".123." << 1;
        QTest::newRow("insert at the last row") << "insert" << 16 << "1234." << 1;
        QTest::newRow("delete the first row") << "delete" << 1 << "234.." << 1;
        QTest::newRow("delete the last row") << "delete" << 16 << "1234." << 1;
        QTest::newRow("move the first row up") << "up" << 1 << "12346" << 0;
        QTest::newRow("move the first row down") << "down" << 1 << "21346" << 1;
        QTest::newRow("move the last row down") << "down" << 16 << "12346" << 0;
        QTest::newRow("move the last row up") << "up" << 16 << "1234." << 1;
    }
    // After every operation, column 0 must still number the rows 1 to 16, so moves and inserts
    // shift channel contents, not row numbers.
    void rowOperationsAtTheEdges() {
        QFETCH(QString, operation);
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(int, steps);
        pasteAt(1, 1, "141\n142\n143\n144\n");
        pasteAt(16, 1, "146\n");
        history().clear();
        select(row, 1, row, 1);
        if (operation == "insert") tools().insertChannel();
        if (operation == "delete") tools().deleteChannels();
        if (operation == "up") tools().moveUp();
        if (operation == "down") tools().moveDown();
        QString digits;
        for (int r : {1, 2, 3, 4, 16})
            digits += rig->cell(r, 1).isEmpty() ? QChar('.') : rig->cell(r, 1)[2];
        QCOMPARE(digits, after);
        QCOMPARE(history().count(), steps);
        if (operation == "up" && row == 16) QCOMPARE(rig->cell(15, 1), QString("146.00000"));
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(rig->cell(r, 0), QString::number(r));
        QVERIFY(messages().isEmpty());
    }

    // The selection travels with the moved channels. Moving rows 1 and 2 down puts old row 3's 143
    // into row 1 and selects rows 2 and 3. A second move then brings 142 to row 4.
    void movedChannelsKeepTheirSelection() {
        pasteAt(1, 1, "141\n142\n143\n");
        select(1, 1, 2, 11);
        tools().moveDown();
        QCOMPARE(rig->grid()->selectedArea(), QRect(QPoint(1, 2), QPoint(11, 3)));
        QCOMPARE(rig->cell(1, 1), QString("143.00000"));
        tools().moveDown();
        QCOMPARE(rig->cell(4, 1), QString("142.00000"));
    }

    // The selection covers rows 2 and 3 in only columns 3 to 5, yet both channels are deleted
    // whole. Row 4's 144 moves up to row 2 and row 3 is left empty.
    void deleteSeveralChannels() {
        pasteAt(1, 1, "141\n142\n143\n144\n");
        select(2, 3, 3, 5);
        tools().deleteChannels();
        QCOMPARE(rig->cell(1, 1), QString("141.00000"));
        QCOMPARE(rig->cell(2, 1), QString("144.00000"));
        QCOMPARE(rig->row(3), kEmptyRow);
    }

    // `askColumnValue` is given the column of the current cell and its choices, and returns the
    // value to set. Row 3 has no receive frequency, so it is refused with the paste-style message,
    // while rows 1, 2 and 4 take LOW. The set counts as one undo step after the paste. Answering
    // `std::nullopt` cancels and adds no step.
    void setColumnForSelectedChannels() {
        pasteAt(1, 1, "141\n142\n\n144\n");
        int askedColumn = 0;
        QStringList offered;
        tools().askColumnValue = [&](int col, const QStringList& items) -> std::optional<QString> {
            askedColumn = col;
            offered = items;
            return QString("LOW");
        };
        select(1, 5, 4, 5);
        tools().setColumn();
        QCOMPARE(askedColumn, 5);
        QCOMPARE(offered, QStringList({"HIGH", "LOW"}));
        for (int r : {1, 2, 4})
            QCOMPARE(rig->cell(r, 5), QString("LOW"));
        QCOMPARE(rig->row(3), kEmptyRow);
        QCOMPARE(messages(), QStringList{"These cells were not pasted and keep their value:\n"
                                         "Row 3, TX Power, \"LOW\": the channel has no receive "
                                         "frequency"});
        QCOMPARE(history().count(), 2);
        tools().askColumnValue = [](int, const QStringList&) { return std::nullopt; };
        tools().setColumn();
        QCOMPARE(history().count(), 2);
    }

    // A click that extends the selection leaves the cells to the tools.
    void shiftClickSelectsWithoutAnEditor() {
        rig->click(1, 1);
        QVERIFY(rig->textBox()->isVisible());
        QTableView* view = rig->grid()->view();
        // The view's model has no header row or number column: model index (3, 4) is grid cell row
        // 4, column 5, which is why the selection ends at `QPoint(5, 4)`.
        const QModelIndex target = view->model()->index(3, 4);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          view->visualRect(target).center());
        QCOMPARE(rig->grid()->selectedArea(), QRect(QPoint(1, 1), QPoint(5, 4)));
        QVERIFY(!rig->textBox()->isVisible());
        QVERIFY(!rig->dropDown()->isVisible());
    }

    // Ctrl+C copies row one as one tab-joined line, and Ctrl+V pastes it into row 2. Alt+Down then
    // moves row 2 to row 3 and leaves row 2 empty.
    void keysCopyAndPaste() {
        pasteAt(1, 1, "146.52\n");
        select(1, 1, 1, 11);
        rig->grid()->setFocus();
        QTest::keyClick(rig->grid()->view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 (QStringList({"146.52000", "146.52000"}) + kDefaults).join('\t') + "\n");
        select(2, 1, 2, 1);
        QTest::keyClick(rig->grid()->view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rig->row(2), rig->row(1));
        QTest::keyClick(rig->grid()->view(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(rig->row(3), rig->row(1));
        QCOMPARE(rig->row(2), kEmptyRow);
    }

    void contextMenuCaptions() {
        QStringList english;
        std::unique_ptr<QMenu> menu(tools().contextMenu(rig->window));
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) english << a->text();
        QCOMPARE(english, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste",
                                       "Insert Empty Channel", "Delete Channels", "Move Channel Up",
                                       "Move Channel Down", "Set Column for Selected Channels...",
                                       "Import CSV File...", "Export CSV File..."}));
        // Undo starts disabled because the history is empty in a fresh rig.
        QVERIFY(!menu->findChild<QAction*>("Action_undo")->isEnabled());
        // Captions stay in the language the window was loaded in.
        rig->state.Language_Flag = -1;
        std::unique_ptr<QMenu> again(tools().contextMenu(rig->window));
        QCOMPARE(again->actions().first()->text(), QString("Undo"));

        // A window built after the flag changed takes Chinese captions for the whole menu,
        // including the import entry.
        frm_chann chinese(*rig->context, rig->mainWindow);
        std::unique_ptr<QMenu> zh(chinese.tools().contextMenu(&chinese));
        QCOMPARE(zh->actions().first()->text(), QString("撤销"));
        QCOMPARE(zh->findChild<QAction*>("Action_import_csv")->text(), QString("导入 CSV 文件..."));
    }

    void importAppliesAsOneStep() {
        pasteAt(3, 1, "160\n");
        folder->write(
            "plan.csv",
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
            "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
            "RPT1CALL,RPT2CALL,DVCODE\r\n"
            "1,Home,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
            "2,Rpt,147.000000,+,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,"
            "\r\n"
            "3,Far,446.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n"
            "20,Past,146.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n");
        const int before = history().count();
        tools().importCsvFile(folder->path("plan.csv"));
        QCOMPARE(int(previews.size()), 1);
        QCOMPARE(int(previews[0].channels.size()), 2);
        QStringList reasons;
        for (const auto& issue : previews[0].issues)
            reasons << QString("%1 %2").arg(issue.line).arg(QString::fromStdString(issue.field));
        QCOMPARE(reasons, QStringList({"2 Name", "2 TStep", "3 Name", "3 TStep", "4 Frequency",
                                       "5 Location"}));
        QCOMPARE(rig->row(1), QStringList({"146.52000", "146.52000"}) + kDefaults);
        QCOMPARE(rig->row(2), QStringList({"147.00000", "147.60000", "OFF", "100.0", "LOW", "N",
                                           "OFF", "OFF", "OFF", "OFF", "1"}));
        QCOMPARE(rig->cell(3, 1), QString("160.00000"));  // the out-of-band row left it alone
        QCOMPARE(history().count(), before + 1);
        tools().undo();
        QCOMPARE(rig->row(1), kEmptyRow);
        QCOMPARE(rig->row(2), kEmptyRow);
        QVERIFY(messages().isEmpty());
    }

    // The preview is still built and offered once. Declining it leaves the grid and the undo
    // history untouched.
    void cancelledImportChangesNothing() {
        applyImport = false;
        folder->write("plan.csv", "Location,Frequency\r\n1,146\r\n");
        tools().importCsvFile(folder->path("plan.csv"));
        QCOMPARE(int(previews.size()), 1);
        QCOMPARE(rig->row(1), kEmptyRow);
        QCOMPARE(history().count(), 0);
    }

    // Each row holds file bytes and the reason expected after the fixed first line of the message.
    // In "no usable row", 900 MHz is out of band and location 99 lies beyond the grid, so no
    // channel remains.
    void badFilesChangeNothingAndSayWhy_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)
                                  << "the file is not a text file";
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("unclosed quote") << QByteArray("Location,Frequency\r\n1,\"146\r\n")
                                        << "the quote opened on line 2 is never closed";
        QTest::newRow("no usable row") << QByteArray("Location,Frequency\r\n1,900\r\n99,146\r\n")
                                       << "the file holds no usable channel";
    }
    // These files fail before a preview exists, so `confirmImport` is never called, and exactly
    // one message names the reason.
    void badFilesChangeNothingAndSayWhy() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        folder->write("bad.csv", bytes);
        tools().importCsvFile(folder->path("bad.csv"));
        QCOMPARE(messages(),
                 QStringList{"The CSV file could not be imported; nothing was changed:\n" + why});
        QVERIFY(previews.empty());
        QCOMPARE(history().count(), 0);
    }

    // Only the fixed first line is checked, because the reason given for a missing file is not
    // pinned down here.
    void missingFileSaysWhy() {
        tools().importCsvFile(folder->path("nowhere.csv"));
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QVERIFY(messages().front().startsWith(
            "The CSV file could not be imported; nothing was changed:\n"));
    }

    // A full 128-channel grid goes out and comes back unchanged; the paste and the import
    // each reach the view as one change.
    void exportImportRoundTripOfAFullGrid() {
        // The receive frequency runs through 136 to 173 MHz, with n*125 mod 100000 as a five-digit
        // fraction. For example, n = 3 gives "139.00375". Every fifth channel has no transmit
        // frequency, and so also no encode tone. Column 10 shows n mod 5, with OFF for 0, so n = 7
        // gives "2" and n = 10 gives "OFF". Column 11 runs from 1 to 8.
        newRig(128);
        QString block;
        const QStringList tones = {"OFF", "67.0", "D023N", "D754I", "254.1"};
        for (int n = 0; n < 128; ++n) {
            const QString rx =
                QString("%1.%2").arg(136 + n % 38).arg(n * 125 % 100000, 5, 10, QChar('0'));
            const QString tx = n % 5 == 0 ? QString() : rx;
            block += QStringList({rx, tx, tones[n % 5], tx.isEmpty() ? "" : tones[(n + 2) % 5],
                                  n % 2 ? "LOW" : "HIGH", n % 3 ? "W" : "N", "BOTH", "ON", "OFF",
                                  QString::number(n % 5 == 0 ? 0 : n % 5).replace("0", "OFF"),
                                  QString::number(1 + n % 8)})
                         .join('\t') +
                     "\n";
        }
        QSignalSpy changes(rig->grid()->view()->model(), &QAbstractItemModel::dataChanged);
        pasteAt(1, 1, block);
        QCOMPARE(changes.count(), 1);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join("\n")));
        QList<QStringList> grid;
        for (int r = 1; r <= 128; ++r)
            grid << rig->row(r);

        tools().exportCsvFile(folder->path("all.csv"));
        QCOMPARE(messages(), QStringList{"The channels were exported to the CSV file."});
        const QByteArray file = folder->read("all.csv");
        QVERIFY(
            file.startsWith("Channel,RX Frequency,TX Frequency,CTCSS/DCS Dec,CTCSS/DCS Enc,TX "
                            "Power,W/N,PTT-ID,BusyLock,Scan_Add,Scrambler,SigCode\r\n"));
        // A header line plus one line per channel, each ending in CRLF: 129 in all.
        QCOMPARE(file.count("\r\n"), 129);

        // Blanks the rows through the grid directly rather than through the tools, and the spy is
        // cleared afterwards, so only the import's own signal is counted.
        for (int r = 1; r <= 128; ++r)
            for (int c = 1; c <= 11; ++c)
                rig->grid()->setTextMatrix(r, c, QString());
        changes.clear();
        tools().importCsvFile(folder->path("all.csv"));
        QCOMPARE(changes.count(), 1);
        // Every value written by the export must come back without an issue and land in its
        // original row.
        QVERIFY(previews.back().issues.empty());
        for (int r = 1; r <= 128; ++r)
            QCOMPARE(rig->row(r), grid[r - 1]);
        changes.clear();
        tools().undo();
        QCOMPARE(changes.count(), 1);
    }

    // A name without a suffix gets ".csv", so that the import's "*.csv" list shows the file;
    // a suffix the user wrote, even an empty one, stays. A dot in a folder is no suffix.
    void exportAddsTheCsvSuffix_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "export1"
                                   << "export1.csv";
        QTest::newRow("dot in the folder only") << "a.b/c"
                                                << "a.b/c.csv";
        QTest::newRow("csv suffix") << "plan.csv"
                                    << "plan.csv";
        QTest::newRow("upper-case csv suffix") << "PLAN.CSV"
                                               << "PLAN.CSV";
        QTest::newRow("another suffix") << "plan.txt"
                                        << "plan.txt";
        QTest::newRow("empty suffix") << "x."
                                      << "x.";
        QTest::newRow("name starting with a dot") << ".plan"
                                                  << ".plan";
    }
    // The "a.b" folder exists for the row that names a file inside it. `askCsvFile` receives true
    // for a save and returns the chosen path. Listing hidden files too makes ".plan" count, so the
    // folder must hold exactly the one file written, under the expected name.
    void exportAddsTheCsvSuffix() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QVERIFY(QDir(folder->path()).mkdir("a.b"));
        pasteAt(1, 1, "146.52\n");
        std::vector<bool> asked;
        tools().askCsvFile = [&](bool save) {
            asked.push_back(save);
            return folder->path(chosen);
        };

        rig->window->findChild<QAction*>("Action_export_csv")->trigger();

        QCOMPARE(asked, std::vector<bool>{true});
        QCOMPARE(messages(), QStringList{"The channels were exported to the CSV file."});
        QVERIFY2(folder->read(written).startsWith("Channel,RX Frequency,"),
                 qPrintable(folder->read(written)));
        const QString folderOfFile = QFileInfo(folder->path(written)).absolutePath();
        QCOMPARE(QDir(folderOfFile).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(written).fileName()});
    }

    // The preview lists the channels and puts what keeps a channel from being set first.
    void previewDialog() {
        const std::string csv = "Location,Name,Frequency\r\n1,Home,146.52\r\n2,,500\r\n3,,147\r\n";
        const ChannelImportPreview preview = PreviewChannelCsv(csv, {16, 136, 175});
        ImportPreviewDialog dialog(preview, 0, 0);
        auto* channels = dialog.findChild<QTableWidget*>("Table_channels");
        auto* issues = dialog.findChild<QTableWidget*>("Table_issues");
        QCOMPARE(channels->rowCount(), 2);
        QCOMPARE(channels->horizontalHeaderItem(1)->text(), QString("RX Frequency"));
        QCOMPARE(channels->item(1, 0)->text(), QString("3"));
        QCOMPARE(channels->item(1, 2)->text(), QString("147.00000"));
        QCOMPARE(issues->rowCount(), 2);
        QCOMPARE(issues->item(0, 0)->text(), QString("3"));
        QCOMPARE(issues->item(0, 3)->text(), QString("outside the radio's band"));
        QCOMPARE(issues->item(1, 1)->text(), QString("Name"));
        QCOMPARE(dialog.findChild<QLabel*>("Label_issues")->text(),
                 QString("These 2 fields cannot be carried over:"));
        dialog.show();
        dialog.findChild<QPushButton*>("Command_apply")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Passing -1 and -1 gives the dialog Chinese captions, and Cancel rejects the dialog.
        ImportPreviewDialog chinese(preview, -1, -1);
        QCOMPARE(chinese.windowTitle(), QString("导入 CSV 文件"));
        QCOMPARE(chinese.findChild<QPushButton*>("Command_cancel")->text(), QString("取 消"));
        chinese.show();
        chinese.findChild<QPushButton*>("Command_cancel")->click();
        QCOMPARE(chinese.result(), int(QDialog::Rejected));
    }

    // A right click on a cell opens the grid's menu; its entries run the tools.
    void rightClickOpensTheMenu() {
        pasteAt(1, 1, "146\n");
        QTableView* view = rig->grid()->view();
        // Model index (0, 0) is grid cell row 1, column 1, the cell holding the pasted channel.
        const QPoint cell = view->visualRect(view->model()->index(0, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell,
                                view->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(view->viewport(), &event);
        QMenu* menu = nullptr;
        // The menu is found as a visible top-level widget named "Menu_channel_grid". Undo is
        // enabled because the paste above left one step, and triggering it empties row 1.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Menu_channel_grid" && top->isVisible())
                menu = qobject_cast<QMenu*>(top);
        QVERIFY(menu);
        QVERIFY(menu->findChild<QAction*>("Action_undo")->isEnabled());
        QVERIFY(!menu->findChild<QAction*>("Action_redo")->isEnabled());
        menu->findChild<QAction*>("Action_undo")->trigger();
        QCOMPARE(rig->row(1), kEmptyRow);
        // Closes the menu before the test ends, so it does not stay open as a top-level widget.
        menu->close();
    }
};

ORVEX_TEST_MAIN(ChannelGridToolsTest)
#include "tst_channel_grid_tools.moc"
