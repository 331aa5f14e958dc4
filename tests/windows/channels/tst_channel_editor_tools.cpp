#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include "ChannelWindowRig.h"
#include "support/TestMain.h"
#include "windows/channels/ChannelGridTools.h"

using namespace orvex;
using namespace orvex::test;

namespace {

const QStringList kGridEntries = {"Undo",
                                  "Redo",
                                  "Cut",
                                  "Copy",
                                  "Paste",
                                  "Insert Empty Channel",
                                  "Delete Channels",
                                  "Move Channel Up",
                                  "Move Channel Down",
                                  "Set Column for Selected Channels...",
                                  "Import CSV File...",
                                  "Export CSV File..."};

QStringList EntryTexts(const QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator()) texts << a->text();
    return texts;
}

QAction* Entry(const QMenu& menu, const char* name) {
    return menu.findChild<QAction*>(name);
}

// Whole channels 1 to 11 columns wide, as the grid shows them: rows top..bottom.
QRect Channels(int top, int bottom) {
    return QRect(QPoint(1, top), QPoint(11, bottom));
}

}  // namespace

// The grid's tools reached from an open cell editor (a block of cells pasted with Ctrl+V, the
// grid's menu on a right click) and from the channel numbers (whole channels selected).
class ChannelEditorToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ChannelWindowRig> rig;

    ChannelGridTools& tools() { return rig->window->tools(); }
    QUndoStack& history() { return rig->window->history(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : rig->prompt.messages)
            texts << QString::fromStdString(m.text);
        return texts;
    }
    // Channels at 141 MHz upwards in rows 1 to `count`, not in the undo history.
    void fillChannels(int count) {
        QString block;
        for (int n = 1; n <= count; ++n)
            block += QString("%1\n").arg(140 + n);
        QApplication::clipboard()->setText(block);
        rig->grid()->setCurrentCell(1, 1);
        tools().paste();
        history().clear();
    }
    // The digit after "14" of each receive frequency in rows 1 to 6, "." for an empty channel.
    QString rxDigits() const {
        QString digits;
        for (int r = 1; r <= 6; ++r)
            digits += rig->cell(r, 1).isEmpty() ? QChar('.') : rig->cell(r, 1)[2];
        return digits;
    }
    static void ctrlV() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    // A right click on `widget`; the menu it shows, if any.
    static QMenu* rightClick(QWidget* widget) {
        const QPoint inside = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &event);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Menu_channel_grid" && top->isVisible())
                return qobject_cast<QMenu*>(top);
        return nullptr;
    }
    // The number of channel `row` in the heading column, scrolled into view.
    QPoint channelNumber(int row) const {
        QHeaderView* side = rig->grid()->view()->verticalHeader();
        rig->grid()->view()->scrollTo(rig->grid()->view()->model()->index(row - 1, 0));
        return {side->width() / 2,
                side->sectionViewportPosition(row - 1) + side->sectionSize(row - 1) / 2};
    }
    // Presses the number of channel `from`, drags over the numbers to `to` and lets go.
    void dragChannelNumbers(int from, int to) {
        QWidget* side = rig->grid()->view()->verticalHeader()->viewport();
        QTest::mousePress(side, Qt::LeftButton, {}, channelNumber(from));
        const int step = to < from ? -1 : 1;
        for (int row = from; row != to; row += step)
            QTest::mouseMove(side, channelNumber(row + step));
        QTest::mouseRelease(side, Qt::LeftButton, {}, channelNumber(to));
    }
    void clickChannelNumber(int row) { dragChannelNumbers(row, row); }

  private slots:
    void init() {
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
        fillChannels(3);
    }
    void cleanup() { rig.reset(); }

    // Ctrl+V in an open editor with several cells on the clipboard closes the editor without
    // storing its text and pastes the block at its cell, as the grid's Paste does.
    void blockPastedFromAnOpenEditor_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");  // into the text box; nothing for a drop-down
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("cells");  // "row,col=text" after the paste
        QTest::addColumn<QStringList>("report");
        QTest::newRow("a row copied from the grid, in a receive frequency")
            << 5 << 1 << "150"
            << "146.52000\t147.00000\tD023N\t88.5\tLOW\tN\tBOT\tON\tOFF\t2\t3\n"
            << QStringList{"5,1=146.52000", "5,2=147.00000", "5,3=D023N", "5,11=3"}
            << QStringList{};
        QTest::newRow("a spreadsheet column, in a transmit frequency")
            << 2 << 2 << "999"
            << "147.5\r\n148\r\n"
            << QStringList{"2,2=147.50000", "3,2=148.00000", "2,1=142.00000", "4,2="}
            << QStringList{};
        QTest::newRow("two choices, in a drop-down")
            << 1 << 5 << ""
            << "LOW\tN\n"
            << QStringList{"1,5=LOW", "1,6=N", "1,7=OFF"} << QStringList{};
        QTest::newRow("refused cells, reported")
            << 5 << 1 << "146"
            << "500\t146.5\n"
            << QStringList{"5,1=", "5,2="}
            << QStringList{
                   "These cells were not pasted and keep their value:\n"
                   "Row 5, RX Frequency, \"500\": outside the radio's band\n"
                   "Row 5, TX Frequency, \"146.5\": the channel has no receive "
                   "frequency"};
    }
    void blockPastedFromAnOpenEditor() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, report);
        QList<QStringList> before;
        for (int r = 1; r <= 16; ++r)
            before << rig->row(r);
        if (col <= 2) {
            rig->type(row, col, typed);
        } else {
            rig->click(row, col);
            QVERIFY(rig->dropDown()->isVisible());
        }
        QApplication::clipboard()->setText(clipboard);

        ctrlV();

        QVERIFY(!rig->textBox()->isVisible());
        QVERIFY(!rig->dropDown()->isVisible());
        for (const QString& expected : cells) {
            const auto [at, text] =
                std::pair(expected.section('=', 0, 0), expected.section('=', 1));
            QCOMPARE(rig->cell(at.section(',', 0, 0).toInt(), at.section(',', 1).toInt()), text);
        }
        QCOMPARE(messages(), report);
        if (!report.isEmpty())
            QCOMPARE(rig->prompt.messages.front().title, std::string("Operate prompt"));
        // The editor's text was never stored: one step, or none when nothing was pasted,
        // and its undo gives back the channels as they were before the editor opened.
        QCOMPARE(history().count(), report.isEmpty() ? 1 : 0);
        tools().undo();
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(rig->row(r), before[r - 1]);
        // Leaving the cell afterwards stores nothing more.
        rig->click(8, 1);
        QCOMPARE(rig->row(row), before[row - 1]);
    }

    // With one cell on the clipboard, Ctrl+V is the text box's own paste; the cell changes
    // only when it is left.
    void oneCellIsTheTextBoxsOwnPaste_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("typed") << "146.52";
        QTest::newRow("copied from a spreadsheet") << "146.52\r\n";
    }
    void oneCellIsTheTextBoxsOwnPaste() {
        QFETCH(QString, clipboard);
        rig->click(5, 1);
        QApplication::clipboard()->setText(clipboard);
        ctrlV();
        QVERIFY(rig->textBox()->isVisible());
        QCOMPARE(rig->textBox()->text().trimmed(), QString("146.52"));
        QCOMPARE(rig->cell(5, 1), QString());
        QCOMPARE(history().count(), 0);
        rig->click(8, 1);
        QCOMPARE(rig->row(5), QStringList({"146.52000", "146.52000"}) + kDefaults);
        QVERIFY(messages().isEmpty());
    }

    // While a transfer runs the grid takes no paste, and the editor keeps its text.
    void noBlockPastedWhileATransferRuns() {
        rig->radio.faults().silent = true;
        rig->control<QPushButton>("Command_read")->click();
        rig->type(5, 1, "146");
        QApplication::clipboard()->setText("147\t147.5\n");
        ctrlV();
        QVERIFY(rig->textBox()->isVisible());
        QCOMPARE(rig->textBox()->text(), QString("146"));
        QCOMPARE(rig->row(5), QStringList(11, QString()));
        QVERIFY(messages().isEmpty());
        rig->runTransfer();
    }

    // A right click on the text box shows the grid's menu under the box's own entries for its
    // text; the grid's Paste there pastes as Ctrl+V in the box does.
    void textBoxShowsTheGridMenu() {
        rig->type(5, 1, "146.5");
        rig->textBox()->selectAll();
        QApplication::clipboard()->setText("147\t147.5\n");
        QMenu* menu = rightClick(rig->textBox());
        QVERIFY(menu);
        QCOMPARE(EntryTexts(*menu),
                 QStringList({"Cut Text", "Copy Text", "Paste Text"}) + kGridEntries);
        QVERIFY(Entry(*menu, "Action_cut_text")->isEnabled());
        QVERIFY(Entry(*menu, "Action_copy_text")->isEnabled());
        QVERIFY(!Entry(*menu, "Action_paste_text")->isEnabled());  // several cells
        QCOMPARE(Entry(*menu, "Action_copy_text")->shortcut(), QKeySequence(QKeySequence::Copy));
        // Ctrl+C and Ctrl+X are the box's own here, and Ctrl+V for one cell.
        for (const char* name : {"Action_cut", "Action_copy", "Action_paste"})
            QVERIFY(Entry(*menu, name)->shortcut().isEmpty());
        QVERIFY(Entry(*menu, "Action_delete_channels")->isEnabled());
        Entry(*menu, "Action_copy_text")->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), QString("146.5"));

        rig->textBox()->deselect();
        menu = rightClick(rig->textBox());
        QVERIFY(menu);
        QVERIFY(!Entry(*menu, "Action_cut_text")->isEnabled());
        QVERIFY(!Entry(*menu, "Action_copy_text")->isEnabled());
        QVERIFY(Entry(*menu, "Action_paste_text")->isEnabled());  // one cell
        Entry(*menu, "Action_paste_text")->trigger();
        menu->close();
        QCOMPARE(rig->textBox()->text(), QString("146.5146.5"));
        QVERIFY(rig->textBox()->isVisible());
        QCOMPARE(rig->cell(5, 1), QString());

        QApplication::clipboard()->setText("147\t147.5\n");
        menu = rightClick(rig->textBox());
        QVERIFY(menu);
        Entry(*menu, "Action_paste")->trigger();
        menu->close();
        QVERIFY(!rig->textBox()->isVisible());
        QCOMPARE(rig->row(5), QStringList({"147.00000", "147.50000"}) + kDefaults);
        QCOMPARE(history().count(), 1);
        QVERIFY(messages().isEmpty());
    }

    // The drop-down shows the grid's menu alone; its tools store the drop-down's choice first,
    // as leaving the cell does.
    void dropDownShowsTheGridMenu() {
        rig->click(2, 5);
        rig->choose("LOW");
        QMenu* menu = rightClick(rig->dropDown()->lineEdit());
        QVERIFY(menu);
        QCOMPARE(EntryTexts(*menu), kGridEntries);
        Entry(*menu, "Action_insert_channel")->trigger();
        menu->close();
        QVERIFY(!rig->dropDown()->isVisible());
        QCOMPARE(rig->row(2), QStringList(11, QString()));
        QCOMPARE(rig->row(3), QStringList({"142.00000", "142.00000", "OFF", "OFF", "LOW", "W",
                                           "OFF", "OFF", "ON", "OFF", "1"}));
        QCOMPARE(history().count(), 2);
        // Right next to the list's arrow, too.
        rig->click(1, 6);
        menu = rightClick(rig->dropDown());
        QVERIFY(menu);
        QCOMPARE(EntryTexts(*menu), kGridEntries);
        menu->close();
    }

    void editorMenuInChinese() {
        rig->state.Language_Flag = -1;
        frm_chann chinese(*rig->context, rig->mainWindow);
        QLineEdit box;
        std::unique_ptr<QMenu> menu(chinese.tools().editorMenu(&chinese, &box));
        QCOMPARE(EntryTexts(*menu).mid(0, 4),
                 QStringList({"剪切文字", "复制文字", "粘贴文字", "撤销"}));
    }

    // A click on a channel number selects the whole channel and opens no editor; an open
    // editor is stored first as leaving its cell stores it, and one whose text is refused
    // stays open with nothing selected.
    void channelNumberSelectsTheChannel_data() {
        QTest::addColumn<QString>("editing");   // "row,col=text" typed or chosen first
        QTest::addColumn<int>("number");        // the channel number clicked
        QTest::addColumn<QStringList>("row5");  // channel 5 afterwards; empty for unchanged
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<bool>("selected");
        const QStringList newChannel = QStringList({"146.52000", "146.52000"}) + kDefaults;
        QTest::newRow("no editor") << "" << 3 << QStringList{} << QStringList{} << true;
        QTest::newRow("a new channel typed")
            << "5,1=146.52" << 3 << newChannel << QStringList{} << true;
        QTest::newRow("a new channel typed, its own number")
            << "5,1=146.52" << 5 << newChannel << QStringList{} << true;
        QTest::newRow("a receive frequency outside the band")
            << "5,1=500" << 3 << QStringList({"136.00000", ""}) + kDefaults
            << QStringList{"Over the range of receive frequency ."} << true;
        QTest::newRow("a choice in a drop-down")
            << "1,5=LOW" << 3 << QStringList{} << QStringList{} << true;
        QTest::newRow("a choice in a drop-down, its own number")
            << "1,5=LOW" << 1 << QStringList{} << QStringList{} << true;
        QTest::newRow("a transmit frequency before the receive frequency")
            << "5,2=146" << 3 << QStringList{}
            << QStringList{"Please input the receive frequency in advance."} << false;
        QTest::newRow("a transmit frequency before the receive frequency, its own number")
            << "5,2=146" << 5 << QStringList{}
            << QStringList{"Please input the receive frequency in advance."} << false;
    }
    void channelNumberSelectsTheChannel() {
        QFETCH(QString, editing);
        QFETCH(int, number);
        QFETCH(QStringList, row5);
        QFETCH(QStringList, report);
        QFETCH(bool, selected);
        int row = 0;
        int col = 0;
        if (!editing.isEmpty()) {
            row = editing.section(',', 0, 0).toInt();
            col = editing.section(',', 1).section('=', 0, 0).toInt();
            const QString text = editing.section('=', 1);
            if (col <= 2) {
                rig->type(row, col, text);
            } else {
                rig->click(row, col);
                rig->choose(text);
            }
        } else {
            rig->control<QPushButton>("Command_read")->setFocus();
        }

        clickChannelNumber(number);

        QCOMPARE(messages(), report);
        if (row5.isEmpty()) row5 = QStringList(11, QString());
        QCOMPARE(rig->row(5), row5);
        if (col > 2) QCOMPARE(rig->cell(row, col), QString("LOW"));
        if (selected) {
            QCOMPARE(rig->grid()->selectedArea(), Channels(number, number));
            QCOMPARE(rig->grid()->row(), number);
            QVERIFY(!rig->textBox()->isVisible());
            QVERIFY(!rig->dropDown()->isVisible());
            QCOMPARE(QApplication::focusWidget(), rig->grid()->view());
        } else {
            QCOMPARE(rig->grid()->selectedArea(), QRect(col, row, 1, 1));
            QVERIFY(rig->textBox()->isVisible());
            QCOMPARE(rig->textBox()->text(), QString());
            QCOMPARE(QApplication::focusWidget(), rig->textBox());
            // The editor still works as it did: the next cell left stores it.
            QTest::keyClicks(rig->textBox(), "147");
            rig->click(8, 1);
            QCOMPARE(messages().size(), 2);
        }
    }

    // A drag over channel numbers selects the channels between, for the row tools.
    void dragOverChannelNumbersThenARowTool_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("digits");   // rows 1 to 6 afterwards, as rxDigits()
        QTest::addColumn<QRect>("selection");  // afterwards
        QTest::newRow("delete") << 2 << 4 << "delete"
                                << "15...." << Channels(2, 4);
        QTest::newRow("delete, dragged upwards") << 4 << 2 << "delete"
                                                 << "15...." << Channels(2, 4);
        QTest::newRow("delete with Ctrl+-") << 2 << 4 << "Ctrl+-"
                                            << "15...." << Channels(2, 4);
        QTest::newRow("insert") << 2 << 4 << "insert"
                                << "1.2345" << Channels(2, 4);
        QTest::newRow("move up") << 2 << 4 << "up"
                                 << "23415." << Channels(1, 3);
        QTest::newRow("move down with Alt+Down") << 2 << 4 << "Alt+Down"
                                                 << "15234." << Channels(3, 5);
        QTest::newRow("copy") << 2 << 4 << "copy"
                              << "12345." << Channels(2, 4);
    }
    void dragOverChannelNumbersThenARowTool() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, tool);
        QFETCH(QString, digits);
        QFETCH(QRect, selection);
        fillChannels(5);
        rig->click(6, 1);  // an editor open on the way

        dragChannelNumbers(from, to);
        QCOMPARE(rig->grid()->selectedArea(), Channels(2, 4));
        QCOMPARE(rig->grid()->row(), from);
        QVERIFY(!rig->textBox()->isVisible());

        QWidget* keys = QApplication::focusWidget();
        QCOMPARE(keys, rig->grid()->view());
        if (tool == "delete") tools().deleteChannels();
        if (tool == "Ctrl+-") QTest::keyClick(keys, Qt::Key_Minus, Qt::ControlModifier);
        if (tool == "insert") tools().insertChannel();
        if (tool == "up") tools().moveUp();
        if (tool == "Alt+Down") QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
        if (tool == "copy") tools().copy();

        QCOMPARE(rxDigits(), digits);
        QCOMPARE(rig->grid()->selectedArea(), selection);
        QCOMPARE(history().count(), tool == "copy" ? 0 : 1);
        if (tool == "copy") {
            const QStringList lines = QApplication::clipboard()->text().split('\n');
            QCOMPARE(lines.size(), 4);
            for (int n = 0; n < 3; ++n)
                QCOMPARE(lines[n], (QStringList({QString("14%1.00000").arg(n + 2),
                                                 QString("14%1.00000").arg(n + 2)}) +
                                    kDefaults)
                                       .join('\t'));
        }
        QVERIFY(messages().isEmpty());
    }
};

ORVEX_TEST_MAIN(ChannelEditorToolsTest)
#include "tst_channel_editor_tools.moc"
