/*
 * Checks the behaviour that all six editor windows listed in Editors() share: captions and layout
 * in both languages, size and centred placement, refusals while a transfer runs, closing by Close
 * or by other means, and the timing of file requests. Each EditorKind entry holds what one editor
 * is expected to show and do, and the data functions turn the map's keys into test rows. Each test
 * opens a rig through kind.open, drives it with button presses and the link's simulated clock, and
 * compares what the rig's prompt, wire, ports and controls record. cleanup runs after every row,
 * so later rows see only their own dialogs.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>

#include "core/options/OptionLists.h"
#include "support/QtText.h"
#include "support/TestMain.h"
#include "windows/channels/ChannelWindowRig.h"
#include "windows/dialogs/FileDialog.h"
#include "windows/dtmf/DtmfWindowRig.h"
#include "windows/editor/AnyEditorRig.h"
#include "windows/fivetone/FiveToneWindowRig.h"
#include "windows/fm/FmWindowRig.h"
#include "windows/options/OptionWindowRig.h"
#include "windows/twotone/TwoToneWindowRig.h"

using namespace orvex;
using namespace orvex::test;

// Registering TransferMode as a metatype is what lets busyRefusals_data use it as a QTest column
// type.
Q_DECLARE_METATYPE(orvex::TransferMode)

namespace {

// A text in English and in Chinese.
struct Said {
    const char* english;
    const char* chinese;
    // Any nonzero language picks the Chinese text; the rows use 0 for English and -1 for Chinese.
    [[nodiscard]] std::string in(int language) const { return language ? chinese : english; }
};

// Pairs a button's object name with the caption it must show.
struct Caption {
    const char* control;
    Said text;
};

// The refusal for every button without a text of its own, and for DTMF and both tone editors also
// the refusal of their own button and of Close.
const Said kBusy{"Read-write operating with transceiver .", "正在与对讲机进行读写操作 ！"};
const Said kBusyClose{"Read-write operating，don't close the window. ,",
                      "正在进行读写操作,请勿关窗口 ！,"};
// Differs from kBusyClose only in having no space before the trailing comma; the option editor
// uses it for Close, and every editor shows it when closed by other means during a transfer.
const Said kBusyCloseWithoutSpace{"Read-write operating，don't close the window.,",
                                  "正在进行读写操作,请勿关窗口 ！,"};
const Said kBusyClear{"Read-write operating，don't clear operate .,",
                      "正在进行读写操作,请勿进行清除操作 ！,"};
// The title expected on every refusal and warning box.
const Said kBusyTitle{"Operate prompt", "操作提示"};

// What one editor's frame shows and does.
struct EditorKind {
    // Builds a rig whose window was loaded in the given language.
    std::function<std::unique_ptr<AnyEditorRig>(int language)> open;
    Said title;
    // The button row from left to right.
    std::vector<Caption> buttons;
    // sizeAndPlace divides the 1600 by 1000 main window by these; for frm_chann int(1600 / 1.37)
    // gives 1167 and int(1000 / 1.5) gives 666.
    double widthDivisor;
    double heightDivisor;
    // The editor's own button (Clear or Default) and what it, Close and the other buttons
    // say while a transfer runs.
    const char* ownButton;
    // Compared against refusals by the object name in ownButton.
    Said ownRefusal;
    Said closeRefusal;
    // The dialogs of Open and Save (null: the buttons do nothing) and a file name they take.
    const char* openDialog;
    const char* saveDialog;
    // The file name that the request tests confirm in the save dialog; it is looked up under the
    // test's working folder.
    const char* fileName;
    // Dialogs of these kinds that Close also closes, whichever editor showed them.
    std::vector<FileDialogKind> closesDialogsOf;
    // True only for frm_option, whose confirmed requests are not served until a running transfer
    // has ended.
    bool requestsWaitForTransfers;
    // A change of the window that the editor's own button undoes.
    std::function<void(AnyEditorRig&)> mark;

    // Relies on Write being the second caption in every row, whatever its object name (DTMF spells
    // it Command_write).
    [[nodiscard]] const char* writeButton() const { return buttons[1].control; }
};

template <typename Rig>
std::function<std::unique_ptr<AnyEditorRig>(int)> Opener() {
    // Type-erases each rig type behind AnyEditorRig, so one map can hold every editor.
    return [](int language) { return std::make_unique<RigOf<Rig>>(language); };
}

void MarkCell(AnyEditorRig& rig, const char* grid, int col, const QString& text) {
    // Changes the cell in row 1 of the named grid, which the editor's own button is expected to
    // undo.
    rig.control<FlexGrid>(grid)->setTextMatrix(1, col, text);
}

// Built once on first call. The keys are the windows' object names, and std::map yields them in
// QString order, so test rows follow that order and not the order written here.
const std::map<QString, EditorKind>& Editors() {
    static const std::map<QString, EditorKind> editors{
        {"frm_chann",
         {Opener<ChannelWindowRig>(),
          {"Channel Information", "信道参数编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_Write", {"Write", "写 入"}},
           {"Command_open", {"Open", "打 开"}},
           {"Command_save", {"Save", "保 存"}},
           {"Command_clear", {"Clear", "清 除"}},
           {"Command_close", {"Close", "关 闭"}}},
          1.37,
          1.5,
          "Command_clear",
          kBusyClear,
          kBusyClose,
          "Form_open_chann",
          "Form_save_chann",
          "radio.chann",
          {},
          false,
          [](AnyEditorRig& rig) { MarkCell(rig, "MSF_Chann", 1, "150.00000"); }}},
        {"frm_option",
         {Opener<OptionWindowRig>(),
          {"Optional Features", "可选参数编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_Write", {"Write", "写  入"}},
           {"Command_def", {"Default", "默 认"}},
           {"Command_save", {"Save", "保  存"}},
           {"Command_open", {"Open", "打  开"}},
           {"Command_close", {"Close", "关  闭"}}},
          1.48,
          1.15,
          "Command_def",
          kBusy,
          kBusyCloseWithoutSpace,
          "Form_open_menu",
          "Form_save_menu",
          "radio.menu",
          {},
          true,
          [](AnyEditorRig& rig) {
              // OptionListOf supplies the object name of the combo box for the Tot list.
              rig.control<QComboBox>(OptionListOf(OptionList::Tot).control.data())
                  ->setCurrentIndex(3);
              rig.link().state.Chann_Count = 16;  // Default sets 128
          }}},
        {"frm_dtmf",
         {Opener<DtmfWindowRig>(),
          {"DTMF Encode/Decode ", "DTMF 编解码参数编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_write", {"Write", "写  入"}},
           {"Command_def", {"Default", "默 认"}},
           {"Command_save", {"Save", "保  存"}},
           {"Command_open", {"Open", "打  开"}},
           {"Command_close", {"Close", "关  闭"}}},
          1.3,
          1.25,
          "Command_def",
          kBusy,
          kBusy,
          nullptr,
          nullptr,
          nullptr,
          {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
          false,
          [](AnyEditorRig& rig) { MarkCell(rig, "MSF_Encode", 1, "9"); }}},
        {"frm_FM",
         {Opener<FmWindowRig>(),
          {"FM Radio Information", "FM 收音机频道编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_Write", {"Write", "写  入"}},
           {"Command_clear", {"Clear", "清  除"}},
           {"Command_save", {"Save", "保  存"}},
           {"Command_open", {"Open", "打  开"}},
           {"Command_close", {"Close", "关  闭"}}},
          1.7,
          1.8,
          "Command_clear",
          kBusyClear,
          kBusyClose,
          "Form_open_chann",
          "Form_save_chann",
          "presets.chann",
          {FileDialogKind::OpenChann, FileDialogKind::SaveChann},
          false,
          [](AnyEditorRig& rig) { MarkCell(rig, "MSF_Chann", 2, "MARK"); }}},
        {"frm_2tone",
         {Opener<TwoToneWindowRig>(),
          {"2 TONE", "2 TONE 编解码参数编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_Write", {"Write", "写  入"}},
           {"Command_def", {"Default", "默 认"}},
           {"Command_save", {"Save", "保  存"}},
           {"Command_open", {"Open", "打  开"}},
           {"Command_close", {"Close", "关  闭"}}},
          1.2,
          1.25,
          "Command_def",
          kBusy,
          kBusy,
          nullptr,
          nullptr,
          nullptr,
          {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
          false,
          [](AnyEditorRig& rig) { MarkCell(rig, "MSF_Encode", 1, "999.9"); }}},
        {"frm_5tone",
         {Opener<FiveToneWindowRig>(),
          {"5 Tone Encode/Decode ", "5音信令编解码参数编辑"},
          {{"Command_read", {"Read", "读 取"}},
           {"Command_Write", {"Write", "写  入"}},
           {"Command_def", {"Default", "默 认"}},
           {"Command_save", {"Save", "保  存"}},
           {"Command_open", {"Open", "打  开"}},
           {"Command_close", {"Close", "关  闭"}}},
          1.3,
          1.25,
          "Command_def",
          kBusy,
          kBusy,
          nullptr,
          nullptr,
          nullptr,
          {FileDialogKind::OpenMenu, FileDialogKind::SaveMenu},
          false,
          [](AnyEditorRig& rig) { MarkCell(rig, "MSF_Encode", 1, "99999"); }}},
    };
    return editors;
}

// With withDialogsOnly, only editors with a non-null openDialog (channels, options and FM) get
// rows; the request tests need a save dialog to confirm.
void AddEditorRows(bool withDialogsOnly = false) {
    QTest::addColumn<QString>("editor");
    for (const auto& [name, kind] : Editors())
        if (!withDialogsOnly || kind.openDialog) QTest::newRow(name.toUtf8().data()) << name;
}

// Everything the window shows that a user can change, with the channel count.
QStringList Showing(AnyEditorRig& rig) {
    EditorWindow* window = rig.window();
    // The channel count goes first, so a Default that resets Chann_Count shows up in the list even
    // when no control changes.
    QStringList shown{QString::number(rig.link().state.Chann_Count)};
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        shown << box->objectName() + '=' + box->text();
    for (const QComboBox* list : window->findChildren<QComboBox*>())
        shown << list->objectName() + '=' + QString::number(list->currentIndex()) + '/' +
                     list->currentText();
    // Only checkable buttons count, so push-button captions never make two snapshots differ.
    for (const QAbstractButton* box : window->findChildren<QAbstractButton*>())
        if (box->isCheckable())
            shown << box->objectName() + '=' + QString::number(box->isChecked());
    // Every cell is listed, including row 0, in row-major order.
    for (const FlexGrid* grid : window->findChildren<FlexGrid*>())
        for (int row = 0; row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col)
                shown << grid->textMatrix(row, col);
    return shown;
}

// How often the command that opens a conversation went to the radio.
int Openings(const LinkRig& link) {
    const std::vector<std::uint8_t> sent = link.wire(WireDirection::ToRadio);
    int count = 0;
    // The search restarts one byte after each match, so overlapping occurrences are counted too; a
    // stream that holds the command twice gives 2.
    for (auto at = sent.begin(); (at = std::search(at, sent.end(), kOpeningCommand.begin(),
                                                   kOpeningCommand.end())) != sent.end();
         ++at)
        ++count;
    return count;
}

std::vector<QWidget*> VisibleDialogs() {
    std::vector<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName().startsWith("Form_") && top->isVisible()) shown.push_back(top);
    return shown;
}

void DeleteClosedWindows() {
    // Flushes deleteLater requests, so windows and dialogs that closed and scheduled their
    // deletion are gone before the checks that they no longer exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// What every editor window has from its frame, run over all six editors: the captions and
// the place it takes, the buttons refused while a transfer runs, Close and closing by other
// means, the file dialogs and the file requests served by the editor's poll.
class EditorFrameContractTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        // Deleting leftover dialogs after each row keeps them out of the next row's
        // VisibleDialogs.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName().startsWith("Form_")) delete top;
    }

    // Captions come from the language at load and stay when the language is switched; the
    // status row stands between the editor's controls and the button row.
    void captionsAndLayoutAtLoad_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("language");
        for (const auto& [name, kind] : Editors()) {
            QTest::addRow("%s, English", name.toUtf8().data()) << name << 0;
            QTest::addRow("%s, Chinese", name.toUtf8().data()) << name << -1;
        }
    }
    void captionsAndLayoutAtLoad() {
        QFETCH(QString, editor);
        QFETCH(int, language);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(language);
        EditorWindow* window = rig->window();
        QCOMPARE(window->objectName(), editor);

        // QCOMPARE and QVERIFY inside the lambda return only from the lambda, which is why the
        // caller checks QTest::currentTestFailed after the first call.
        const auto check = [&] {
            QCOMPARE(window->windowTitle(), Q(kind.title.in(language)));
            int left = -1;
            for (const Caption& caption : kind.buttons) {
                auto* button = rig->control<QPushButton>(caption.control);
                QVERIFY2(button, caption.control);
                QCOMPARE(button->text(), Q(caption.text.in(language)));
                // Strictly growing x proves the row's order; left starts at -1, so a button at x 0
                // still passes.
                QVERIFY2(button->x() > left, caption.control);  // left to right
                left = button->x();
                QCOMPARE(button->y(), rig->control<QPushButton>("Command_read")->y());
            }
        };
        check();
        if (QTest::currentTestFailed()) return;
        auto* label = rig->control<QLabel>("Label_tr_count");
        QVERIFY(label->isVisible());
        // The label must end above the top of the button row.
        QVERIFY(label->geometry().bottom() < rig->control<QPushButton>("Command_read")->y());
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only visible direct children are checked; the label, progress bar and buttons are
            // exempt, and everything else must start above the label.
            if (child == label || child->objectName() == "ProgressBar1" ||
                qobject_cast<QPushButton*>(child) || !child->isVisible())
                continue;
            QVERIFY2(child->y() < label->y(), qPrintable(child->objectName()));
        }

        // Flips the flag (0 to -1, -1 to 0); check() still expects the load-time language, proving
        // captions are not re-read.
        rig->link().state.Language_Flag = static_cast<std::int16_t>(language ? 0 : -1);
        check();
    }

    // The main window's size divided by the editor's divisors, centred in the client area.
    void sizeAndPlace_data() { AddEditorRows(); }
    void sizeAndPlace() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(0);
        const QSize size(int(1600 / kind.widthDivisor), int(1000 / kind.heightDivisor));
        QCOMPARE(rig->mainWindow().size(), QSize(1600, 1000));
        QCOMPARE(rig->window()->size(), size);

        QMdiArea area;
        // The area is smaller than the 1600 by 1000 main window, yet the editor keeps the size
        // derived from the main window and is centred in the viewport; with frm_chann the x is
        // (viewport width - 1167) / 2.
        area.resize(1500, 960);
        area.show();
        EditorWindow* inArea = rig->openIn(area);
        const QSize client = area.viewport()->size();
        QCOMPARE(inArea->parentWidget()->geometry(),
                 QRect((client.width() - size.width()) / 2, (client.height() - size.height()) / 2,
                       size.width(), size.height()));
    }

    // While a transfer runs every button refuses with the editor's words and changes
    // nothing; the transfer ends as it would have, and Close then closes without a word.
    void busyRefusals_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("language");
        QTest::addColumn<TransferMode>("mode");
        for (const auto& [name, kind] : Editors()) {
            const QByteArray n = name.toUtf8();
            QTest::addRow("%s, Read, English", n.data()) << name << 0 << TransferMode::Read;
            QTest::addRow("%s, Write, English", n.data()) << name << 0 << TransferMode::Write;
            QTest::addRow("%s, Read, Chinese", n.data()) << name << -1 << TransferMode::Read;
        }
    }
    void busyRefusals() {
        QFETCH(QString, editor);
        QFETCH(int, language);
        QFETCH(TransferMode, mode);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(language);
        LinkRig& link = rig->link();
        // Marking before the snapshot means a refused Clear or Default that ran anyway would show
        // up as a change in Showing.
        kind.mark(*rig);
        rig->press(mode == TransferMode::Read ? "Command_read" : kind.writeButton());
        // 300 ms lets the transfer get under way, so the presses below meet a busy engine.
        link.clock.advanceMs(300);
        QVERIFY(rig->window()->engine().isBusy());
        QVERIFY(link.prompt.messages.empty());
        const QStringList before = Showing(*rig);

        std::vector<std::string> expected;
        for (const Caption& caption : kind.buttons) {
            rig->press(caption.control);
            const std::string_view name = caption.control;
            // Close gets the close refusal, the editor's own button its own refusal, and every
            // other button, Read and Write included, the plain busy text.
            expected.push_back(name == "Command_close"  ? kind.closeRefusal.in(language)
                               : name == kind.ownButton ? kind.ownRefusal.in(language)
                                                        : kBusy.in(language));
        }
        // Flushing deletions makes a Close that wrongly closed the window visible as a null window
        // below.
        DeleteClosedWindows();
        QCOMPARE(link.prompt.texts(), expected);
        for (const auto& message : link.prompt.messages)
            QCOMPARE(message.title, kBusyTitle.in(language));
        QVERIFY(rig->window());
        QVERIFY(rig->window()->isVisible());
        QCOMPARE(Showing(*rig), before);
        // The refused presses must not change the transfer's direction: a Write stays a write
        // after Read was pressed.
        QCOMPARE(rig->window()->engine().readBusy(), mode == TransferMode::Read);
        QVERIFY(VisibleDialogs().empty());
        // The progress the transfer shows stays.
        QVERIFY(rig->bar()->isVisible());
        QVERIFY(!rig->label().isEmpty());

        rig->runTransfer();
        // Exactly one message is added when the transfer ends; Openings of 1 shows the refused
        // Read and Write never opened a second conversation.
        QCOMPARE(link.prompt.messages.size(), expected.size() + 1);  // the transfer's end
        QCOMPARE(Openings(link), 1);

        // Clearing first makes the check below prove that an idle Close says nothing.
        link.prompt.messages.clear();
        rig->press("Command_close");
        DeleteClosedWindows();
        QVERIFY(!rig->window());
        QVERIFY(link.prompt.messages.empty());
    }

    // When no transfer runs the editor's own button does its work, silently, and the status
    // row that the last transfer left is reset.
    void ownButtonWhenIdle_data() { AddEditorRows(); }
    void ownButtonWhenIdle() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(0);
        // A finished read leaves the bar shown and the label set, so the reset by the own button
        // can be observed.
        rig->press("Command_read");
        rig->runTransfer();
        QVERIFY(rig->bar()->isVisible());
        QVERIFY(!rig->label().isEmpty());
        rig->link().prompt.messages.clear();
        kind.mark(*rig);
        const QStringList marked = Showing(*rig);
        rig->press(kind.ownButton);
        // Any difference counts, since each mark changes a value that Clear or Default resets.
        QVERIFY(Showing(*rig) != marked);
        QVERIFY(rig->link().prompt.messages.empty());
        QVERIFY(!rig->bar()->isVisible());
        QCOMPARE(rig->label(), QString());
    }

    // Close closes the window, the dialogs it showed (a second press of Open or Save shows
    // the same dialog again) and the dialogs of the kinds it closes whoever showed them.
    void closeWhenIdle_data() { AddEditorRows(); }
    void closeWhenIdle() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(0);
        // Pressing twice must still leave exactly two visible dialogs: a second press reshows the
        // dialog rather than making another.
        for (int press = 0; press < 2; ++press) {
            rig->press("Command_open");
            rig->press("Command_save");
        }
        const std::vector<QWidget*> own = VisibleDialogs();
        if (kind.openDialog) {
            QCOMPARE(own.size(), size_t(2));
            QVERIFY(VisibleDialog(kind.openDialog));
            QVERIFY(VisibleDialog(kind.saveDialog));
        } else {
            QVERIFY(own.empty());
        }
        // QPointer turns null if Close deletes a dialog, so either hiding or deleting passes.
        std::vector<QPointer<QWidget>> ownDialogs(own.begin(), own.end());
        std::vector<std::pair<FileDialogKind, QPointer<FileDialog>>> others;
        for (FileDialogKind dialogKind : kFileDialogKinds) {
            // Dialogs of every kind are raised for editor id 99, not this editor, to test which
            // kinds Close closes regardless of who showed them.
            auto* dialog = new FileDialog(dialogKind, rig->link().state, rig->link().prompt, 99);
            dialog->show();
            others.emplace_back(dialogKind, dialog);
        }

        rig->press("Command_close");
        DeleteClosedWindows();
        QVERIFY(!rig->window());
        QVERIFY(rig->link().prompt.messages.empty());
        for (const QPointer<QWidget>& dialog : ownDialogs)
            QVERIFY(!dialog || !dialog->isVisible());
        for (const auto& [dialogKind, dialog] : others) {
            const bool closes = std::find(kind.closesDialogsOf.begin(), kind.closesDialogsOf.end(),
                                          dialogKind) != kind.closesDialogsOf.end();
            // Kinds in closesDialogsOf must be gone or hidden; every other kind must still be
            // visible.
            QCOMPARE(!dialog || !dialog->isVisible(), closes);
        }
    }

    // Closed by its close box or by the main window: during a transfer a warning, then it
    // closes all the same, the port with it, and nothing of it runs on.
    void closingByOtherMeans_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("busy");
        for (const auto& [name, kind] : Editors()) {
            const QByteArray n = name.toUtf8();
            QTest::addRow("%s, idle", n.data()) << name << 0 << false;
            QTest::addRow("%s, reading, English", n.data()) << name << 0 << true;
            QTest::addRow("%s, reading, Chinese", n.data()) << name << -1 << true;
        }
    }
    void closingByOtherMeans() {
        QFETCH(QString, editor);
        QFETCH(int, language);
        QFETCH(bool, busy);
        const EditorKind& kind = Editors().at(editor);
        const auto rig = kind.open(language);
        LinkRig& link = rig->link();
        if (busy) {
            rig->press("Command_read");
            link.clock.advanceMs(300);
            // During a read, port 1 is held open; the checks after closing show it is released.
            QVERIFY(link.ports.isHeldOpen(1));
        }
        // QWidget::close goes the close-box path rather than through the Close button.
        rig->window()->close();
        DeleteClosedWindows();
        QVERIFY(!rig->window());
        QVERIFY(!link.ports.isHeldOpen(1));
        const std::vector<std::string> expected =
            busy ? std::vector<std::string>{kBusyCloseWithoutSpace.in(language)}
                 : std::vector<std::string>{};
        QCOMPARE(link.prompt.texts(), expected);
        if (busy) QCOMPARE(link.prompt.messages[0].title, kBusyTitle.in(language));
        // Advancing 10 s after closing shows that no timer of the closed editor sends bytes or
        // raises prompts.
        const auto sent = link.wire(WireDirection::ToRadio).size();
        link.clock.advanceMs(10'000);
        QCOMPARE(link.prompt.texts(), expected);
        QCOMPARE(link.wire(WireDirection::ToRadio).size(), sent);
    }

    // A confirmed file request waits for the editor's next poll, at most 500 ms after the
    // window loaded and every 500 ms from then on.
    void requestServedAtTheNextPoll_data() { AddEditorRows(true); }
    void requestServedAtTheNextPoll() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        WorkingFolder folder;
        const auto rig = kind.open(0);
        // The first poll is 500 ms after load: 200 ms here plus 299 below reaches 499 ms with no
        // file, and one more millisecond reaches the poll that writes it.
        rig->link().clock.advanceMs(200);
        ConfirmInDialog(rig->control<QPushButton>("Command_save"), kind.saveDialog, kind.fileName);
        rig->link().clock.advanceMs(299);
        QVERIFY(!QFile::exists(folder.path(kind.fileName)));
        rig->link().clock.advanceMs(1);
        QVERIFY(QFile::exists(folder.path(kind.fileName)));
    }

    // A request confirmed just before a transfer starts is served at the next poll or, in an
    // editor whose files wait for transfers, once the transfer has ended.
    void requestDuringATransfer_data() { AddEditorRows(true); }
    void requestDuringATransfer() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        WorkingFolder folder;
        const auto rig = kind.open(0);
        // Read starts at 400 ms; advancing 150 ms reaches 550 ms and crosses the 500 ms poll while
        // the read is busy.
        rig->link().clock.advanceMs(400);  // the next poll comes 100 ms into the read
        ConfirmInDialog(rig->control<QPushButton>("Command_save"), kind.saveDialog, kind.fileName);
        rig->press("Command_read");
        rig->link().clock.advanceMs(150);
        QVERIFY(rig->window()->engine().isBusy());
        // Only editors whose requests wait for transfers still have no file at this point.
        QCOMPARE(QFile::exists(folder.path(kind.fileName)), !kind.requestsWaitForTransfers);
        rig->runTransfer();
        // After the transfer, one more 500 ms period guarantees a poll that serves the waiting
        // request.
        rig->link().clock.advanceMs(500);
        QVERIFY(QFile::exists(folder.path(kind.fileName)));
    }

    void requestsBelongToTheirEditor_data() { AddEditorRows(true); }
    void requestsBelongToTheirEditor() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        WorkingFolder folder;
        const auto rig = kind.open(0);
        FileRequests& requests = rig->link().state.fileRequests;
        // A second registered id stands for another editor, so this editor's polls must leave its
        // request alone.
        const int other = requests.registerEditor();
        requests.raise(FileRequest::Save, other, folder.path(kind.fileName).toStdString());
        // 1000 ms spans at least two polls of this editor, and the request must still be pending
        // and unserved.
        rig->link().clock.advanceMs(1000);
        QVERIFY(!QFile::exists(folder.path(kind.fileName)));
        QVERIFY(requests.isPending(FileRequest::Save, other));
    }

    void requestOfAClosedEditorIsDropped_data() { AddEditorRows(true); }
    void requestOfAClosedEditorIsDropped() {
        QFETCH(QString, editor);
        const EditorKind& kind = Editors().at(editor);
        WorkingFolder folder;
        const auto rig = kind.open(0);
        ConfirmInDialog(rig->control<QPushButton>("Command_save"), kind.saveDialog, kind.fileName);
        // The id is read before closing, since the window is gone after the deletion flush.
        const int id = rig->window()->editorId();
        rig->window()->close();
        DeleteClosedWindows();
        // Closing drops the pending request at once, and no later poll writes the file.
        QVERIFY(!rig->link().state.fileRequests.isPending(FileRequest::Save, id));
        rig->link().clock.advanceMs(1000);
        QVERIFY(!QFile::exists(folder.path(kind.fileName)));
    }
};

ORVEX_TEST_MAIN(EditorFrameContractTest)
#include "tst_editor_frame_contract.moc"
