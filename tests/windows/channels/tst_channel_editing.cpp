/*
 * Qt Test cases for the channel window's grid. Each case runs against a fresh ChannelWindowRig
 * that is built in init and dropped in cleanup, so no case sees another's edits. Cases drive the
 * grid through the rig's type, click, choose and Enter helpers. They then read cells, editor
 * visibility and the messages the rig's RecordingPrompt collected. Data-driven cases pair a _data
 * slot with its test, one row per entry.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ChannelWindowRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Editing cells of the channel grid: the two overlay editors, the range checks and their
// messages, Enter navigation and Clear.
class ChannelEditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ChannelWindowRig> rig;

    // Only the message texts, as a QStringList, so QCOMPARE prints both lists on a mismatch;
    // titles are checked on their own where they matter.
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : rig->prompt.messages)
            texts << QString::fromStdString(m.text);
        return texts;
    }

  private slots:
    void init() {
        // Fails the case at once if the fresh window did not activate, before any cell is touched.
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void windowAtLoad() {
        const QStringList headers = {"Channel",       "RX Frequency",  "TX Frequency",
                                     "CTCSS/DCS Dec", "CTCSS/DCS Enc", "TX Power",
                                     "W/N",           "PTT-ID",        "BusyLock",
                                     "Scan_Add",      "Scrambler",     "SigCode "};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(rig->cell(0, c), headers[c]);
        // 16 channels plus the heading row 0.
        QCOMPARE(rig->grid()->rows(), 17);
        QCOMPARE(rig->cell(16, 0), QString("16"));
        QVERIFY(!rig->textBox()->isVisible());
        QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(rig->control<QLabel>("Label_tr_count")->text(), QString());
        QCOMPARE(int(rig->state.channels.channelReplies[3][10]), 0xFF);
        // The expected width is the content width divided by 1.03, truncated by the int cast.
        QCOMPARE(rig->grid()->width(), int(rig->window->contentsRect().width() / 1.03));
    }

    // A window takes the grid headings of the language it is loaded in.
    void captionsInChinese() {
        // The flag is set before this second window is built, so its headings come from the
        // language at construction.
        rig->state.Language_Flag = -1;
        frm_chann window(*rig->context, rig->mainWindow);
        const QStringList headers = {"信道号",      "接收频率(MHZ)", "发射频率(MHZ)", "QT/DQT 解码",
                                     "QT/DQT 编码", "发射功率",      "带宽",          "PTT-ID",
                                     "繁忙锁定",    "扫描添加",      " 扰  频 ",      "信令码组"};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(window.grid()->textMatrix(0, c), headers[c]);
    }

    void newChannelGetsDefaultsAndItsTransmitFrequency() {
        // The click on another cell is what commits the typed receive frequency. The transmit
        // frequency takes the same value, and the rest of row 1 takes kDefaults.
        rig->type(1, 1, "146.52");
        rig->click(3, 5);
        QCOMPARE(rig->row(1), QStringList({"146.52000", "146.52000"}) + kDefaults);
        QVERIFY(rig->prompt.messages.empty());
        QVERIFY(!rig->textBox()->isVisible());
    }

    // Every row is typed into row 2's receive frequency. Accepted values get five decimals;
    // "145.123456" rounds to "145.12346". "175.00000" passes but "175.00001" is refused, so both
    // limits are inclusive. A refused value leaves 136.00000 in the cell.
    void frequencyEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("padded") << "145.5"
                                << "145.50000" << false;
        QTest::newRow("no decimal point") << "145"
                                          << "145.00000" << false;
        QTest::newRow("six decimals rounded") << "145.123456"
                                              << "145.12346" << false;
        QTest::newRow("blanks around") << "  150.1  "
                                       << "150.10000" << false;
        QTest::newRow("lower limit") << "136"
                                     << "136.00000" << false;
        QTest::newRow("upper limit plus 1 MHz") << "175.00000"
                                                << "175.00000" << false;
        QTest::newRow("above it") << "175.00001"
                                  << "136.00000" << true;
        QTest::newRow("below the band") << "135.99999"
                                        << "136.00000" << true;
        QTest::newRow("far out") << "500"
                                 << "136.00000" << true;
        QTest::newRow("not a number") << "abc"
                                      << "136.00000" << true;
        QTest::newRow("two points") << "14.5.5"
                                    << "136.00000" << true;
    }
    void frequencyEntries() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        rig->type(2, 1, typed);
        // Leaving the cell commits the entry.
        rig->click(5, 1);
        QCOMPARE(rig->cell(2, 1), stored);
        QCOMPARE(messages(),
                 refused ? QStringList{"Over the range of receive frequency ."} : QStringList{});
        if (refused) {
            QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
            // The channel gets the defaults; its transmit frequency is left empty.
            QCOMPARE(rig->row(2), QStringList({"136.00000", ""}) + kDefaults);
        } else {
            // An accepted receive frequency on a new channel is also copied into the transmit
            // frequency.
            QCOMPARE(rig->cell(2, 2), stored);
        }
    }

    void transmitFrequencyChecks() {
        rig->type(1, 1, "150");
        rig->click(1, 2);
        QCOMPARE(rig->textBox()->text(), QString("150.00000"));
        // Selecting the stored "150.00000" first makes the typed text replace it rather than
        // append to it.
        rig->textBox()->selectAll();
        QTest::keyClicks(rig->textBox(), "155.25");
        rig->click(1, 4);
        QCOMPARE(rig->cell(1, 2), QString("155.25000"));

        // A transmit tone is chosen first, so the refused transmit frequency can be seen to reset
        // it to OFF as well.
        rig->choose("D023N");
        rig->type(1, 2, "180");
        rig->click(2, 2);
        QCOMPARE(messages(), QStringList{"Over the range of transmit frequency ."});
        QCOMPARE(rig->cell(1, 2), QString("136.00000"));
        QCOMPARE(rig->cell(1, 4), QString("OFF"));

        // An empty transmit frequency empties the transmit tone with it.
        rig->type(1, 2, "");
        rig->click(3, 3);
        QCOMPARE(rig->cell(1, 2), QString());
        QCOMPARE(rig->cell(1, 4), QString());
        QCOMPARE(rig->cell(1, 1), QString("150.00000"));
    }

    // Row 4 has no receive frequency, so the transmit entry is refused and every cell of the row
    // stays empty.
    void transmitBeforeReceiveIsRefused() {
        rig->type(4, 2, "146");
        rig->click(6, 6);
        QCOMPARE(messages(), QStringList{"Please input the receive frequency in advance."});
        QCOMPARE(rig->row(4), QStringList(11, QString()));
    }

    void deletingTheReceiveFrequencyEmptiesTheRow() {
        rig->type(3, 1, "140");
        rig->click(4, 1);
        // Column 11 reads "1" once the channel exists, which shows that the row was filled before
        // it is emptied.
        QCOMPARE(rig->cell(3, 11), QString("1"));
        rig->type(3, 1, "");
        rig->click(4, 1);
        QCOMPARE(rig->row(3), QStringList(11, QString()));
    }

    void dropDownsOnlyWhereTheyBelong() {
        // An empty channel has no drop-downs.
        rig->click(2, 5);
        QVERIFY(!rig->dropDown()->isVisible());
        QVERIFY(!rig->textBox()->isVisible());
        // A channel without transmit frequency has none for the transmit tone.
        rig->type(2, 1, "140");
        rig->click(5, 5);
        rig->type(2, 2, "");
        rig->click(2, 4);
        QCOMPARE(rig->cell(2, 2), QString());
        QVERIFY(!rig->dropDown()->isVisible());
        QVERIFY(!rig->textBox()->isVisible());
        // Its other cells have one, with the column's items, laid over the cell.
        rig->click(2, 7);
        QVERIFY(rig->dropDown()->isVisible());
        QStringList items;
        for (int i = 0; i < rig->dropDown()->count(); ++i)
            items << rig->dropDown()->itemText(i);
        QCOMPARE(items, (QStringList{"OFF", "BOT", "EOT", "BOTH"}));
        QCOMPARE(rig->dropDown()->text(), QString("OFF"));
        // The drop-down is laid over the current cell's rectangle, at its width.
        QCOMPARE(rig->dropDown()->geometry().topLeft(), rig->grid()->cellRect().topLeft());
        QCOMPARE(rig->dropDown()->width(), rig->grid()->cellRect().width());
        rig->click(2, 3);
        // The tone list is checked only by its size and two items: OFF first and D023N at index
        // 51.
        QCOMPARE(rig->dropDown()->count(), 261);
        QCOMPARE(rig->dropDown()->itemText(0), QString("OFF"));
        QCOMPARE(rig->dropDown()->itemText(51), QString("D023N"));
    }

    void choosingAnItemCommitsOnLeaving() {
        rig->type(1, 1, "146.52");
        rig->click(1, 5);
        rig->choose("LOW");
        rig->click(1, 10);
        QCOMPARE(rig->cell(1, 5), QString("LOW"));
        rig->choose("3");
        rig->click(1, 3);
        QCOMPARE(rig->cell(1, 10), QString("3"));
    }

    void typedTextNeverStaysInADropDown() {
        rig->type(1, 1, "146.52");
        rig->click(1, 6);
        QTest::keyClicks(rig->dropDown(), "X");
        // Typing X leaves W shown, so free text never replaces the column's choices; leaving the
        // cell then stores W.
        QCOMPARE(rig->dropDown()->text(), QString("W"));
        rig->click(1, 8);
        QCOMPARE(rig->cell(1, 6), QString("W"));
    }

    // Enter walks along the row and on to the next one; a new channel's transmit tone is
    // emptied by the Enter variant of the receive-frequency commit.
    void enterWalksAcrossARow() {
        rig->type(1, 1, "146.52");
        rig->enterInTextBox();
        QCOMPARE(rig->grid()->col(), 2);
        QVERIFY(rig->textBox()->isVisible());
        QCOMPARE(rig->textBox()->text(), QString("146.52000"));
        QCOMPARE(rig->cell(1, 2), QString("146.52000"));
        QCOMPARE(rig->cell(1, 4), QString());
        rig->enterInTextBox();
        QCOMPARE(rig->grid()->col(), 3);
        QVERIFY(rig->dropDown()->isVisible());
        // Eight Enters walk the drop-downs of columns 3 to 10. The ninth, on column 11, wraps to
        // column 1 of row 2 with the text box open there.
        for (int col = 3; col <= 10; ++col) {
            QCOMPARE(rig->grid()->col(), col);
            rig->enterInDropDown();
        }
        QCOMPARE(rig->grid()->col(), 11);
        rig->enterInDropDown();
        QCOMPARE(rig->grid()->row(), 2);
        QCOMPARE(rig->grid()->col(), 1);
        QVERIFY(rig->textBox()->isVisible());
        QVERIFY(!rig->dropDown()->isVisible());
        QCOMPARE(rig->row(1), (QStringList{"146.52000", "146.52000", "OFF", "", "HIGH", "W", "OFF",
                                           "OFF", "ON", "OFF", "1"}));
    }

    // A refused value does not stop Enter. Both frequencies take 136.00000, the tone stays empty,
    // and the caret moves to column 2.
    void enterOnAnOutOfRangeFrequency() {
        rig->type(1, 1, "99");
        rig->enterInTextBox();
        QCOMPARE(messages(), QStringList{"Over the range of receive frequency ."});
        QCOMPARE(rig->cell(1, 1), QString("136.00000"));
        QCOMPARE(rig->cell(1, 2), QString("136.00000"));
        QCOMPARE(rig->cell(1, 4), QString());
        QCOMPARE(rig->grid()->col(), 2);
    }

    void enterOnEmptyFrequenciesMovesToTheNextRow() {
        // Enter in an empty transmit cell moves to column 1 of the next row. Row 16 is the last
        // row, so there only the column changes.
        rig->type(5, 2, "");
        rig->enterInTextBox();
        QCOMPARE(rig->grid()->row(), 6);
        QCOMPARE(rig->grid()->col(), 1);
        // On the last row it stays on the row.
        rig->type(16, 2, "");
        rig->enterInTextBox();
        QCOMPARE(rig->grid()->row(), 16);
        QCOMPARE(rig->grid()->col(), 1);
        QVERIFY(rig->prompt.messages.empty());
    }

    // Arrow keys pressed on the grid after this must leave row 1 as the click committed it.
    void leavingACellWithoutAnEditorChangesNothing() {
        rig->type(1, 1, "146.52");
        rig->click(2, 5);  // an empty channel: no editor
        QTest::keyClick(rig->grid()->view(), Qt::Key_Up);
        QTest::keyClick(rig->grid()->view(), Qt::Key_Left);
        QCOMPARE(rig->row(1), QStringList({"146.52000", "146.52000"}) + kDefaults);
    }

    void scrollingHidesTheTextBoxOnly() {
        rig.reset();
        // The rig is rebuilt with 128, as in clearEmptiesRowsOneToSixteenOnly, giving enough rows
        // to scroll row 1 out of view.
        rig = std::make_unique<ChannelWindowRig>(128);
        rig->type(1, 1, "140");
        QVERIFY(rig->textBox()->isVisible());
        rig->grid()->view()->scrollToBottom();
        QVERIFY(!rig->textBox()->isVisible());
    }

    void lostFocusEncodesTheCurrentRow() {
        rig->type(2, 1, "145.5");
        // The focus leaves the text box here. That loss alone is expected to encode row 2 into
        // Label_chann's text and into writeImage[2].
        rig->click(2, 5);  // the grid gives the focus to the drop-down
        QCOMPARE(rig->control<QLabel>("Label_chann")->text(),
                 QString(" 0 0 85 20 0 0 85 20 0 0 0 0 0 0 0 68"));
        QCOMPARE(int(rig->state.channels.writeImage[2][3]), 0x14);
    }

    void activationFollowsTheChannelCount() {
        rig->state.Chann_Count = 128;
        // Form_Activate is called again after Chann_Count changes, and the grid is resized to 128
        // channels plus the heading row.
        rig->window->Form_Activate();
        QCOMPARE(rig->grid()->rows(), 129);
        QCOMPARE(rig->cell(128, 0), QString("128"));
    }

    void clearEmptiesRowsOneToSixteenOnly() {
        rig.reset();
        rig = std::make_unique<ChannelWindowRig>(128);
        // Rows on both sides of the 16th are filled, then Clear is pressed. Only rows 1 to 16 are
        // emptied, and channel numbers in column 0 stay. channelReplies[2], first filled with
        // 0x12, reads 0xFF at index 0 afterwards.
        for (int r : {1, 16, 17, 128}) {
            rig->type(r, 1, "150");
            rig->click(r, 5);
        }
        rig->state.channels.channelReplies[2].fill(0x12);
        rig->control<QPushButton>("Command_clear")->click();
        QCOMPARE(rig->row(1), QStringList(11, QString()));
        QCOMPARE(rig->row(16), QStringList(11, QString()));
        QCOMPARE(rig->cell(17, 1), QString("150.00000"));
        QCOMPARE(rig->cell(128, 1), QString("150.00000"));
        QCOMPARE(rig->cell(16, 0), QString("16"));
        QCOMPARE(int(rig->state.channels.channelReplies[2][0]), 0xFF);
    }

    void messagesFollowTheLanguageAtTheMoment() {
        // The message text and its title follow the flag when they are shown. The window title,
        // set at load, stays in English.
        rig->state.Language_Flag = -1;  // switched after the window was loaded
        rig->type(1, 1, "500");
        rig->click(2, 1);
        QCOMPARE(messages(), QStringList{"接收频率超出范围 ！"});
        QCOMPARE(rig->prompt.messages[0].title, std::string("操作提示"));
        QCOMPARE(rig->window->windowTitle(), QString("Channel Information"));
    }
};

// Registers the class under its file's base name, tst_channel_editing, with the application that
// QTEST_MAIN would set up.
ORVEX_TEST_MAIN(ChannelEditingTest)
#include "tst_channel_editing.moc"
