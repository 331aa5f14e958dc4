/*
 * Tests the file dialog's captions for each kind and language, how it checks a confirmed name, and
 * what it writes into the shared file-request state. Each test gets a fresh DialogHarness, opens
 * dialogs through it and drives them with type, confirm and cancel. It then reads back
 * h->prompt.messages, the messages the dialog showed, and h->state.fileRequests, which holds one
 * stored path plus pending load or save requests per editor id. Each data-driven test pairs with a
 * _data function of the same name, and QFETCH reads the columns by the names added there.
 */
#include <memory>

#include "DialogHarness.h"
#include "support/TestMain.h"

using namespace orvex;
using orvex::test::DialogHarness;

Q_DECLARE_METATYPE(orvex::FileDialogKind)
Q_DECLARE_METATYPE(orvex::FileRequest)

namespace {

// Values for the language flag, passed to open and also stored in h->state.Language_Flag.
constexpr int kEnglish = 0;
constexpr int kChinese = -1;

// Swaps a request for the other one, for example Load to Save. Any value other than Load maps to
// Load. acceptedName uses it to check that the dialog raised only the expected kind of request.
FileRequest OtherRequest(FileRequest request) {
    return request == FileRequest::Load ? FileRequest::Save : FileRequest::Load;
}

// Harness messages and paths are std::string, so they are converted before being compared with the
// QString data columns. QCOMPARE then prints both sides as text on failure.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// Captions, name checks, messages and the requests a confirmed name raises.
class FileDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt runs init before every test function and every data row, so messages and requests never
    // carry over between rows.
    void init() { h = std::make_unique<DialogHarness>(); }
    void cleanup() {
        // Dialogs still open are closed while the harness that opened them still exists, and only
        // then is the harness destroyed.
        h->closeAll();
        h.reset();
    }

    // Eight rows, one per dialog kind and language. The order of the streamed values in each row
    // must match the order of the addColumn calls.
    void captions_data() {
        QTest::addColumn<FileDialogKind>("kind");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("driveLabel");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("pattern");

        // Fills the kind and flag columns and returns the row by reference, so the seven remaining
        // values stream onto the same row.
        const auto row = [](const char* name, FileDialogKind kind, int flag) -> QTestData& {
            return QTest::newRow(name) << kind << flag;
        };
        // The drive label and both buttons are the same for open and save, and only the caption
        // and name label change. The pattern is the name box's initial text, and the comparison is
        // exact, so every character of the expected text, trailing blanks included, must match.
        row("open menu, english", FileDialogKind::OpenMenu, kEnglish) << "Form_open_menu"
                                                                      << "Open Optional File"
                                                                      << "Drive:"
                                                                      << "Open File:"
                                                                      << "Confirm"
                                                                      << "Cancel"
                                                                      << "*.menu";
        row("open menu, chinese", FileDialogKind::OpenMenu, kChinese) << "Form_open_menu"
                                                                      << "打开可选参数文件"
                                                                      << "驱动器："
                                                                      << "打开文件名："
                                                                      << "确  定"
                                                                      << "取  消"
                                                                      << "*.menu";
        row("save menu, english", FileDialogKind::SaveMenu, kEnglish) << "Form_save_menu"
                                                                      << "Save Optional File "
                                                                      << "Drive:"
                                                                      << "Save File:"
                                                                      << "Confirm"
                                                                      << "Cancel"
                                                                      << "*.menu";
        row("save menu, chinese", FileDialogKind::SaveMenu, kChinese) << "Form_save_menu"
                                                                      << "保存可选参数文件"
                                                                      << "驱动器："
                                                                      << "保存文件名："
                                                                      << "确  定"
                                                                      << "取  消"
                                                                      << "*.menu";
        row("open chann, english", FileDialogKind::OpenChann, kEnglish) << "Form_open_chann"
                                                                        << "Open Channcle File"
                                                                        << "Drive:"
                                                                        << "Open File:"
                                                                        << "Confirm"
                                                                        << "Cancel"
                                                                        << "*.chann";
        row("open chann, chinese", FileDialogKind::OpenChann, kChinese) << "Form_open_chann"
                                                                        << "打开信道参数文件"
                                                                        << "驱动器："
                                                                        << "打开文件名："
                                                                        << "确  定"
                                                                        << "取  消"
                                                                        << "*.chann";
        row("save chann, english", FileDialogKind::SaveChann, kEnglish) << "Form_save_chann"
                                                                        << "Save Channel File"
                                                                        << "Drive:"
                                                                        << "Save File:"
                                                                        << "Confirm"
                                                                        << "Cancel"
                                                                        << "*.chann";
        row("save chann, chinese", FileDialogKind::SaveChann, kChinese) << "Form_save_chann"
                                                                        << "保存信道参数文件"
                                                                        << "驱动器："
                                                                        << "保存文件名："
                                                                        << "确  定"
                                                                        << "取  消"
                                                                        << "*.chann";
    }
    void captions() {
        QFETCH(FileDialogKind, kind);
        QFETCH(int, flag);
        QFETCH(QString, systemName);
        QFETCH(QString, caption);
        QFETCH(QString, driveLabel);
        QFETCH(QString, nameLabel);
        QFETCH(QString, confirm);
        QFETCH(QString, cancel);
        QFETCH(QString, pattern);

        // QPointer turns null if the dialog is deleted, which the later checks would expose.
        const QPointer<FileDialog> dialog = h->open(kind, flag);
        QCOMPARE(dialog->objectName(), systemName);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(DialogHarness::control<QLabel>(dialog, "Label_drive")->text(), driveLabel);
        QCOMPARE(DialogHarness::control<QLabel>(dialog, "Label_name")->text(), nameLabel);
        QCOMPARE(DialogHarness::control<QPushButton>(dialog, "Command_enter")->text(), confirm);
        QCOMPARE(DialogHarness::control<QPushButton>(dialog, "Command_close")->text(), cancel);
        // The name box starts out holding the suffix pattern of the kind, not an empty name.
        QCOMPARE(DialogHarness::nameBox(dialog)->text(), pattern);
    }

