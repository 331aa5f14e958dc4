/*
 * Checks the main MDI window from start-up on: menu order, captions and enabled states, the status
 * bar panels and their widths, and the shared state that start-up fills. It also covers port
 * probing, radio identification, the resolution warning, language switching, and how editors open
 * and close. Each slot builds a WindowRig that has not started. A test first arranges ports,
 * screen size or radio faults, then calls startUp, and settle lets the identification finish on
 * the rig's clock. Panels are found by the QLabel object name PanelN, so a missing panel reads as
 * "<no panel>" instead of crashing the lookup.
 */
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/TestMain.h"
#include "support/WindowRig.h"
#include "windows/shell/StatusBar.h"

using namespace orvex;
using namespace orvex::test;

namespace {

QString PanelText(const MDImain& window, int n) {
    auto* panel = window.findChild<QLabel*>(QString("Panel%1").arg(n));
    return panel ? panel->text() : QString("<no panel>");
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRig> rig;

    QAction* action(const QString& name) const { return rig->window->action(name); }

    // The radio moves to COM8, the port the start-up probe tries first.
    void radioOnCom8() {
        // After this the radio sits only on COM8, and tests that call it expect COM8 in panel 3.
        rig->ports.detach(1);
        rig->ports.attach(8, rig->radio);
    }

  private slots:
    void init() { rig = std::make_unique<WindowRig>(); }
    void cleanup() { rig.reset(); }

    void startUpInEnglish() {
        radioOnCom8();
        rig->startUp();
        MDImain& w = *rig->window;
        QCOMPARE(w.objectName(), QString("MDImain"));
        QCOMPARE(w.windowTitle(),
                 QString("Lindmark Korvane Electronic Co.,Ltd. Orvex series program software. "));

        // Menu bar: order, captions and states.
        QStringList names;
        // Lists the menu-bar actions in order; each submenu appears as its menu's own action.
        for (QAction* a : w.menuBar()->actions())
            names << a->objectName();
        QCOMPARE(names, (QStringList{"fm_chann_edit", "chann_edit", "sys_edit", "sig_edit",
                                     "proc_setup", "Language_Setup", "about", "Menu_Exit"}));
        const QList<std::pair<const char*, QString>> captions = {{"fm_chann_edit", "FM-Radio"},
                                                                 {"chann_edit", "Channel"},
                                                                 {"sys_edit", "Option"},
                                                                 {"sig_edit", "Signal"},
                                                                 {"proc_setup", "Communication"},
                                                                 {"Language_Setup", "Language"},
                                                                 {"about", "About"},
                                                                 {"Menu_Exit", "Exit"},
                                                                 {"Sig_dtmf", "DTMF"},
                                                                 {"Sig_2tone", "2 TONE"},
                                                                 {"Sig_5tone", "5 TONE"},
                                                                 {"Sig_QDS1200", "QDS1200"},
                                                                 {"Sig_QDS2400", "QDS2400"},
                                                                 {"Language_chn", "中文"},
                                                                 {"Language_eng", "English"}};
        for (const auto& [name, caption] : captions)
            QCOMPARE(action(name)->text(), caption);
        // The FM entry exists from start-up but is both hidden and disabled.
        QVERIFY(!action("fm_chann_edit")->isVisible());
        QVERIFY(!action("fm_chann_edit")->isEnabled());
        // The editor menus and every signalling entry except DTMF start disabled; identification
        // later enables the editors but not the 2-tone entry.
        for (const char* name : {"chann_edit", "sys_edit", "sig_edit", "Sig_2tone", "Sig_5tone",
                                 "Sig_QDS1200", "Sig_QDS2400"})
            QVERIFY2(!action(name)->isEnabled(), name);
        for (const char* name : {"Sig_dtmf", "proc_setup", "Language_Setup", "Language_chn",
                                 "Language_eng", "about", "Menu_Exit"})
            QVERIFY2(action(name)->isEnabled(), name);
        QVERIFY(action("Language_eng")->isChecked());
        QVERIFY(!action("Language_chn")->isChecked());
        QStringList signalling;
        for (QAction* a : w.findChild<QMenu*>("sig_edit")->actions())
            signalling << a->objectName();
        QCOMPARE(signalling,
                 (QStringList{"Sig_dtmf", "Sig_2tone", "Sig_5tone", "Sig_QDS1200", "Sig_QDS2400"}));

        // Status bar.
        QCOMPARE(PanelText(w, 1), QString("State"));
        // Panel 2 still shows the connecting text because settle has not been called.
        QCOMPARE(PanelText(w, 2), QString("Connecting with transceiver... "));
        QCOMPARE(PanelText(w, 3), QString("COM8"));
        for (int n : {4, 5, 6, 7, 8, 10})
            QCOMPARE(PanelText(w, n), QString());
        QCOMPARE(PanelText(w, 9), QString("Band"));
        QCOMPARE(PanelText(w, 11), QString("Lindmark Korvane Electronic Co.,Ltd. "));

        // Shared state as start-up leaves it.
        const SharedState& s = rig->state;
        // A Language_Flag of 0 is English; choosing Chinese sets it to -1, as
        // switchToChineseAndBack checks.
        QCOMPARE(int(s.Language_Flag), 0);
        QCOMPARE(int(s.Band_Index), 3);
        QCOMPARE(s.Band_Low, 400.0);
        // Band index 3 gives 400 to 471, the same values found at Band_Limit[3] and Band_Limit[14]
        // below.
        QCOMPARE(s.Band_High, 471.0);
        QCOMPARE(int(s.Chann_Count), 16);
        // QCOMPARE on doubles uses a fuzzy comparison, so this value need not match bit for bit.
        QCOMPARE(s.TwoTone_Scale, 0.000434028);
        QCOMPARE(std::vector<std::uint8_t>(s.Link_Cmd.begin(), s.Link_Cmd.end()), kOpeningCommand);
        QCOMPARE(s.Tone_Table[0], std::string("   OFF      "));
        QCOMPARE(s.Tone_Table[260], std::string(" D754I   "));
        // OptionOffsets maps setting positions to image offsets: position 34 stays at 34, while 35
        // maps to 37, 42 to 46, 43 to 50 and 56 to 63.
        QCOMPARE(s.OptionOffsets[34], 34);
        QCOMPARE(s.OptionOffsets[35], 37);
        QCOMPARE(s.OptionOffsets[42], 46);
        QCOMPARE(s.OptionOffsets[43], 50);
        QCOMPARE(s.OptionOffsets[56], 63);
        QCOMPARE(s.Band_Name[3], std::string("Tern-UHF3"));
        QCOMPARE(int(s.Band_Limit[3]), 400);
        QCOMPARE(int(s.Band_Limit[14]), 471);
        QCOMPARE(int(s.Band_Limit[11]), 175);
        QCOMPARE(
            s.texts.title,
            std::string("Lindmark Korvane Electronic Co.,Ltd. Orvex series program software. "));
        QCOMPARE(s.texts.callOptions[4], std::string("4.Inspection "));
        QVERIFY(rig->prompt.messages.empty());
    }

    void identificationEnablesTheEditorMenusForGood() {
        radioOnCom8();
        rig->startUp();
        rig->settle();
        QCOMPARE(PanelText(*rig->window, 2), QString("Connect well with radio."));
        QCOMPARE(PanelText(*rig->window, 10), QString(" 400-- 470 MHZ"));
        for (const char* name : {"chann_edit", "sys_edit", "sig_edit"})
            QVERIFY(action(name)->isEnabled());
        QVERIFY(!action("Sig_2tone")->isEnabled());
        // The port used for identification is released once identification ends.
        QVERIFY(!rig->ports.isHeldOpen(8));

        // A later identification that fails leaves them enabled.
        rig->radio.faults().silent = true;
        rig->window->RestartLink();
        rig->settle();
        QCOMPARE(PanelText(*rig->window, 2), QString("Communication fault."));
        for (const char* name : {"chann_edit", "sys_edit", "sig_edit"})
            QVERIFY(action(name)->isEnabled());
    }

    void noRadioEndsInFaultWithMenusDisabled() {
        rig->radio.faults().silent = true;
        rig->startUp();
        // With no port answering, the probe falls back to COM1.
        QCOMPARE(PanelText(*rig->window, 3), QString("COM1"));
        rig->settle();
        QCOMPARE(PanelText(*rig->window, 2), QString("Communication fault."));
        for (const char* name : {"chann_edit", "sys_edit", "sig_edit"})
            QVERIFY(!action(name)->isEnabled());
        // A silent radio gives only the panel fault and no prompt.
        QVERIFY(rig->prompt.messages.empty());
    }

    void probeChoosesTheHighestPort() {
        // COM3 is present but empty and the radio is on COM5; the probe must settle on 5.
        rig->ports.detach(1);
        rig->ports.addEmptyPort(3);
        rig->ports.attach(5, rig->radio);
        rig->startUp();
        QCOMPARE(int(rig->state.Comm_Port), 5);
        QCOMPARE(PanelText(*rig->window, 3), QString("COM5"));
        rig->settle();
        QCOMPARE(PanelText(*rig->window, 2), QString("Connect well with radio."));
    }

    // No port at all: no message while probing, one when the identification opens COM1.
    void noPortGivesOneMessage() {
        // With the cable pulled, COM1 fails to open, and identification reports that once.
        rig->ports.pullCable(1);
        rig->startUp();
        QCOMPARE(int(rig->state.Comm_Port), 1);
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Communication Port Open Error ！"));
        // Thirty seconds on the virtual clock bring no second message and no change to panel 2.
        rig->clock.advanceMs(30'000);
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(PanelText(*rig->window, 2), QString("Connecting with transceiver... "));
    }

    void resolutionWarning_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("warned");
        QTest::newRow("800 x 600") << QSize(800, 600) << 0 << true;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 0 << false;
        // A width under 1024 or a height under 768 warns: 1024 x 766 and 1019 x 768 do, 1024 x 768
        // and larger do not.
        QTest::newRow("1024 x 766") << QSize(1024, 766) << 0 << true;
        QTest::newRow("1019 x 768") << QSize(1019, 768) << 0 << true;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 0 << false;
    }
    void resolutionWarning() {
        QFETCH(QSize, screen);
        QFETCH(bool, warned);
        rig->screenSize = screen;
        rig->startUp();
        // The warning and its title are expected in Chinese, even though start-up is in English.
        const bool shown =
            !rig->prompt.messages.empty() &&
            rig->prompt.messages[0].text == "建议将计算机的显示模式设置为 1024 X 768 ";
        QCOMPARE(shown, warned);
        if (warned) QCOMPARE(rig->prompt.messages[0].title, std::string("操作提示"));
    }

    void panelWidthsFollowTheScreen() {
        rig->screenSize = QSize(2000, 1200);
        rig->startUp();
        // Panel widths as percents of the screen width. With 2000 pixels, panel 2 gets 300. Panel
        // 11's 30 percent would be 600, but it is checked only as over 500 and at most 600.
        const std::array<int, 11> percent = {5, 15, 5, 5, 5, 5, 5, 10, 5, 10, 30};
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(rig->window->statusPanels()->panel(n)->width(),
                     2000 * percent[size_t(n - 1)] / 100);
        QVERIFY(rig->window->statusPanels()->panel(11)->width() <= 600);
        QVERIFY(rig->window->statusPanels()->panel(11)->width() > 500);
    }

    void switchToChineseAndBack() {
        radioOnCom8();
        rig->startUp();
        rig->settle();
        MDImain& w = *rig->window;
        const QString panel10 = PanelText(w, 10);
        // Texts set on panels 4, 6, 7 and 8 show which panels the language switch leaves alone.
        rig->window->statusPanels()->setPanelText(4, "four");
        rig->window->statusPanels()->setPanelText(6, "six");
        rig->window->statusPanels()->setPanelText(7, "seven");
        rig->window->statusPanels()->setPanelText(8, "eight");

        action("Language_chn")->trigger();
        QCOMPARE(int(rig->state.Language_Flag), -1);
        QVERIFY(action("Language_chn")->isChecked());
        QVERIFY(!action("Language_eng")->isChecked());
        const QList<std::pair<const char*, QString>> chinese = {
            {"about", "关于"},          {"Menu_Exit", "退出"},    {"Language_Setup", "语言"},
            {"proc_setup", "端口设置"}, {"sig_edit", "信令编辑"}, {"sys_edit", "可选参数"},
            {"chann_edit", "信道编辑"}, {"Sig_dtmf", "DTMF"},     {"Language_chn", "中文"}};
        for (const auto& [name, caption] : chinese)
            QCOMPARE(action(name)->text(), caption);
        QCOMPARE(PanelText(w, 1), QString("状态"));
        // The switch clears panels 3 and 5.
        QCOMPARE(PanelText(w, 3), QString());
        QCOMPARE(PanelText(w, 5), QString());
        QCOMPARE(PanelText(w, 9), QString("频 段"));
        QCOMPARE(PanelText(w, 11), QString("科凡电子（林城）有限公司"));
        QCOMPARE(w.windowTitle(), QString("科凡电子(林城）有限公司Ｏｒｖｅｘ系列对讲机编程软件"));
        // Panels the switch does not touch keep their texts.
        QCOMPARE(PanelText(w, 2), QString("Connect well with radio."));
        QCOMPARE(PanelText(w, 4), QString("four"));
        QCOMPARE(PanelText(w, 6), QString("six"));
        QCOMPARE(PanelText(w, 7), QString("seven"));
        QCOMPARE(PanelText(w, 8), QString("eight"));
        QCOMPARE(PanelText(w, 10), panel10);
        QCOMPARE(rig->state.texts.title, std::string("Orvex系列对讲机编程软件"));
        QCOMPARE(rig->state.texts.replyOptions[3], std::string("3.提醒并回"));

        // Choosing Chinese again only applies the captions again.
        rig->state.texts.title = "unchanged";
        rig->window->statusPanels()->setPanelText(3, "COM8");
        action("Language_chn")->trigger();
        QCOMPARE(rig->state.texts.title, std::string("unchanged"));
        QVERIFY(action("Language_chn")->isChecked());
        QCOMPARE(PanelText(w, 3), QString());

        action("Language_eng")->trigger();
        QCOMPARE(int(rig->state.Language_Flag), 0);
        QVERIFY(action("Language_eng")->isChecked());
        QVERIFY(!action("Language_chn")->isChecked());
        QCOMPARE(action("chann_edit")->text(), QString("Channel"));
        QCOMPARE(action("Menu_Exit")->text(), QString("Exit"));
        QCOMPARE(PanelText(w, 1), QString("State"));
        QCOMPARE(PanelText(w, 9), QString("Band"));
        QCOMPARE(
            w.windowTitle(),
            QString("Lindmark Korvane Electronic Co.,Ltd. Brevin-F series program software. "));
        QCOMPARE(
            rig->state.texts.title,
            std::string("Lindmark Korvane Electronic Co.,Ltd. Orvex series program software. "));
    }

    void messagesFollowTheLanguageAtTheMoment() {
        rig->ports.pullCable(1);
        rig->startUp();
        action("Language_chn")->trigger();
        rig->window->RestartLink();
        // The first message comes from start-up in English, the second comes after the switch, in
        // Chinese.
        QCOMPARE(rig->prompt.messages.size(), size_t(2));
        QCOMPARE(rig->prompt.messages[1].title, std::string("操作提示"));
        QCOMPARE(rig->prompt.messages[1].text,
                 std::string("通讯端口打开错误，请正确设置通讯端口 ！"));
    }

    void anEditorOpensOnce_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("editor");
        QTest::newRow("channels") << "chann_edit"
                                  << "frm_chann";
        QTest::newRow("optional features") << "sys_edit"
                                           << "frm_option";
        QTest::newRow("DTMF") << "Sig_dtmf"
                              << "frm_dtmf";
    }
    void anEditorOpensOnce() {
        QFETCH(QString, entry);
        QFETCH(QString, editor);
        radioOnCom8();
        rig->startUp();
        rig->settle();
        action(entry)->trigger();
        QWidget* first = rig->window->childWindow(editor);
        QVERIFY(first);
        // A second trigger must bring back the same editor instead of adding another frame.
        action(entry)->trigger();
        int editors = 0;
        for (QMdiSubWindow* frame : rig->window->mdiArea()->subWindowList())
            editors += frame->widget()->objectName() == editor;
        QCOMPARE(editors, 1);
        QCOMPARE(rig->window->childWindow(editor), first);
    }

