#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

#include "support/FormFit.h"
#include "support/TestMain.h"
#include "support/WindowRig.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid/OverlayDropDown.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// A window the menus open; a dialog that a button of the window shows is checked over it.
struct Window {
    const char* menuEntry;
    const char* name;
    const char* button = nullptr;
    const char* dialog = nullptr;
};
constexpr Window kWindows[] = {
    {"chann_edit", "frm_chann"},
    {"sys_edit", "frm_option"},
    {"Sig_dtmf", "frm_dtmf"},
    {"Sig_2tone", "frm_2tone"},
    {"Sig_5tone", "frm_5tone"},
    {"fm_chann_edit", "frm_FM"},
    {"proc_setup", "Form_setup"},
    {"about", "frmAbout"},
    {"chann_edit", "frm_chann", "Command_open", "Form_open_chann"},
    {"chann_edit", "frm_chann", "Command_save", "Form_save_chann"},
    {"sys_edit", "frm_option", "Command_open", "Form_open_menu"},
    {"sys_edit", "frm_option", "Command_save", "Form_save_menu"},
};

// No caption may wrap onto more lines than this at any size the program takes.
constexpr int kMostLines = 3;

QWidget* VisibleWindow(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

bool InCell(QComboBox* list) {
    return qobject_cast<OverlayDropDown*>(list) != nullptr;
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void ClickCell(FlexGrid* grid, int row, int col, bool twice) {
    QTableView* view = grid->view();
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->scrollTo(index);
    const QPoint spot = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
    if (twice) {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, spot);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, spot);
    }
}

// Opens the drop-down of every cell of the first row of each visible grid that has one (by a
// click, or a double click where a click does not open it) and checks it.
QStringList CellListFaults(QWidget* root) {
    QStringList faults;
    for (FlexGrid* grid : root->findChildren<FlexGrid*>()) {
        if (!grid->isVisible()) continue;
        const QList<OverlayDropDown*> lists = grid->findChildren<OverlayDropDown*>();
        for (int col = 1; col < grid->cols(); ++col) {
            for (const bool twice : {false, true}) {
                ClickCell(grid, 1, col, twice);
                Settle();
                const auto open = std::find_if(lists.begin(), lists.end(),
                                               [](OverlayDropDown* l) { return l->isVisible(); });
                if (open == lists.end()) continue;
                for (const QString& fault : ListFaults(**open, ListPlace::Cell))
                    faults << QString("%1 column %2: %3").arg(NameOf(grid)).arg(col).arg(fault);
                break;
            }
        }
    }
    return faults;
}

// The window's lists and captions, on each tab of a window with tabs.
QStringList FaultsOf(QWidget* window) {
    QStringList faults;
    auto* tabs = window->findChild<QTabBar*>("TabStrip1");
    const int tabCount = tabs ? tabs->count() : 1;
    for (int tab = 0; tab < tabCount; ++tab) {
        if (tabs) tabs->setCurrentIndex(tab);
        Settle();
        QStringList found = FormListFaults(window, InCell);
        found << CaptionFaults(window, kMostLines);
        found << CellListFaults(window);
        for (const QString& fault : found)
            faults << (tabs ? QString("tab %1: %2").arg(tab + 1).arg(fault) : fault);
    }
    return faults;
}

}  // namespace

// Every list of every window is wide enough for its longest item and shows its items from
// the first character, and no caption is cut, on the smallest screen the program takes and
// on a common wider one, in both languages.
class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void listsAndCaptionsFit_data() {
        QTest::addColumn<QSize>("mainSize");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("window");
        for (const QSize size : {QSize(1024, 768), QSize(1366, 768)})
            for (const bool chinese : {false, true})
                for (int i = 0; i < int(std::size(kWindows)); ++i) {
                    const Window& w = kWindows[i];
                    const QString row = QString("%1x%2 %3 %4")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(chinese ? "zh" : "en")
                                            .arg(w.dialog ? w.dialog : w.name);
                    QTest::newRow(qPrintable(row)) << size << chinese << i;
                }
    }
    void listsAndCaptionsFit() {
        QFETCH(QSize, mainSize);
        QFETCH(bool, chinese);
        QFETCH(int, window);
        const Window& entry = kWindows[window];

        WindowRig rig(mainSize);
        rig.ports.detach(1);
        rig.ports.attach(8, rig.radio);
        rig.window->resize(mainSize);
        rig.window->show();
        rig.startUp();
        rig.settle();
        if (chinese) rig.window->LanguageChinese();

        QAction* action = rig.window->action(entry.menuEntry);
        QVERIFY(action);
        action->setVisible(true);
        action->setEnabled(true);
        action->trigger();
        QWidget* checked = rig.window->childWindow(entry.name);
        QVERIFY(checked);
        if (entry.name == QLatin1String("frm_chann")) {
            // A channel with a frequency, so that its drop-down cells open.
            auto* grid = checked->findChild<FlexGrid*>("MSF_Chann");
            const QString frequency = QString::number(rig.state.Band_Low + 1, 'f', 5);
            grid->setTextMatrix(1, 1, frequency);
            grid->setTextMatrix(1, 2, frequency);
        }
        if (entry.dialog) {
            auto* button = checked->findChild<QPushButton*>(entry.button);
            QVERIFY(button);
            button->click();
            checked = VisibleWindow(entry.dialog);
            QVERIFY(checked);
        }
        Settle();

        const QStringList faults = FaultsOf(checked);
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    }
};

ORVEX_TEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