    // Refused names: the dialog's message, and nothing else changes.
    void refusedName_data() {
        // Refusals come in two families. Confirming an unusable name, such as the initial pattern
        // or a name with a drive and directory, gives the kind's invalid-name message. A wrong or
        // missing suffix, such as ".Chann", "x" or a ".menu" name in a channel dialog, gives a
        // suffix message. When saving, a suffix of the other file kind gives a different message
        // about not changing the default suffix. The title depends only on the language.
        QTest::addColumn<FileDialogKind>("kind");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("typed");  // empty: confirm the initial text
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        QTest::newRow("initial text, open chann")
            << FileDialogKind::OpenChann << kEnglish << ""
            << "Operate prompt"
            << "Open the file name of channel parameter is nullity ";
        QTest::newRow("initial text, save chann") << FileDialogKind::SaveChann << kChinese << ""
                                                  << "操作提示"
                                                  << "保存信道参数所需要的文件名无效 ";
        QTest::newRow("initial text, open menu") << FileDialogKind::OpenMenu << kChinese << ""
                                                 << "操作提示"
                                                 << "打开系统参数文件名无效 ";
        QTest::newRow("initial text, save menu")
            << FileDialogKind::SaveMenu << kEnglish << ""
            << "Operate prompt"
            << "Store the file name of system parameter need is nullity.";
        QTest::newRow("drive and directory")
            << FileDialogKind::OpenChann << kEnglish << "d:\\radio.chann"
            << "Operate prompt"
            << "Open the file name of channel parameter is nullity ";
        QTest::newRow("mixed case suffix") << FileDialogKind::OpenChann << kEnglish << "radio.Chann"
                                           << "Operate prompt"
                                           << "Nullity file suffix name of channel parameter.";
        QTest::newRow("one letter") << FileDialogKind::OpenChann << kChinese << "x"
                                    << "操作提示"
                                    << "无效的信道参数文件后缀名！";
        QTest::newRow("menu name when saving channels")
            << FileDialogKind::SaveChann << kEnglish << "radio.menu"
            << "Operate prompt"
            << "Advice don't modify file suffix name of system default ！";
        QTest::newRow("channel name when opening settings")
            << FileDialogKind::OpenMenu << kEnglish << "radio.chann"
            << "Operate prompt"
            << "Nullity file suffix name of system parameter.";
        QTest::newRow("channel name when saving settings")
            << FileDialogKind::SaveMenu << kChinese << "radio.chann"
            << "操作提示"
            << "建议不要修改系统默认的文件后缀名！";
    }
    void refusedName() {
        QFETCH(FileDialogKind, kind);
        QFETCH(int, flag);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, message);

        // Gives the other editor a pending Load and sets the stored path first, so a refusal can
        // be shown to leave both untouched.
        h->state.fileRequests.raise(FileRequest::Load, h->otherEditorId, "earlier.chann");
        const QPointer<FileDialog> dialog = h->open(kind, flag);
        if (!typed.isEmpty()) DialogHarness::type(dialog, typed);
        // Kept so the check after confirming can show that a refusal leaves the typed text in the
        // name box.
        const QString shown = DialogHarness::nameBox(dialog)->text();

