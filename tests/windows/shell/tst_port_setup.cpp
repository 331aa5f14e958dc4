/*
 * Tests the communication port setup dialog through a WindowRig, which supplies the main window,
 * simulated ports and radio, a clock, recorded prompts and status panels. Each test function and
 * data row gets a fresh rig from init, and cleanup drops it. Most tests start the main window's
 * link to the radio and open the dialog from the "proc_setup" action. They then click an Option
 * button and press "Command_ok" (Confirm) or "Command1" (Cancel), and check the shared port state,
 * the status panels, the link and the prompts. One test builds Form_setup alone with a
 * PortSetupLink of two lambdas, so that it can count port opens and restarts directly.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include "support/TestMain.h"
#include "support/WindowRig.h"
#include "windows/shell/ChildWindow.h"
#include "windows/shell/Form_setup.h"
#include "windows/shell/StatusBar.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// How far the start-up identification has got when the dialog is used; okOnAWorkingPort uses it to
// decide whether to silence the radio and whether to settle before opening the dialog.
enum class LinkBefore {
    Connected,  // the start-up identification found the radio
    Faulted,    // it ended in "Communication fault."
    Running,    // it is still sending the opening command
};

}  // namespace

// These declarations let addColumn and QFETCH carry LinkBefore and OpenFailure as data columns.
Q_DECLARE_METATYPE(LinkBefore)
Q_DECLARE_METATYPE(OpenFailure)

class PortSetupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    // Looks the dialog up by object name each time, so it yields null once the window is gone;
    // tests use that to tell whether the dialog closed.
    QWidget* dialog() const { return rig->window->childWindow("Form_setup"); }

    // Triggers the menu action as a user would; qobject_cast yields null if the child found is not
    // a Form_setup.
    Form_setup* openDialog() {
        rig->window->action("proc_setup")->trigger();
        return qobject_cast<Form_setup*>(dialog());
    }

    // Option1 to Option8 stand for COM1 to COM8, as loadSelectsCommPort checks through their
    // captions.
    static QRadioButton* option(QWidget* dialog, int n) {
        return dialog->findChild<QRadioButton*>(QString("Option%1").arg(n));
    }
    static void press(QWidget* dialog, const char* button) {
        dialog->findChild<QPushButton*>(button)->click();
    }
    static QString text(QWidget* dialog, const QString& label) {
        return dialog->findChild<QLabel*>(label)->text();
    }

    // Used by the tests that need a working link before the dialog opens; the assertion stops the
    // test early if start-up did not reach the radio.
    void startConnected() {
        rig->startUp();
        rig->settle();
        QCOMPARE(rig->panelText(2), QString("Connect well with radio."));
    }

    // Writing "old" into panels 4, 6 and 8 lets later checks tell a path that clears them (Confirm
    // on a working port) from one that leaves them alone (Cancel).
    void markQuietPanels() {
        for (int n : {4, 6, 8})
            rig->window->statusPanels()->setPanelText(n, "old");
    }

  private slots:
    // init and cleanup run around every test function and every data row, so no port, clock or
    // prompt state carries over.
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void loadSelectsCommPort_data() {
        QTest::addColumn<int>("comPort");
        QTest::newRow("COM1") << 1;
        QTest::newRow("COM5") << 5;
        QTest::newRow("COM8") << 8;
    }
    // Comm_Port is set after start-up but before the dialog opens, so the check proves the dialog
    // reads the port at load; for example, comPort 5 must check Option5 only, out of the eight.
    void loadSelectsCommPort() {
        QFETCH(int, comPort);
        startConnected();
        rig->state.Comm_Port = static_cast<std::int16_t>(comPort);
        QWidget* setup = openDialog();
        QVERIFY(setup);
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(option(setup, n)->text(), QString("COM%1").arg(n));
            QCOMPARE(option(setup, n)->isChecked(), n == comPort);
        }
        QCOMPARE(option(setup, 1)->parentWidget()->objectName(), QString("Frame1"));
    }

    void okOnAWorkingPort_data() {
        QTest::addColumn<LinkBefore>("before");
        QTest::addColumn<int>("radioPort");
        QTest::newRow("radio moved to COM6") << LinkBefore::Connected << 6;
        QTest::newRow("same port after a fault") << LinkBefore::Faulted << 1;
        // The start-up run holds the main window's port open while it sends.
        QTest::newRow("while the start-up run sends") << LinkBefore::Running << 1;
        QTest::newRow("radio moved while the start-up run sends") << LinkBefore::Running << 3;
    }
    void okOnAWorkingPort() {
        QFETCH(LinkBefore, before);
        QFETCH(int, radioPort);
        // A silent radio makes start-up end in "Communication fault."; it speaks again before the
        // dialog is used, so the dialog's restart can succeed.
        rig->radio.faults().silent = before == LinkBefore::Faulted;
        rig->startUp();
        // Running rows skip settling, so Confirm is pressed while the start-up run still holds
        // COM1 open.
        if (before != LinkBefore::Running) rig->settle();
        if (before == LinkBefore::Faulted) {
            QCOMPARE(rig->panelText(2), QString("Communication fault."));
            rig->radio.faults().silent = false;
        }
        // Moving the radio detaches it from COM1 and attaches it to the chosen port, so only that
        // port answers.
        if (radioPort != 1) {
            rig->ports.detach(1);
            rig->ports.attach(radioPort, rig->radio);
        }
        markQuietPanels();
        // The open count is taken now, so the later check proves the restart opened the chosen
        // port again.
        const int opensBefore = rig->ports.stats(radioPort).opens;

        QPointer<QWidget> setup = openDialog();
        QVERIFY(setup);
        option(setup, radioPort)->click();
        press(setup, "Command_ok");

        // Right after Confirm, the state and panel 3 hold the new port, panels 2 to 10 (even) are
        // blank, and the link is busy again with 3 retries left.
        QCOMPARE(int(rig->state.Comm_Port), radioPort);
        QCOMPARE(rig->panelText(3), QString("COM%1").arg(radioPort));
        for (int n : {2, 4, 6, 8, 10})
            QCOMPARE(rig->panelText(n), QString());
        QCOMPARE(rig->window->link().retriesLeft(), 3);
        QVERIFY(rig->window->link().isBusy());
        // Closed windows are deleted only when this flushes them; after that the QPointer must be
        // null.
        WindowRig::deleteClosedWindows();
        QVERIFY(setup.isNull());
        QVERIFY(!dialog());

        // Settling lets the restarted run finish: the link reports the radio and band, and the
        // port is no longer held open. The edit menus must also be enabled and no prompt shown.
        rig->settle();
        QCOMPARE(rig->panelText(2), QString("Connect well with radio."));
        QCOMPARE(rig->panelText(10), QString(" 400-- 470 MHZ"));
        QVERIFY(rig->ports.stats(radioPort).opens > opensBefore);
        QVERIFY(!rig->ports.isHeldOpen(radioPort));
        for (const char* menu : {"chann_edit", "sys_edit", "sig_edit"})
            QVERIFY(rig->window->action(menu)->isEnabled());
        QVERIFY(rig->prompt.messages.empty());
    }

    void okOnAPortThatCannotBeOpened_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("chineseAfterOpening");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no device on COM4") << 4 << false << false << "Operate Prompt"
                                           << "Communication Port Open Error ！"
                                           << "No serial device stands for COM4.";
        QTest::newRow("COM1 in use")
            << 1 << true << false << "Operate Prompt"
            << "Communication Port Open Error ！"
            << "simulated COM1 (COM1) is in use by another program or by another window of "
               "this program.";
        // The message and the reason follow the language of the moment, not the captions.
        QTest::newRow("COM1 in use, Chinese since the dialog opened")
            << 1 << true << true << "操作提示"
            << "通讯端口打开错误，请正确设置通讯端口 ！"
            << "simulated COM1（COM1）正被其他程序或本程序的其他窗口占用。";
    }
    void okOnAPortThatCannotBeOpened() {
        QFETCH(int, chosen);
        QFETCH(bool, held);
        QFETCH(bool, chineseAfterOpening);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        startConnected();
        // A second port from the rig's own factory; opening the chosen port with it makes the
        // dialog's attempt fail as in use. Rows with held false pick COM4, which has no device.
        std::unique_ptr<SerialPort> holder = rig->ports.factory()();
        if (held) QCOMPARE(holder->open(chosen, LineSettings{}), OpenFailure::None);

        QPointer<QWidget> setup = openDialog();
        // The language changes after the dialog is loaded, so the Chinese row proves that the
        // prompt and the reason are built at the moment of failure.
        if (chineseAfterOpening) rig->window->action("Language_chn")->trigger();
        option(setup, chosen)->click();
        press(setup, "Command_ok");

        // A failed open gives exactly one non-plain prompt and a reason in the dialog. The chosen
        // port and Port_Error are still stored, panel 2 stays blank, the dialog stays open and the
        // link stays idle.
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(rig->prompt.messages[0].title), title);
        QCOMPARE(QString::fromStdString(rig->prompt.messages[0].text), message);
        QVERIFY(!rig->prompt.messages[0].plain);
        QCOMPARE(text(setup, "Label_reason"), reason);
        QCOMPARE(int(rig->state.Comm_Port), chosen);
        QVERIFY(rig->state.Port_Error);
        QCOMPARE(rig->panelText(2), QString());
        QCOMPARE(rig->panelText(3), QString("COM%1").arg(chosen));
        WindowRig::deleteClosedWindows();
        QVERIFY(setup && setup->isVisible());
        QVERIFY(!rig->window->link().isBusy());
        // Advancing the clock 10 seconds shows that no delayed retry fills panel 2 after a
        // failure.
        rig->clock.advanceMs(10'000);
        QCOMPARE(rig->panelText(2), QString());

        // The dialog stays for another try, which can succeed.
        holder->close();
        option(setup, 1)->click();
        press(setup, "Command_ok");
        WindowRig::deleteClosedWindows();
        QVERIFY(setup.isNull());
        rig->settle();
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->panelText(3), QString("COM1"));
        QCOMPARE(rig->panelText(2), chineseAfterOpening ? QString("与对讲机数据通讯正常")
                                                        : QString("Connect well with radio."));
    }

    // Picking Option5 and then pressing Cancel must leave the port, the panels, COM1's open count,
    // the link and the prompts as they were.
    void cancelChangesNothing() {
        startConnected();
        markQuietPanels();
        const int opensBefore = rig->ports.stats(1).opens;
        QPointer<QWidget> setup = openDialog();
        option(setup, 5)->click();
        press(setup, "Command1");
        WindowRig::deleteClosedWindows();
        QVERIFY(setup.isNull());
        QCOMPARE(int(rig->state.Comm_Port), 1);
        QCOMPARE(rig->panelText(2), QString("Connect well with radio."));
        QCOMPARE(rig->panelText(3), QString("COM1"));
        QCOMPARE(rig->panelText(4), QString("old"));
        QCOMPARE(rig->panelText(10), QString(" 400-- 470 MHZ"));
        QCOMPARE(rig->ports.stats(1).opens, opensBefore);
        QVERIFY(!rig->window->link().isBusy());
        QVERIFY(rig->prompt.messages.empty());
    }

    // A third of the client area, centred across and 500 twips above the middle.
    void opensOnceAtAThirdOfTheClientArea() {
        startConnected();
        QWidget* first = openDialog();
        QVERIFY(first);
        option(first, 6)->click();
        // Triggering the menu again while the dialog is open must reuse it; Option6 staying
        // checked shows it was not reloaded.
        rig->window->action("proc_setup")->trigger();
        int dialogs = 0;
        for (QMdiSubWindow* frame : rig->window->mdiArea()->subWindowList())
            dialogs += frame->widget()->objectName() == "Form_setup";
        QCOMPARE(dialogs, 1);
        QCOMPARE(dialog(), first);
        QVERIFY(option(first, 6)->isChecked());

        // The frame is the MDI subwindow around the dialog. For a 900x600 viewport the frame is
        // 300x200 at x 300, and y is 200 minus 500/kTwipsPerPixel.
        const QSize client = rig->window->mdiArea()->viewport()->size();
        const QRect frame = first->parentWidget()->geometry();
        QCOMPARE(frame.width(), qRound(client.width() / 3.0));
        QCOMPARE(frame.height(), qRound(client.height() / 3.0));
        QCOMPARE(frame.x(), (client.width() - frame.width()) / 2);
        QCOMPARE(frame.y(), (client.height() - frame.height()) / 2 - 500 / kTwipsPerPixel);
    }

    void captionsAndDevicesAtLoad_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("noDevice");
        QTest::newRow("English") << false << "Communication Port Setup"
                                 << "Port Setup"
                                 << "Confirm"
                                 << "Cancel"
                                 << "(no device)";
        QTest::newRow("Chinese") << true << "通讯端口设置"
                                 << "端口设置"
                                 << "确 定"
                                 << "取 消"
                                 << "（无设备）";
    }
    void captionsAndDevicesAtLoad() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QFETCH(QString, frame);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QFETCH(QString, noDevice);
        startConnected();
        if (chinese) rig->window->action("Language_chn")->trigger();
        QWidget* setup = openDialog();
        QCOMPARE(setup->windowTitle(), title);
        QCOMPARE(setup->findChild<QGroupBox*>("Frame1")->title(), frame);
        QCOMPARE(setup->findChild<QPushButton*>("Command_ok")->text(), ok);
        QCOMPARE(setup->findChild<QPushButton*>("Command1")->text(), cancel);
        for (int n = 1; n <= 8; ++n) {
            // kRigDevices is indexed by port number 1 to 8. An empty name shows the language's
            // no-device text, and the label, its tooltip and the option's tooltip must all match.
            const std::string& device = kRigDevices[static_cast<size_t>(n)];
            const QString expected = device.empty() ? noDevice : QString::fromStdString(device);
            const auto* label = setup->findChild<QLabel*>(QString("Label_device_%1").arg(n));
            QVERIFY(label);
            QCOMPARE(label->text(), expected);
            QCOMPARE(label->toolTip(), expected);
            QCOMPARE(option(setup, n)->toolTip(), expected);
        }
        QCOMPARE(text(setup, "Label_reason"), QString());
    }

    // The dialog alone: which failures it explains, and what a success does.
    void reasonShownWhenWorthTelling_data() {
        QTest::addColumn<OpenFailure>("failure");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no such port") << OpenFailure::NoSuchPort << true;
        QTest::newRow("no permission") << OpenFailure::PermissionDenied << true;
        QTest::newRow("in use") << OpenFailure::Busy << true;
        QTest::newRow("other") << OpenFailure::Other << false;
    }
    void reasonShownWhenWorthTelling() {
        QFETCH(OpenFailure, failure);
        QFETCH(bool, shown);
        SharedState state;
        state.Comm_Port = 2;
        RecordingPanels panels;
        // The outcomes answer three Confirms in order: Busy, then the row's failure, then success.
        // opened indexes them, and .at throws if a fourth open happens.
        std::vector<PortOpenOutcome> outcomes = {{OpenFailure::Busy, "first reason"},
                                                 {failure, "second reason"},
                                                 {OpenFailure::None, ""}};
        size_t opened = 0;
        int restarts = 0;
        std::vector<int> portsOpened;
        // The open lambda records state.Comm_Port at the moment of the call, so portsOpened proves
        // the dialog stores the chosen port before each open. The restart lambda only counts
        // calls.
        QPointer<Form_setup> setup =
            new Form_setup(state, panels, kRigDevices,
                           PortSetupLink{[&] {
                                             portsOpened.push_back(state.Comm_Port);
                                             return outcomes.at(opened++);
                                         },
                                         [&] { ++restarts; }});
        // Deletes the dialog if it is still alive at scope exit; once it has been deleted the
        // QPointer is null, and deleting null does nothing.
        const auto removeSetup = qScopeGuard([&setup] { delete setup.data(); });
        setup->show();
        QVERIFY(option(setup, 2)->isChecked());

        option(setup, 7)->click();
        press(setup, "Command_ok");
        QCOMPARE(text(setup, "Label_reason"), QString("first reason"));
        press(setup, "Command_ok");
        // An Other failure blanks the reason instead of leaving "first reason" from the earlier
        // Busy failure.
        QCOMPARE(text(setup, "Label_reason"), shown ? QString("second reason") : QString());
        QCOMPARE(restarts, 0);
        WindowRig::deleteClosedWindows();
        QVERIFY(setup && setup->isVisible());

        // Only the successful open calls restart, once; it writes COM7 into panel 3 and closes the
        // dialog.
        press(setup, "Command_ok");
        QCOMPARE(restarts, 1);
        QCOMPARE(portsOpened, (std::vector<int>{7, 7, 7}));
        QCOMPARE(panels.panel(3), std::string("COM7"));
        WindowRig::deleteClosedWindows();
        QVERIFY(setup.isNull());
    }
};

ORVEX_TEST_MAIN(PortSetupTest)
#include "tst_port_setup.moc"