    // The FM entry stays hidden and disabled; enabled, it closes the channel editor and opens
    // the FM presets editor.
    void hiddenFmEntryOpensTheFmEditor() {
        radioOnCom8();
        rig->startUp();
        rig->settle();
        QAction* fm = action("fm_chann_edit");
        QVERIFY(!fm->isVisible() && !fm->isEnabled());
        // Triggering the disabled action does nothing; no FM editor appears.
        fm->trigger();
        QVERIFY(!rig->window->childWindow("frm_FM"));
        action("chann_edit")->trigger();
        QPointer<QWidget> channels = rig->window->childWindow("frm_chann");
        QVERIFY(channels);
        // With the entry enabled by hand, its handler closes the channel editor and opens the FM
        // editor.
        fm->setEnabled(true);
        fm->trigger();
        // Flushes deferred deletes so the closed channel editor's QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(channels.isNull());
        QVERIFY(rig->window->childWindow("frm_FM"));
        QCOMPARE(rig->window->childWindow("frm_FM")->windowTitle(),
                 QString("FM Radio Information"));
    }

    // Exit closes the channel editor and then the optional-features editor, then the rest.
    void exitClosesTheEditorsAndTheWindow() {
        radioOnCom8();
        rig->startUp();
        rig->settle();
        // Options are opened before channels, yet channels closes first, so the close order is not
        // the opening order.
        action("sys_edit")->trigger();
        action("chann_edit")->trigger();
        QPointer<QWidget> channels = rig->window->childWindow("frm_chann");
        QPointer<QWidget> options = rig->window->childWindow("frm_option");
        QVERIFY(channels && options);
        QStringList closed;
        CloseOrder order(closed);
        channels->installEventFilter(&order);
        options->installEventFilter(&order);
        action("Menu_Exit")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(channels.isNull());
        QVERIFY(options.isNull());
        QCOMPARE(closed, (QStringList{"frm_chann", "frm_option"}));
        QVERIFY(!rig->window->isVisible());
    }
};

ORVEX_TEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
