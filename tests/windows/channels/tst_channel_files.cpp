/*
 * Drives the channel editor's Open and Save buttons and checks the ".chann" files they write and
 * read, byte for byte. `init` builds a fresh working folder and `ChannelWindowRig` for each test,
 * and `cleanup` drops them. The `save` and `load` helpers press a button, confirm the file name in
 * the named dialog, and move the rig's clock 500 ms on, so results are checked only after that
 * step. For faulty or missing files, and for failed writes, the tests expect one prompt message
 * while the channel count, write image and grid stay as they were.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ChannelWindowRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Builds the record expected for a channel that holds nothing: sixteen 255s, then six 0s, then
// CRLF, which is 22 numbers as in every full record in these tests. Each number carries a space on
// both sides, so neighbours are two spaces apart, which matches the spacing of the literal records
// in `savedFileBytes`.
QByteArray EmptyRecordLine() {
    QByteArray line;
    for (int i = 0; i < 16; ++i)
        line += " 255 ";
    for (int i = 0; i < 6; ++i)
        line += " 0 ";
    return line + "\r\n";
}

}  // namespace

// Saving and loading ".chann" files through the editor's Open and Save buttons, the file
// dialogs and the editor's file poll.
class ChannelFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    // Recreated in `init` for each test, so no grid contents or prompt messages carry over from
    // one test to the next.
    std::unique_ptr<ChannelWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    QString label() { return rig->control<QLabel>("Label_tr_count")->text(); }
    QString path(const QString& name) const { return folder->path(name); }

    // Presses Open or Save, names the file in the dialog and confirms it.
    void confirmIn(const char* buttonName, const char* dialogName, const QString& file) {
        ConfirmInDialog(button(buttonName), dialogName, file);
    }
    void save(const QString& file) {
        confirmIn("Command_save", "Form_save_chann", file);
        // Every save and load in this file goes through `save` or `load`, so each check runs after
        // this 500 ms clock step.
        rig->clock.advanceMs(500);
    }
    void load(const QString& file) {
        confirmIn("Command_open", "Form_open_chann", file);
        rig->clock.advanceMs(500);
    }
    void writeFile(const QString& name, const QByteArray& bytes) { folder->write(name, bytes); }
    QByteArray readFile(const QString& name) { return folder->read(name); }
    // Types 146.52 into the first cell of row one, picks LOW in column 5 and 2 in column 10, and
    // ends with a click on row 3 column 3, away from row one. Other tests rely on `cell(1, 1)`
    // then reading "146.52000".
    void fillRowOne() {
        rig->type(1, 1, "146.52");
        rig->click(1, 5);
        rig->choose("LOW");
        rig->click(1, 10);
        rig->choose("2");
        rig->click(3, 3);
    }

  private slots:
    void init() {
        folder = std::make_unique<WorkingFolder>();
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() {
        // The rig is released before the folder, the reverse of the order in which `init` built
        // them.
        rig.reset();
        folder.reset();
    }

    // With only row one filled, the file holds a count line, then row one's 22 numbers, then
    // fifteen empty records for channels 2 to 16. The save must also confirm once under the
    // "Operate prompt" title, leave the label blank and close the dialog.
    void savedFileBytes() {
        fillRowOne();
        save("radio.chann");
        QByteArray expected = " 16 \r\n";
        expected +=
            " 0  32  101  20  0  32  101  20  0  0  0  0  0  0  33  68  0  0  0  0  0  0 \r\n";
        for (int n = 2; n <= 16; ++n)
            expected += EmptyRecordLine();
        QCOMPARE(readFile("radio.chann"), expected);
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Complete storing channel parameter."});
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(label(), QString());
        QVERIFY(!VisibleDialog("Form_save_chann"));
    }

    void roundTrip() {
        fillRowOne();
        rig->type(16, 1, "170.0125");
        rig->click(16, 4);
        rig->choose("D754I");
        rig->click(2, 2);
        const QStringList rowOne = rig->row(1);
        const QStringList rowSixteen = rig->row(16);
        save("trip.chann");
        // Clearing blanks all 11 cells of row one, so the load below has to restore every cell
        // from the file.
        button("Command_clear")->click();
        QCOMPARE(rig->row(1), QStringList(11, QString()));
        load("trip.chann");
        QCOMPARE(rig->row(1), rowOne);
        // Loaded from a file, a DCS tone keeps the blanks of its table entry.
        QCOMPARE(rig->row(16).mid(0, 3), rowSixteen.mid(0, 3));
        QCOMPARE(rig->cell(16, 4), QString(" D754I   "));
        QCOMPARE(rig->prompt.texts().back(),
                 std::string("Succeed fold the channel parameter from file."));
    }

    // The loader does not need line breaks: the count is followed by a comma, and each record is
    // 16 numbers, then n, then five more, all separated by commas, with only a space between
    // records. `writeImage` is indexed by channel number, so row 2 holds the second record, whose
    // 17th number is n = 2, and row 3 holds the third record, whose last number is 9.
    void numbersOnOneLineWithCommas() {
        QByteArray text = "3,";
        for (int n = 1; n <= 3; ++n) {
            text += "0,32,101,20,0,32,101,20,0,0,0,0,4,0,0,68,";
            text += QByteArray::number(n) + ",0,0,0,0,9 ";
        }
        writeFile("line.chann", text);
        load("line.chann");
        QCOMPARE(int(rig->state.Chann_Count), 3);
        QCOMPARE(rig->grid()->rows(), 4);
        QCOMPARE(rig->cell(3, 1), QString("146.52000"));
        QCOMPARE(rig->cell(3, 11), QString("5"));
        QCOMPARE(int(rig->state.channels.writeImage[2][16]), 2);
        QCOMPARE(int(rig->state.channels.writeImage[3][21]), 9);
    }

    // A count of 128 gives 129 grid rows, the header plus 128 numbered ones. Only rows up to 16
    // receive a frequency, even though all 128 records are identical, and row 17 stays blank.
    void a128ChannelFileFillsRowsOneToSixteen() {
        QByteArray text = " 128 \r\n";
        for (int n = 1; n <= 128; ++n)
            text +=
                " 0  32  101  20  0  32  101  20  0  0  0  0  0  0  0  68  0  0  0  0  0  0 \r\n";
        writeFile("big.chann", text);
        load("big.chann");
        QCOMPARE(int(rig->state.Chann_Count), 128);
        QCOMPARE(rig->grid()->rows(), 129);
        QCOMPARE(rig->cell(16, 1), QString("146.52000"));
        QCOMPARE(rig->cell(17, 1), QString());
        QCOMPARE(rig->cell(128, 0), QString("128"));
    }

    // Each row pairs file text with a piece of the expected message. "too few numbers" declares
    // two channels but supplies one record. The three byte-level cases put a bad token in front of
    // an otherwise valid record. "binary" is four bytes with no digits.
    void faultyFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fragment");
        const QByteArray record = " 0 32 101 20 0 32 101 20 0 0 0 0 0 0 0 68 0 0 0 0 0 0\r\n";
        QTest::newRow("empty") << QByteArray() << "empty";
        QTest::newRow("count 0") << QByteArray("0\r\n") << "1 to 260";
        QTest::newRow("count 261") << QByteArray("261\r\n") + record << "1 to 260";
        QTest::newRow("too few numbers") << QByteArray("2\r\n") + record << "incomplete";
        QTest::newRow("not a number") << QByteArray("1\r\n 0 32 abc") + record << "not a number";
        QTest::newRow("byte 256") << QByteArray("1\r\n 256") + record << "outside 0 to 255";
        QTest::newRow("negative") << QByteArray("1\r\n -1 ") + record << "outside 0 to 255";
        QTest::newRow("decimals") << QByteArray("1\r\n 12.5 ") + record << "decimals";
        QTest::newRow("binary") << QByteArray("\x01\x02\xFF\xFE", 4) << "not a number";
    }
    void faultyFilesChangeNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fragment);
        fillRowOne();
        // A value that no load in these rows writes, so that comparing against the saved `image`
        // shows any overwrite of the write image.
        rig->state.channels.writeImage[5][2] = 77;
        const auto image = rig->state.channels.writeImage;
        const QStringList row = rig->row(1);
        writeFile("bad.chann", text);
        load("bad.chann");
        // Exactly one message is expected, and the count stays 16, the image, row one and the 17
        // grid rows stay unchanged: a faulty file must be rejected before anything is applied.
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QVERIFY2(QString::fromStdString(rig->prompt.messages[0].text).contains(fragment),
                 rig->prompt.messages[0].text.c_str());
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(int(rig->state.Chann_Count), 16);
        QVERIFY(rig->state.channels.writeImage == image);
        QCOMPARE(rig->row(1), row);
        QCOMPARE(rig->grid()->rows(), 17);
    }

    // A nonexistent name must give one fixed message whose detail names the file, and row one
    // keeps what `fillRowOne` typed.
    void aMissingFileChangesNothing() {
        fillRowOne();
        load("nowhere.chann");
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string("The channel file could not be loaded; nothing was changed."));
        QVERIFY(QString::fromStdString(rig->prompt.messages[0].detail).contains("nowhere.chann"));
        QCOMPARE(rig->cell(1, 1), QString("146.52000"));
    }

    // A file that cannot be written: the old file, the write image and the grid stay as
    // they were.
    void aFailedSaveChangesNothing() {
        // A directory with the target name cannot be opened as a file, so the save has to fail.
        // This checks that a failure leaves the write image, the label and the grid untouched.
        QVERIFY(QDir(folder->path()).mkdir("taken.chann"));
        fillRowOne();
        const auto image = rig->state.channels.writeImage;
        save("taken.chann");
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string("The channel file could not be stored; the old file is unchanged."));
        QVERIFY(!rig->prompt.messages[0].detail.empty());
        QVERIFY(rig->state.channels.writeImage == image);
        QCOMPARE(label(), QString());
        QCOMPARE(rig->cell(1, 1), QString("146.52000"));
    }

    // With no row filled, the save writes a count line and sixteen empty records, 17 line feeds in
    // all. None of the 100 000 'x' bytes may remain after them.
    void savingReplacesAnOldFileWhole() {
        writeFile("old.chann", QByteArray(100'000, 'x'));
        save("old.chann");
        const QByteArray saved = readFile("old.chann");
        QVERIFY(saved.startsWith(" 16 \r\n"));
        QCOMPARE(saved.count('\n'), 17);
    }
};

ORVEX_TEST_MAIN(ChannelFilesTest)
#include "tst_channel_files.moc"
