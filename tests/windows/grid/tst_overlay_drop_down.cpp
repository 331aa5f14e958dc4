/*
 * Tests OverlayDropDown, the editable drop-down of the grid, through its own calls and through
 * real keys and mouse clicks in an active window. setListIndex, setText and refilling are checked
 * to raise neither changed nor clickedItem. Typing raises changed, and choosing with the arrow
 * keys or in the popup raises clickedItem. Further cases cover handlers that put the text back,
 * the PutBack typing mode, gotFocus on the arrival of the focus, the codes sent through
 * keyPressed, and a cell narrower than its items. Tests that set and check the focus first wait
 * for their window to become active.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "support/FormFit.h"
#include "support/TestMain.h"
#include "windows/grid/OverlayDropDown.h"

using namespace orvex;

namespace {

// The items most tests fill in, in this order, so index 2 is "EOT" and index 3 is "BOTH" wherever
// the tests use indexes.
const QStringList kPttIdItems{"OFF", "BOT", "EOT", "BOTH"};

// Clears before adding, so a second call replaces the items instead of appending to them;
// itemsInOrder relies on this when the count drops from 4 to 2.
void Fill(OverlayDropDown& dropDown, const QStringList& items) {
    dropDown.clear();
    for (const QString& item : items)
        dropDown.addItem(item);
}

// A window with the drop-down and a field beside it that can take the focus.
class DropDownWindow : public QWidget {
  public:
    // The drop-down is filled at once, so each test starts with the four items and no item chosen.
    DropDownWindow() {
        auto* layout = new QVBoxLayout(this);
        elsewhere = new QLineEdit(this);
        dropDown = new OverlayDropDown(this);
        layout->addWidget(elsewhere);
        layout->addWidget(dropDown);
        Fill(*dropDown, kPttIdItems);
    }
    // Returns false if the window has not become active within the wait of qWaitForWindowActive;
    // callers wrap it in QVERIFY because their focus and key checks need an active window.
    bool showActive() {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    QLineEdit* elsewhere;
    OverlayDropDown* dropDown;
};

// Counts of the signals that tell the program what the user did.
struct UserSignals {
    // The spies count only from their construction on, so tests build this after their own
    // setText, setListIndex or arrow keys to keep those out of the counts.
    explicit UserSignals(OverlayDropDown* dropDown)
        : changed(dropDown, &OverlayDropDown::changed),
          clickedItem(dropDown, &OverlayDropDown::clickedItem) {}
    QSignalSpy changed;
    QSignalSpy clickedItem;
};

}  // namespace

class OverlayDropDownTest : public QObject {
    Q_OBJECT

  private slots:
    // An empty drop-down has no items, index -1 and an empty text; refilling with two items leaves
    // exactly those two, with "LOW" at index 1.
    void itemsInOrder() {
        OverlayDropDown dropDown;
        QCOMPARE(dropDown.count(), 0);
        QCOMPARE(dropDown.listIndex(), -1);
        QCOMPARE(dropDown.text(), QString());

        Fill(dropDown, kPttIdItems);

        QCOMPARE(dropDown.count(), 4);
        for (int i = 0; i < kPttIdItems.size(); ++i)
            QCOMPARE(dropDown.itemText(i), kPttIdItems[i]);
        Fill(dropDown, {"HIGH", "LOW"});
        QCOMPARE(dropDown.count(), 2);
        QCOMPARE(dropDown.itemText(1), QString("LOW"));
    }

    // Steps: "index N" sets the list index, "text T" the text, "refill" clears the list and
    // adds the items again.
    void listIndexAndText_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing chosen") << QStringList{} << -1 << "";
        QTest::newRow("index") << QStringList{"index 2"} << 2 << "EOT";
        QTest::newRow("first index") << QStringList{"index 3", "index 0"} << 0 << "OFF";
        QTest::newRow("index -1 empties") << QStringList{"index 1", "index -1"} << -1 << "";
        // Index 4 is one past the last item (indexes run 0 to 3), so it is ignored and "BOT" from
        // index 1 stays.
        QTest::newRow("index beyond ignored") << QStringList{"index 1", "index 4"} << 1 << "BOT";
        QTest::newRow("index below -1 ignored") << QStringList{"index 1", "index -2"} << 1 << "BOT";
        QTest::newRow("item text") << QStringList{"text BOTH"} << 3 << "BOTH";
        // Text that matches no item clears the index to -1 while the text itself is kept.
        QTest::newRow("other text") << QStringList{"index 1", "text D023N"} << -1 << "D023N";
        QTest::newRow("case matters") << QStringList{"text off"} << -1 << "off";
        QTest::newRow("empty text") << QStringList{"index 2", "text "} << -1 << "";
        // Text equal to an item selects it: "EOT" gives index 2, after "1", which matches nothing,
        // had left it at -1.
        QTest::newRow("text then item text") << QStringList{"text 1", "text EOT"} << 2 << "EOT";
        // A refill keeps the text and finds it again among the new items, so "BOT" is back at
        // index 1.
        QTest::newRow("text kept over a refill") << QStringList{"text BOT", "refill"} << 1 << "BOT";
        QTest::newRow("other text kept over a refill")
            << QStringList{"text 77.0", "refill"} << -1 << "77.0";
    }
    void listIndexAndText() {
        QFETCH(QStringList, steps);
        QFETCH(int, listIndex);
        QFETCH(QString, text);
        OverlayDropDown dropDown;
        Fill(dropDown, kPttIdItems);
        UserSignals user(&dropDown);

        for (const QString& step : steps) {
            // section(' ', 1) takes everything after the first blank, so "text " yields an empty
            // argument and "index -2" yields "-2"; "refill" has no argument and only the equality
            // check picks it.
            const QString argument = step.section(' ', 1);
            if (step.startsWith("index")) dropDown.setListIndex(argument.toInt());
            if (step.startsWith("text")) dropDown.setText(argument);
            if (step == "refill") Fill(dropDown, kPttIdItems);
        }

        QCOMPARE(dropDown.listIndex(), listIndex);
        QCOMPARE(dropDown.text(), text);
        // The text is compared through the drop-down's accessor and in its line edit, so the two
        // must agree.
        QCOMPARE(dropDown.lineEdit()->text(), text);
        // None of these steps is a user action, so neither signal may fire.
        QCOMPARE(user.changed.count(), 0);
        QCOMPARE(user.clickedItem.count(), 0);
    }

    void typingRaisesChangedAndNoItemIsChosen() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setText("OFF");
        dropDown->setFocus();
        // With all the text selected, the first typed character replaces "OFF" instead of being
        // inserted into it.
        dropDown->lineEdit()->selectAll();
        UserSignals user(dropDown);

        QTest::keyClicks(dropDown, "xy");

        QCOMPARE(dropDown->text(), QString("xy"));
        QCOMPARE(dropDown->listIndex(), -1);
        // One changed per key, "x" then "y"; "xy" matches no item, hence index -1, and typing adds
        // no item, so the count stays 4.
        QCOMPARE(user.changed.count(), 2);
        QCOMPARE(user.clickedItem.count(), 0);
        QCOMPARE(dropDown->count(), 4);
    }

    void changedHandlerMayPutTheTextBack() {
        // The channel editor undoes typing: only a choice from the list changes the value.
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setText("EOT");
        dropDown->setFocus();
        connect(dropDown, &OverlayDropDown::changed, dropDown,
                [dropDown] { dropDown->setText("EOT"); });
        QSignalSpy changes(dropDown, &OverlayDropDown::changed);

        // Each text put back is shown from its start, with the cursor before its first
        // character: there Delete changes the text, Backspace would not.
        QTest::keyClicks(dropDown, "ab");
        QTest::keyClick(dropDown, Qt::Key_Delete);

        QCOMPARE(dropDown->text(), QString("EOT"));
        QCOMPARE(dropDown->listIndex(), 2);
        // Counted: "a" is inserted before "EOT" and put back, "b" the same, Delete removes the "E"
        // and it is put back again; three changes, ending at "EOT" with index 2.
        QCOMPARE(changes.count(), 3);
    }

    // With typing put back, the field shows again the last text that was not typed: the one
    // set, or the item chosen with the arrow keys after it.
    void typingPutBack_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("downKeys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("item set") << "EOT" << 0 << "ab"
                                  << "EOT";
        QTest::newRow("text that is no item") << "7" << 0 << "x"
                                              << "7";
        // Typed text equal to an item ("BOT") is still put back, here to the empty start text.
        QTest::newRow("empty") << "" << 0 << "BOT"
                               << "";
        // Two Down presses move from "OFF" at index 0 to "EOT" at index 2, so that item, not the
        // text set, is what the typing falls back to.
        QTest::newRow("item chosen after") << "OFF" << 2 << "zz"
                                           << "EOT";
    }

    void typingPutBack() {
        QFETCH(QString, start);
        QFETCH(int, downKeys);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        // In PutBack mode the drop-down restores the text itself, so no handler is connected here,
        // unlike in changedHandlerMayPutTheTextBack.
        dropDown->setTyping(OverlayDropDown::Typing::PutBack);
        dropDown->setText(start);
        dropDown->setFocus();
        for (int i = 0; i < downKeys; ++i)
            QTest::keyClick(dropDown, Qt::Key_Down);
        // Built after the Down presses so that the clickedItem they raise is not counted.
        UserSignals user(dropDown);

        QTest::keyClicks(dropDown, typed);
        QTest::keyClick(dropDown, Qt::Key_Delete);

        QCOMPARE(dropDown->text(), shown);
        QCOMPARE(dropDown->lineEdit()->text(), shown);
        // With PutBack, neither the typing nor the Delete raises changed or clickedItem.
        QCOMPARE(user.changed.count(), 0);
        QCOMPARE(user.clickedItem.count(), 0);
    }

    void typingPutBackAlsoInTheOpenPopup() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setTyping(OverlayDropDown::Typing::PutBack);
        dropDown->setText("OFF");
        dropDown->setFocus();
        dropDown->showPopup();
        QAbstractItemView* list = dropDown->view();
        // Waits until the popup is on screen, so the key below reaches a shown list.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const int before = list->currentIndex().row();

        QTest::keyClick(list, Qt::Key_B);  // would jump to "BOT"

        // The current row is unchanged: in PutBack mode a letter does not move the popup's current
        // item.
        QCOMPARE(list->currentIndex().row(), before);
        dropDown->hidePopup();
        QCOMPARE(dropDown->text(), QString("OFF"));
    }

    void choosingWithTheArrowKeysRaisesClickedItem_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("listIndex");
        QTest::newRow("down") << int(Qt::Key_Down) << 2;
        QTest::newRow("up") << int(Qt::Key_Up) << 0;
    }
    void choosingWithTheArrowKeysRaisesClickedItem() {
        QFETCH(int, key);
        QFETCH(int, listIndex);
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        // Starting at index 1 ("BOT"), Down leads to index 2 and Up to index 0.
        dropDown->setListIndex(1);
        dropDown->setFocus();
        QList<int> indexSeen;
        connect(dropDown, &OverlayDropDown::clickedItem, dropDown,
                [&] { indexSeen << dropDown->listIndex(); });
        QSignalSpy changes(dropDown, &OverlayDropDown::changed);

        QTest::keyClick(dropDown, Qt::Key(key));

        QCOMPARE(indexSeen, QList<int>{listIndex});
        QCOMPARE(dropDown->text(), kPttIdItems[listIndex]);
        // Choosing with the arrow keys raises no changed.
        QCOMPARE(changes.count(), 0);
    }

    void choosingFromTheListRaisesClickedItem() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setText("OFF");
        dropDown->setFocus();
        UserSignals user(dropDown);
        QSignalSpy focus(dropDown, &OverlayDropDown::gotFocus);
        QList<QString> textSeen;
        connect(dropDown, &OverlayDropDown::clickedItem, dropDown,
                [&] { textSeen << dropDown->text(); });

        dropDown->showPopup();
        QAbstractItemView* list = dropDown->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The centre of row 3, "BOTH", in the list's viewport, which is where the view takes its
        // mouse events.
        const QRect item = list->visualRect(list->model()->index(3, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());

        // The text is already "BOTH" when clickedItem arrives, and one click gives exactly one
        // signal.
        QCOMPARE(textSeen, QList<QString>{"BOTH"});
        QCOMPARE(dropDown->listIndex(), 3);
        QCOMPARE(user.changed.count(), 0);
        // The list is part of the drop-down: closing it gives no new focus.
        QVERIFY(dropDown->hasFocus());
        QCOMPARE(focus.count(), 0);
    }

    void typedItemTextIsNoChoiceWhenLeaving() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setText("OFF");
        dropDown->setFocus();
        dropDown->lineEdit()->selectAll();
        UserSignals user(dropDown);

        // Three keys replace the selected "OFF" with "EOT", one changed for each.
        QTest::keyClicks(dropDown, "EOT");
        window.elsewhere->setFocus();

        QCOMPARE(user.clickedItem.count(), 0);
        QCOMPARE(user.changed.count(), 3);
        // The typed text matches item 2, so the index follows it, yet neither the typing nor the
        // leaving counts as a choice: clickedItem stays at 0.
        QCOMPARE(dropDown->listIndex(), 2);
    }

    void gotFocusWhenTheFocusArrives() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        window.elsewhere->setFocus();
        QSignalSpy focus(dropDown, &OverlayDropDown::gotFocus);

        dropDown->setFocus();
        // gotFocus fires once on arrival; setting the focus again while it is held, or losing it,
        // raises nothing more.
        QCOMPARE(focus.count(), 1);
        dropDown->setFocus();
        QCOMPARE(focus.count(), 1);
        window.elsewhere->setFocus();
        QCOMPARE(focus.count(), 1);
        // A click on the inner line edit brings the focus back to the drop-down and counts as a
        // second arrival.
        QTest::mouseClick(dropDown->lineEdit(), Qt::LeftButton);
        QCOMPARE(focus.count(), 2);
    }

    void reportsKeysWithEnterAsThirteen() {
        DropDownWindow window;
        QVERIFY(window.showActive());
        OverlayDropDown* dropDown = window.dropDown;
        dropDown->setListIndex(0);
        dropDown->setFocus();
        QList<int> reported;
        connect(dropDown, &OverlayDropDown::keyPressed, dropDown,
                [&](int code) { reported << code; });
        UserSignals user(dropDown);

        // A keypad Enter carrying "\r", sent directly so that the same event object can be checked
        // for acceptance afterwards.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r");
        QApplication::sendEvent(dropDown, &enter);
        QTest::keyClick(dropDown, Qt::Key_Return);
        QTest::keyClick(dropDown, Qt::Key_Down);
        QTest::keyClick(dropDown, Qt::Key_B);

        // Enter and Return both report 13, Down reports no code, and "B" without Shift reports a
        // lowercase 'b'.
        QCOMPARE(reported, (QList<int>{13, 13, 'b'}));
        // Enter ends at the drop-down: no default button of the window is pressed by it.
        QVERIFY(enter.isAccepted());
        // The one clickedItem comes from Down (index 0 to 1), the one changed from typing "b".
        QCOMPARE(user.clickedItem.count(), 1);
        QCOMPARE(user.changed.count(), 1);
        QCOMPARE(dropDown->count(), 4);
    }

    // A cell narrower than its items: whatever way the text arrives, the drop-down shows it
    // from its first character, and its popup shows the items whole.
    void narrowCellShowsTextsFromTheStart_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("text set") << "setText";
        QTest::newRow("same text set again") << "setText twice";
        QTest::newRow("item chosen by the program") << "setListIndex";
        QTest::newRow("item chosen with the arrow key") << "key";
        QTest::newRow("typed text put back") << "typed";
    }
    void narrowCellShowsTextsFromTheStart() {
        QFETCH(QString, how);
        const QStringList items{"0.Open Speak", "1.Primary Caller ID", "2.Secondary Caller ID"};
        QWidget window;
        auto* dropDown = new OverlayDropDown(&window);
        // 60 pixels wide, narrower than the items' texts; the height follows the size hint.
        dropDown->setGeometry(0, 0, 60, dropDown->sizeHint().height());
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Filled after the window is exposed, so the items arrive in a drop-down that is already
        // laid out.
        Fill(*dropDown, items);
        dropDown->setFocus();
        if (how == "setText") {
            dropDown->setText(items[1]);
        } else if (how == "setText twice") {
            dropDown->setText(items[2]);
            dropDown->setText(items[2]);
        } else if (how == "setListIndex") {
            dropDown->setListIndex(2);
        } else if (how == "key") {
            dropDown->setListIndex(0);
            QTest::keyClick(dropDown, Qt::Key_Down);
        } else {
            // The handler puts items[1] back after each change, so the "x" typed after End is
            // undone.
            connect(dropDown, &OverlayDropDown::changed, dropDown,
                    [&] { dropDown->setText(items[1]); });
            dropDown->setText(items[1]);
            // End scrolls the field to its far right, so the text put back must be shown from its
            // start again to pass.
            QTest::keyClick(dropDown, Qt::Key_End);
            QTest::keyClicks(dropDown, "x");
        }
        QVERIFY(items.contains(dropDown->text()));
        // ShownTextFault and ListFaults give empty results when the text shows from its first
        // character and the popup shows the items whole.
        QCOMPARE(test::ShownTextFault(*dropDown, test::ListPlace::Cell), QString());
        QCOMPARE(test::ListFaults(*dropDown, test::ListPlace::Cell), QStringList());
        QCOMPARE(dropDown->width(), 60);  // the cell's width is the grid's
    }
};

// The moc output included after this is needed because the Q_OBJECT test class is declared in this
// .cpp file.
ORVEX_TEST_MAIN(OverlayDropDownTest)
#include "tst_overlay_drop_down.moc"
