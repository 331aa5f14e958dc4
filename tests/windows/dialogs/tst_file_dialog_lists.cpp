/*
 * Tests the file dialog's drive box, directory list and file list against a real directory tree.
 * init builds the tree in a temporary directory and makes it the process working directory, then
 * cleanup restores the old working directory and deletes the tree. The tests move between
 * directories with double clicks, pick files with clicks, keys and double clicks, and read back
 * the current directory, the list texts, the name box and the file requests. Several tests also
 * check that browsing leaves the process working directory unchanged. DriveDirectory, which picks
 * the directory shown for a drive, is tested directly as a plain function.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "DialogHarness.h"
#include "support/TestMain.h"
#include "windows/dialogs/DriveDirectory.h"

using namespace orvex;
using orvex::test::DialogHarness;

Q_DECLARE_METATYPE(orvex::FileDialogKind)

namespace {

// Creates or truncates the file and writes two bytes. It returns true only if the open and the
// whole write both succeed. The QFile closes the file when it is destroyed.
bool MakeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("0\n") == 2;
}

}  // namespace

// The drive, directory and file lists. Each test runs in a scratch working directory:
//   home.chann HOME2.CHANN home.menu Home3.Menu notes.txt chann home.chann.bak
//   folder.chann/            (a directory, never a file list entry)
//   other/ far.chann far.menu readme.txt
class FileDialogListsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
        const QDir root(scratch->path());
        // The names test the suffix filter. There is a lower-case and an upper-case match, a name
        // in mixed case, another suffix, a bare "chann" with no dot, and a name with the suffix in
        // the middle.
        for (const char* name : {"home.chann", "HOME2.CHANN", "home.menu", "Home3.Menu",
                                 "notes.txt", "chann", "home.chann.bak"}) {
            QVERIFY(MakeFile(root.filePath(QString::fromLatin1(name))));
        }
        // A directory whose name ends in the suffix must appear only among the directories.
        QVERIFY(root.mkdir("folder.chann"));
        QVERIFY(root.mkdir("other"));
        for (const char* name : {"far.chann", "far.menu", "readme.txt"}) {
            QVERIFY(MakeFile(root.filePath(QStringLiteral("other/") + QString::fromLatin1(name))));
        }
        // Saved so cleanup can restore it.
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(scratch->path()));
        // Read back from QDir::currentPath so the expected paths have the same form the process
        // reports, which can differ from scratch->path().
        working = QDir::currentPath();
        other = QDir(working).filePath("other");
        h = std::make_unique<DialogHarness>();
    }
    void cleanup() {
        h->closeAll();
        h.reset();
        // The working directory is restored before the temporary directory is removed, so the
        // directory being deleted is not the current one.
        QDir::setCurrent(previousDirectory);
        scratch.reset();
    }

    // Only exact-suffix files appear, and "chann", "home.chann.bak", notes.txt and folder.chann do
    // not. The order matches a case-insensitive name sort, in which "home." comes before "home2"
    // because '.' precedes '2'. QCOMPARE on a QStringList also checks that order.
    void fileListShowsOnlyTheSuffix_data() {
        QTest::addColumn<FileDialogKind>("kind");
        QTest::addColumn<QStringList>("files");
        const QStringList chann{"home.chann", "HOME2.CHANN"};
        const QStringList menu{"home.menu", "Home3.Menu"};
        QTest::newRow("open chann") << FileDialogKind::OpenChann << chann;
        QTest::newRow("save chann") << FileDialogKind::SaveChann << chann;
        QTest::newRow("open menu") << FileDialogKind::OpenMenu << menu;
        QTest::newRow("save menu") << FileDialogKind::SaveMenu << menu;
    }
    void fileListShowsOnlyTheSuffix() {
        QFETCH(FileDialogKind, kind);
        QFETCH(QStringList, files);
        const QPointer<FileDialog> dialog = h->open(kind);
        QCOMPARE(DialogHarness::itemTexts(DialogHarness::fileList(dialog)), files);
    }

    // The dialog opens on the process working directory. The directory list holds every ancestor
    // of it up to the root, plus its subdirectories.
    void startsInTheWorkingDirectory() {
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::OpenChann);

        QCOMPARE(DialogHarness::currentDirectory(dialog), working);
        // Climbs one level at a time and stops at the root, or when cdUp fails.
        for (QDir up(working); !up.isRoot() && up.cdUp();) {
            QVERIFY2(DialogHarness::directoryEntry(dialog, up.absolutePath()),
                     qPrintable(up.absolutePath()));
        }
        QVERIFY(DialogHarness::directoryEntry(dialog, other));
        QVERIFY(DialogHarness::directoryEntry(dialog, QDir(working).filePath("folder.chann")));

        // Each drive item carries the absolute path of a QDir::drives() entry as its data, in the
        // same order. The selected drive is the one holding the working directory.
        const QComboBox* drives = DialogHarness::driveList(dialog);
        QStringList expected;
        for (const QFileInfo& drive : QDir::drives())
            expected << drive.absoluteFilePath();
        QStringList listed;
        for (int i = 0; i < drives->count(); ++i)
            listed << drives->itemData(i).toString();
        QCOMPARE(listed, expected);
        QVERIFY(drives->currentIndex() >= 0);
        QVERIFY(IsOnDrive(drives->currentData().toString(), working));
    }

    void pickingAFileInAnotherDirectoryStoresItsBareName() {
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::OpenChann);
        QListWidget* directories = DialogHarness::directoryList(dialog);
        QListWidget* files = DialogHarness::fileList(dialog);

        // A double click on a directory makes it current and refills the file list for that
        // directory.
        DialogHarness::doubleClick(directories, DialogHarness::directoryEntry(dialog, other));
        QCOMPARE(DialogHarness::currentDirectory(dialog), other);
        QCOMPARE(DialogHarness::itemTexts(files), QStringList{"far.chann"});

        DialogHarness::click(files, files->item(0));
        QCOMPARE(DialogHarness::nameBox(dialog)->text(), QString("far.chann"));
        // Typed text is overwritten by the next click on a file, so the name box always ends with
        // the picked file's name.
        DialogHarness::type(dialog, "changed my mind");
        DialogHarness::click(files, files->item(0));
        QCOMPARE(DialogHarness::nameBox(dialog)->text(), QString("far.chann"));

        DialogHarness::confirm(dialog);
        QVERIFY(DialogHarness::isClosed(dialog));
        // The bare file name is stored, not its path in the other directory, and the process
        // working directory is still the starting one.
        QCOMPARE(QString::fromStdString(h->state.fileRequests.filePath()), QString("far.chann"));
        QVERIFY(h->state.fileRequests.isPending(FileRequest::Load, h->editorId));
        QCOMPARE(QDir::currentPath(), working);
    }

    void pickingAFileByKeyboard() {
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::SaveMenu);
        QListWidget* files = DialogHarness::fileList(dialog);
        files->setFocus();
        // Down and then End leave the last entry as the only selection, and the name box follows
        // it. Home3.Menu is last in the menu list order shown above.
        QTest::keyClick(files, Qt::Key_Down);
        QTest::keyClick(files, Qt::Key_End);

        QCOMPARE(files->selectedItems().size(), 1);
        QCOMPARE(DialogHarness::nameBox(dialog)->text(), QString("Home3.Menu"));
    }

    // A double click on a file confirms it as Confirm does: the bare name of the file, checked
    // the same way, refused with the same messages.
    void doubleClickConfirmsTheFile_data() {
        // Double-clicking a file in the list must give the same result as confirming its name.
        // Home3.Menu is listed but refused by the suffix check. a#b.chann is listed but refused
        // with the save-channel invalid-name message.
        QTest::addColumn<FileDialogKind>("kind");
        QTest::addColumn<QString>("directory");  // under the working directory; empty for itself
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");  // empty when the name is accepted
        QTest::newRow("open chann") << FileDialogKind::OpenChann << ""
                                    << "home.chann"
                                    << "";
        QTest::newRow("save chann, upper case") << FileDialogKind::SaveChann << ""
                                                << "HOME2.CHANN"
                                                << "";
        QTest::newRow("open chann, another directory") << FileDialogKind::OpenChann << "other"
                                                       << "far.chann"
                                                       << "";
        QTest::newRow("save menu, another directory") << FileDialogKind::SaveMenu << "other"
                                                      << "far.menu"
                                                      << "";
        QTest::newRow("mixed-case suffix") << FileDialogKind::OpenMenu << ""
                                           << "Home3.Menu"
                                           << "Nullity file suffix name of system parameter.";
        QTest::newRow("forbidden character")
            << FileDialogKind::SaveChann << ""
            << "a#b.chann"
            << "Store the file name of channel parameter need is nullity. ";
    }
    void doubleClickConfirmsTheFile() {
        QFETCH(FileDialogKind, kind);
        QFETCH(QString, directory);
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Created after init and before the dialog opens, so it is in the file list for every row.
        // Its name is unique, so it does not affect the other rows' findItems calls.
        QVERIFY(MakeFile(QDir(working).filePath("a#b.chann")));
        // Open kinds raise Load and save kinds raise Save. The other request must stay unset.
        const bool opening = kind == FileDialogKind::OpenChann || kind == FileDialogKind::OpenMenu;
        const FileRequest request = opening ? FileRequest::Load : FileRequest::Save;
        const FileRequest otherRequest = opening ? FileRequest::Save : FileRequest::Load;

        const QPointer<FileDialog> dialog = h->open(kind);
        if (!directory.isEmpty()) {
            DialogHarness::doubleClick(
                DialogHarness::directoryList(dialog),
                DialogHarness::directoryEntry(dialog, QDir(working).filePath(directory)));
        }
        QListWidget* files = DialogHarness::fileList(dialog);
        // An exact match must find exactly one item before the double click.
        const QList<QListWidgetItem*> found = files->findItems(file, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        DialogHarness::doubleClick(files, found.front());

        const FileRequests& requests = h->state.fileRequests;
        if (message.isEmpty()) {
            QVERIFY(h->prompt.messages.empty());
            QVERIFY(DialogHarness::isClosed(dialog));
            QCOMPARE(QString::fromStdString(requests.filePath()), file);
            QVERIFY(requests.isPending(request, h->editorId));
            QVERIFY(!requests.isPending(otherRequest, h->editorId));
        } else {
            QCOMPARE(h->prompt.messages.size(), size_t{1});
            QCOMPARE(QString::fromStdString(h->prompt.messages[0].text), message);
            QVERIFY(!DialogHarness::isClosed(dialog));
            QVERIFY(dialog->isVisible());
            // After a refusal the name box holds the double-clicked file name.
            QCOMPARE(DialogHarness::nameBox(dialog)->text(), file);
            QVERIFY(!requests.isPending(request, h->editorId));
            QVERIFY(!requests.isPending(otherRequest, h->editorId));
        }
        // Neither changing directories nor confirming moves the process working directory.
        QCOMPARE(QDir::currentPath(), working);
    }

    void directoryListGoesUpAndDown() {
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::OpenMenu);
        QListWidget* directories = DialogHarness::directoryList(dialog);

        DialogHarness::doubleClick(directories, DialogHarness::directoryEntry(dialog, other));
        QCOMPARE(DialogHarness::itemTexts(DialogHarness::fileList(dialog)),
                 QStringList{"far.menu"});
        // Going down a level keeps the parent directory in the list, so the user can go back up.
        QVERIFY2(DialogHarness::directoryEntry(dialog, working), "the parent stays listed");

        DialogHarness::doubleClick(directories, DialogHarness::directoryEntry(dialog, working));
        QCOMPARE(DialogHarness::currentDirectory(dialog), working);
        QCOMPARE(DialogHarness::itemTexts(DialogHarness::fileList(dialog)),
                 (QStringList{"home.menu", "Home3.Menu"}));

        const QString root = QDir(working).rootPath();
        // At the root, the root itself is the first entry, and a directory two levels down is no
        // longer listed.
        DialogHarness::doubleClick(directories, DialogHarness::directoryEntry(dialog, root));
        QCOMPARE(DialogHarness::currentDirectory(dialog), root);
        QCOMPARE(directories->item(0)->data(Qt::UserRole).toString(), root);
        QVERIFY(DialogHarness::directoryEntry(dialog, other) == nullptr);
    }

    void choosingTheDriveShowsItsDirectory() {
        const QPointer<FileDialog> dialog = h->open(FileDialogKind::SaveChann);
        QComboBox* drives = DialogHarness::driveList(dialog);
        const int workingDrive = drives->currentIndex();
        DialogHarness::doubleClick(DialogHarness::directoryList(dialog),
                                   DialogHarness::directoryEntry(dialog, other));
        QCOMPARE(DialogHarness::currentDirectory(dialog), other);

        // QComboBox emits no index change when the same index is set again. Clearing the selection
        // first makes reselecting the working drive act like a fresh choice.
        drives->setCurrentIndex(-1);
        drives->setCurrentIndex(workingDrive);

        // Choosing the drive that holds the working directory shows the working directory, not the
        // drive's root.
        QCOMPARE(DialogHarness::currentDirectory(dialog), working);
        QCOMPARE(DialogHarness::itemTexts(DialogHarness::fileList(dialog)),
                 (QStringList{"home.chann", "HOME2.CHANN"}));
    }

    // DriveDirectory returns the working directory when it lies on the drive, ignoring
    // drive-letter case, and the drive itself otherwise. For example, drive "D:/" with "C:/work"
    // gives "D:/". A share path lies on no drive letter, while "/" holds every Unix path.
    void driveDirectory_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("workingDirectory");
        QTest::addColumn<QString>("shown");
        QTest::newRow("working directory on the drive") << "C:/"
                                                        << "C:/work/radio"
                                                        << "C:/work/radio";
        QTest::newRow("drive letter case") << "c:/"
                                           << "C:/work"
                                           << "C:/work";
        QTest::newRow("another drive") << "D:/"
                                       << "C:/work"
                                       << "D:/";
        QTest::newRow("working directory is the root") << "C:/"
                                                       << "C:/"
                                                       << "C:/";
        QTest::newRow("unix root") << "/"
                                   << "/home/user/radio"
                                   << "/home/user/radio";
        QTest::newRow("network share") << "C:/"
                                       << "//server/share/radio"
                                       << "C:/";
    }
    void driveDirectory() {
        QFETCH(QString, drive);
        QFETCH(QString, workingDirectory);
        QFETCH(QString, shown);
        // A plain function, so no dialog and no real drive are needed.
        QCOMPARE(DriveDirectory(drive, workingDirectory), shown);
    }

  private:
    // Owns the scratch tree, which is deleted when the pointer is reset in cleanup.
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<DialogHarness> h;
    QString previousDirectory;
    // The scratch directory as QDir::currentPath reported it right after switching to it.
    QString working;
    // The absolute path of the "other" subdirectory, used to find its directory-list entry.
    QString other;
};

ORVEX_TEST_MAIN(FileDialogListsTest)
#include "tst_file_dialog_lists.moc"
