/*
 * Exercises the file helpers in temporary folders: WriteFileSafely replaces a file's whole
 * contents, CanWriteFileSafely predicts a write without changing anything, and ReadWholeFile loads
 * a file of up to kMaxReadFileBytes. After writes the tests compare the folder listing, hidden
 * entries included, so no side file may be left behind. Failing writes and reads must keep the old
 * file and the caller's buffer as they were and report an error naming the path, in the wording
 * the language flag selects. A root-only case mounts a 16 KiB tmpfs so the disk fills up during a
 * write.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files/SafeFileWriter.h"
#include "support/TestMain.h"

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace orvex;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A marker rather than empty bytes, so a file that cannot be opened never matches an expected
    // empty file.
    if (!file.open(QIODevice::ReadOnly)) return "<cannot open>";
    return file.readAll();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure QVERIFY and QCOMPARE return from Put only; the test is marked failed but the
    // calling slot keeps running.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& dir) {
    // Hidden so dot-named leftovers are counted; sorted by name so the lists compare in a stable
    // order.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class SafeFileWriterTest : public QObject {
    Q_OBJECT

  private slots:
    void writesANewFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.chann");
        QString error;
        // A non-null error pointer must stay empty on success.
        QVERIFY(WriteFileSafely(path, " 16 \r\n", &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(Contents(path), QByteArray(" 16 \r\n"));
        QCOMPARE(Entries(dir.path()), QStringList{"new.chann"});
    }

    void replacesAnOldFileCompletely() {
        QTemporaryDir dir;
        const QString path = dir.filePath("set.chann");
        // A 1000-byte old file is replaced by 5 bytes, so no tail of the old contents may remain.
        Put(path, QByteArray(1000, 'o'));
        // A null error pointer is accepted where the caller wants no message.
        QVERIFY(WriteFileSafely(path, "short", nullptr));
        QCOMPARE(Contents(path), QByteArray("short"));
        QCOMPARE(Entries(dir.path()), QStringList{"set.chann"});
    }

    void writesAnEmptyFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.chann");
        Put(path, "old");
        QVERIFY(WriteFileSafely(path, QByteArray(), nullptr));
        QCOMPARE(Contents(path), QByteArray());
    }

    void failedWritesKeepWhatWasThere_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder that does not exist") << "missing/set.chann";
        // A folder in the way, holding a file, must be neither replaced nor emptied.
        QTest::newRow("path is a folder") << "folder";
    }
    void failedWritesKeepWhatWasThere() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        Put(dir.filePath("folder/inside"), "kept");
        Put(dir.filePath("other.chann"), "untouched");
        const QStringList before = Entries(dir.path());

        // Flag 0 expects messages starting with Cannot, and -1 the other prefix checked below.
        for (const int languageFlag : {0, -1}) {
            QString error;
            QVERIFY(!WriteFileSafely(dir.filePath(target), "new", &error, languageFlag));
            // The message carries the path as given, which ends in the relative target.
            QVERIFY2(error.contains(target), qPrintable(error));
            QVERIFY2(error.startsWith(languageFlag == 0 ? "Cannot" : "无法"), qPrintable(error));
            // The check beforehand refuses with the same words.
            QString foreseen;
            QVERIFY(!CanWriteFileSafely(dir.filePath(target), &foreseen, languageFlag));
            QCOMPARE(foreseen, error);
        }
        // Checked after both attempts and both checks, so none of them left a trace.
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(Contents(dir.filePath("folder/inside")), QByteArray("kept"));
        QCOMPARE(Contents(dir.filePath("other.chann")), QByteArray("untouched"));
    }

    // Checking that a file can be written leaves the folder and an old file as they were.
    void checkingChangesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("new file") << "new.chann";
        QTest::newRow("old file") << "set.chann";
    }
    void checkingChangesNothing() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        Put(dir.filePath("set.chann"), "old contents");
        const QStringList before = Entries(dir.path());
        QString error;
        // Uses the default language flag; the listing and the old file's contents must not change.
        QVERIFY(CanWriteFileSafely(dir.filePath(target), &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(Contents(dir.filePath("set.chann")), QByteArray("old contents"));
    }

    // A full disk: the new file is cut short, and the old one must survive. Needs a small
    // file system of its own, which only root can mount. A small payload stays in the
    // file's buffer until it is flushed; a large one fails while it is written.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("fails on flush") << 14 * 1024;
        QTest::newRow("fails while writing") << 256 * 1024;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, size);
#ifdef Q_OS_LINUX
        if (geteuid() != 0) QSKIP("mounting a small file system needs root");
        QTemporaryDir dir;
        const QByteArray mountPoint = QFile::encodeName(dir.path());
        if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("cannot mount a tmpfs here");
        // Declared after dir, so it runs first and detaches the mount before the temporary folder
        // is removed.
        const auto unmount = qScopeGuard([&] { umount2(mountPoint.constData(), MNT_DETACH); });

        const QString path = dir.filePath("set.chann");
        const QByteArray old(3000, 'o');  // together with either payload, over 16 KiB
        QVERIFY(WriteFileSafely(path, old, nullptr));

        QString error;
        // Worked: 3000 + 14 * 1024 = 17336 bytes, past the 16384-byte file system, so the new copy
        // runs out of room while the old one still exists.
        QVERIFY(!WriteFileSafely(path, QByteArray(size, 'n'), &error));
        QVERIFY2(error.contains("set.chann"), qPrintable(error));
        QCOMPARE(Contents(path), old);
        // No partial new file may be left beside the old one.
        QCOMPARE(Entries(dir.path()), QStringList{"set.chann"});
#else
        QSKIP("needs Linux");
#endif
    }

    void readsAWholeFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("set.chann");
        // 70000 bytes of the repeating pattern i * 31, so a dropped or reordered stretch changes
        // the contents.
        QByteArray bytes(70000, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 31);
        Put(path, bytes);
        // Pre-filled so a success that left the buffer alone would fail the comparison.
        QByteArray read = "stale";
        QString error;
        QVERIFY(ReadWholeFile(path, &read, &error));
        QCOMPARE(read, bytes);
        QVERIFY(error.isEmpty());
    }

    void readFailures_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << "missing.chann"
                                      << "Cannot open";
        QTest::newRow("folder") << "folder"
                                << "Cannot open";
        QTest::newRow("too large") << "huge.chann"
                                   << "too large";
    }
    void readFailures() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        {
            // Sparse, so it takes no room on the disk.
            QFile huge(dir.filePath("huge.chann"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte past the limit.
            QVERIFY(huge.resize(kMaxReadFileBytes + 1));
        }
        QByteArray read = "stale";
        QString error;
        QVERIFY(!ReadWholeFile(dir.filePath(target), &read, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY2(error.contains(target), qPrintable(error));
        // On failure the caller's buffer keeps its old contents.
        QCOMPARE(read, QByteArray("stale"));
    }

    void aFileAtTheLimitIsRead() {
        QTemporaryDir dir;
        QFile file(dir.filePath("limit.chann"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Exactly at the limit, which must still be read.
        QVERIFY(file.resize(kMaxReadFileBytes));
        // Closed before ReadWholeFile opens the file again by name.
        file.close();
        QByteArray read;
        QVERIFY(ReadWholeFile(file.fileName(), &read, nullptr));
        QCOMPARE(read.size(), kMaxReadFileBytes);
    }
};

ORVEX_TEST_APPLESS_MAIN(SafeFileWriterTest)
#include "tst_safe_file_writer.moc"
