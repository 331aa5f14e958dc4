#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "support/FormFit.h"
#include "support/TestMain.h"
#include "windows/editor/ListBox.h"

using namespace orvex;

namespace {

QStringList Times() {
    QStringList items;
    for (int ms = 50; ms <= 2000; ms += 10)
        items << QString::number(ms);
    return items;
}

}  // namespace

// The editors' list settings: only choosing from the list changes the value.
class ListBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void positionsAndFilling() {
        ListBox list;
        list.setItems({"a", "b", "c"});
        QCOMPARE(list.currentIndex(), -1);
        list.setPosition(1);
        QCOMPARE(list.currentText(), QString("b"));
        list.setPosition(50);  // beyond the list: its last item
        QCOMPARE(list.currentIndex(), 2);
        list.setItems({"x", "y"});
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.count(), 2);
    }

    // Typing "9" into a list of times must not select "90", nor any other item.
    void typingIsIgnored_data() {
        QTest::addColumn<bool>("popupOpen");
        QTest::newRow("closed") << false;
        QTest::newRow("popup open") << true;
    }
    void typingIsIgnored() {
        QFETCH(bool, popupOpen);
        QWidget window;
        auto* list = new ListBox(&window, ListBox::Typing::Ignored);
        list->setItems(Times());
        list->setPosition(3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list->setFocus();
        QVERIFY(!list->isEditable());
        if (popupOpen) {
            list->showPopup();
            QTest::keyClicks(list->view(), "9");
            QTest::keyClicks(list->view(), "15");
            QTest::keyClick(list->view(), Qt::Key_Return);
        } else {
            QTest::keyClicks(list, "9");
            QTest::keyClicks(list, "15");
        }
        QCOMPARE(list->currentText(), QString("80"));
        // The arrow keys still move through the list.
        list->hidePopup();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), QString("90"));
    }

    void typingSelectsTheFirstItem() {
        QWidget window;
        auto* list = new ListBox(&window);
        list->setItems({"15", "30", "45"});
        list->setPosition(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "30");
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), QString("15"));
    }

    // However the list is filled and whatever squeezes it, it stays as wide as its longest
    // item, shows every item whole from its first character and opens a popup as wide.
    void showsEveryItemWhole_data() {
        QTest::addColumn<bool>("editField");
        QTest::addColumn<bool>("oneByOne");
        QTest::newRow("edit field, filled at once") << true << false;
        QTest::newRow("edit field, one item at a time") << true << true;
        QTest::newRow("no edit field, filled at once") << false << false;
        QTest::newRow("no edit field, one item at a time") << false << true;
    }
    void showsEveryItemWhole() {
        QFETCH(bool, editField);
        QFETCH(bool, oneByOne);
        const QStringList items{"OFF", "man's voice in Chinese", "woman's voice in Chinese",
                                "woman's voice in English"};
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* label = new QLabel("Operation voiceprompt", &window);
        auto* list = new ListBox(
            &window, editField ? ListBox::Typing::SelectsFirstItem : ListBox::Typing::Ignored);
        layout->addWidget(label, 1);
        layout->addWidget(list);
        if (oneByOne) {
            for (const QString& item : items)
                list->addItem(item);
        } else {
            list->setItems(items);
        }
        list->setPosition(3);
        window.resize(120, 40);  // far too narrow: the layout keeps the list's minimum
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(test::ListFaults(*list, test::ListPlace::Form), QStringList());

        // Refilled with short items, the list may be narrow again.
        const int wide = list->minimumWidth();
        list->setItems({"ON", "OFF"});
        QVERIFY(list->minimumWidth() < wide);
        list->setPosition(1);
        QCOMPARE(test::ListFaults(*list, test::ListPlace::Form), QStringList());
    }
};

ORVEX_TEST_MAIN(ListBoxTest)
#include "tst_list_box.moc"