        DialogHarness::confirm(dialog);

        // One confirm gives exactly one message.
        QCOMPARE(h->prompt.messages.size(), size_t{1});
        QCOMPARE(Q(h->prompt.messages[0].title), title);
        QCOMPARE(Q(h->prompt.messages[0].text), message);
        QVERIFY(!h->prompt.messages[0].plain);
        // A refused name keeps the dialog open and visible, so the user can correct it.
        QVERIFY(!DialogHarness::isClosed(dialog));
        QVERIFY(dialog->isVisible());
        QCOMPARE(DialogHarness::nameBox(dialog)->text(), shown);
        // filePath takes no editor id, so this one stored path is shared by every editor and both
        // kinds of request. It must still be the other editor's path.
        QCOMPARE(Q(h->state.fileRequests.filePath()), QString("earlier.chann"));
        QVERIFY(!h->state.fileRequests.isPending(FileRequest::Load, h->editorId));
        QVERIFY(!h->state.fileRequests.isPending(FileRequest::Save, h->editorId));
    }

    // Rows where confirming succeeds. Blanks around the name are trimmed, for example "
    // radio.chann   " becomes "radio.chann". Blanks inside the name and an all-upper-case name are
    // kept as typed. A suffix with nothing before it is accepted. An open dialog does not check
    // that the file exists. Open kinds raise Load and save kinds raise Save.
    void acceptedName_data() {
        QTest::addColumn<FileDialogKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<FileRequest>("request");
        QTest::newRow("open chann, blanks around")
            << FileDialogKind::OpenChann << "  radio.chann   "
            << "radio.chann" << FileRequest::Load;
        QTest::newRow("save chann, upper case") << FileDialogKind::SaveChann << "RADIO.CHANN"
                                                << "RADIO.CHANN" << FileRequest::Save;
        QTest::newRow("open menu") << FileDialogKind::OpenMenu << "my set.menu"
                                   << "my set.menu" << FileRequest::Load;
        QTest::newRow("save menu, suffix alone") << FileDialogKind::SaveMenu << ".MENU"
                                                 << ".MENU" << FileRequest::Save;
        QTest::newRow("file that does not exist")
            << FileDialogKind::OpenChann << "nowhere-to-be-found.chann"
            << "nowhere-to-be-found.chann" << FileRequest::Load;
    }
    void acceptedName() {
        QFETCH(FileDialogKind, kind);
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QFETCH(FileRequest, request);

        const QPointer<FileDialog> dialog = h->open(kind);
        DialogHarness::type(dialog, typed);
        DialogHarness::confirm(dialog);

        // An accepted name shows no message and closes the dialog.
        QVERIFY(h->prompt.messages.empty());
        QVERIFY(DialogHarness::isClosed(dialog));
        FileRequests& requests = h->state.fileRequests;
        QCOMPARE(Q(requests.filePath()), path);
        // Exactly one request is pending, of the expected kind and for the editor that opened the
        // dialog. Nothing is pending for the other editor.
        QVERIFY(requests.isPending(request, h->editorId));
        QVERIFY(!requests.isPending(OtherRequest(request), h->editorId));
        QVERIFY(!requests.isPending(FileRequest::Load, h->otherEditorId));
        QVERIFY(!requests.isPending(FileRequest::Save, h->otherEditorId));
    }

    // Captions stay in the language the dialog was built in; each message is in the
    // language of the moment it appears.
    void messageLanguageFollowsTheFlag() {
        // Built in English. The flag is then changed before each confirm, so the captions and the
        // messages can be told apart.
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::OpenChann, kEnglish);

        // First confirm, with the initial pattern text while the flag is Chinese: this gives the
        // invalid-name message in Chinese.
        h->state.Language_Flag = kChinese;
        DialogHarness::confirm(dialog);
        h->state.Language_Flag = kEnglish;
        // Second confirm: "x.Chann" has a mixed-case suffix, so with the flag back to English the
        // English suffix message appears.
        DialogHarness::type(dialog, "x.Chann");
        DialogHarness::confirm(dialog);
        h->state.Language_Flag = kChinese;
        // Third confirm: the same text again with the flag set to Chinese gives the suffix message
        // in Chinese, for three messages in all.
        DialogHarness::confirm(dialog);

        QCOMPARE(h->prompt.messages.size(), size_t{3});
        QCOMPARE(Q(h->prompt.messages[0].title), QString("操作提示"));
        QCOMPARE(Q(h->prompt.messages[0].text), QString("打开信道参数文件名无效 "));
        QCOMPARE(Q(h->prompt.messages[1].title), QString("Operate prompt"));
        QCOMPARE(Q(h->prompt.messages[1].text),
                 QString("Nullity file suffix name of channel parameter."));
        QCOMPARE(Q(h->prompt.messages[2].title), QString("操作提示"));
        QCOMPARE(Q(h->prompt.messages[2].text), QString("无效的信道参数文件后缀名！"));

        // The captions keep the language the dialog was built with.
        QCOMPARE(dialog->windowTitle(), QString("Open Channcle File"));
        QCOMPARE(DialogHarness::control<QLabel>(dialog, "Label_name")->text(),
                 QString("Open File:"));
        QCOMPARE(DialogHarness::control<QPushButton>(dialog, "Command_enter")->text(),
                 QString("Confirm"));
    }

    void cancelChangesNothing() {
        // The other editor has a pending Save and the stored path is "earlier.menu" before the
        // dialog opens.
        h->state.fileRequests.raise(FileRequest::Save, h->otherEditorId, "earlier.menu");
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::SaveMenu);
        // A valid name is typed, so the cancel alone is why no request is raised and no message
        // appears.
        DialogHarness::type(dialog, "valid.menu");

        DialogHarness::cancel(dialog);

        QVERIFY(DialogHarness::isClosed(dialog));
        QVERIFY(h->prompt.messages.empty());
        QCOMPARE(Q(h->state.fileRequests.filePath()), QString("earlier.menu"));
        QVERIFY(!h->state.fileRequests.isPending(FileRequest::Save, h->editorId));
        QVERIFY(!h->state.fileRequests.isPending(FileRequest::Load, h->editorId));
        // Cancelling also keeps the other editor's pending request.
        QVERIFY(h->state.fileRequests.isPending(FileRequest::Save, h->otherEditorId));
    }

    // A second name confirmed before the editor served the first: the path is replaced and
    // the editor finds one request, not two.
    void secondConfirmedNameReplacesThePath() {
        const QPointer<FileDialog> first = h->open(FileDialogKind::OpenChann);
        DialogHarness::type(first, "one.chann");
        // The first confirm raises a Load for this editor and closes the first dialog before the
        // second one opens.
        DialogHarness::confirm(first);
        const QPointer<FileDialog> second = h->open(FileDialogKind::OpenChann);
        DialogHarness::type(second, "two.chann");
        DialogHarness::confirm(second);

        QVERIFY(DialogHarness::isClosed(first));
        QVERIFY(DialogHarness::isClosed(second));
        QCOMPARE(Q(h->state.fileRequests.filePath()), QString("two.chann"));
        // take consumes the pending request and returns true. The second take returning false
        // shows that the two confirms left one request, not two.
        QVERIFY(h->state.fileRequests.take(FileRequest::Load, h->editorId));
        QVERIFY(!h->state.fileRequests.take(FileRequest::Load, h->editorId));
    }

    // The editor whose button showed the dialog gets the request, even when another editor
    // uses the same dialogs.
    void requestGoesToTheEditorThatShowedTheDialog() {
        // openFor ties the dialog to the given editor id. Both dialogs are open at once and share
        // a kind.
        const QPointer<FileDialog> forOther =
            h->openFor(h->otherEditorId, FileDialogKind::SaveChann);
        const QPointer<FileDialog> forMine = h->open(FileDialogKind::SaveChann);

        DialogHarness::type(forOther, "theirs.chann");
        DialogHarness::confirm(forOther);

        // Only the editor that opened the confirmed dialog has a pending Save.
        QVERIFY(h->state.fileRequests.isPending(FileRequest::Save, h->otherEditorId));
        QVERIFY(!h->state.fileRequests.isPending(FileRequest::Save, h->editorId));
        // Confirming one dialog leaves the other dialog of the same kind open.
        QVERIFY(!DialogHarness::isClosed(forMine));
        QVERIFY(DialogHarness::isClosed(forOther));
    }

  private:
    // Created in init and reset in cleanup, so every test and data row works on its own harness.
    std::unique_ptr<DialogHarness> h;
};

// The test class is declared with Q_OBJECT inside this .cpp file, so its moc output is included
// right after this line.
ORVEX_TEST_MAIN(FileDialogTest)
#include "tst_file_dialog.moc"
