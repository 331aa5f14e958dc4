/*
 * Checks that each kind of change to the channels becomes exactly one entry on the window's undo
 * stack, and that undo and redo restore both the grid and the write image. A GridState snapshot
 * holds the channel count and every grid row below the header. The main test takes one snapshot
 * after each change. Going back and then forward, it compares against those snapshots and checks
 * that changed rows are encoded in the write image. The smaller tests cover the undo keys, an open
 * cell editor, steps that change nothing, undo during a transfer, a 128-channel read drawn as one
 * change, and a channel count set outside the history.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>

#include "ChannelWindowRig.h"
#include "core/channels/ChannelFile.h"
#include "core/channels/ChannelRecord.h"
#include "support/TestMain.h"
#include "windows/channels/ChannelGridTools.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Equality compares the channel count and every row, so a step that changes only the count still
// counts as a change.
struct GridState {
    int channelCount = 0;
    QList<QStringList> rows;
    bool operator==(const GridState&) const = default;
};

// The list must hold at least 11 cells, because the loop reads all 11 without a size check; each
// cell fills the row cell of the same number and is encoded against a band low edge of 136.
ChannelRecord RecordOf(const QStringList& cells) {
    ChannelRow row{};
    for (int c = 1; c <= 11; ++c)
        row[size_t(c)] = cells[c - 1].toStdString();
    return EncodeChannelRow(row, 136);
}

const QStringList kRadioChannel = {"150.02500", "151.00000", "88.5", "D754I", "LOW", "N",
                                   "BOT",       "ON",        "OFF",  "3",     "4"};

}  // namespace

// Undo and redo of every kind of change to the channels, with the grid and the write image
// compared after each step.
class ChannelUndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    std::unique_ptr<ChannelWindowRig> rig;

    QUndoStack& history() { return rig->window->history(); }
    ChannelGridTools& tools() { return rig->window->tools(); }

    GridState gridState() const {
        GridState s{rig->state.Chann_Count, {}};
        // Row 0 is the header, so rows start at 1 and grid row r lands at index r - 1.
        for (int r = 1; r < rig->grid()->rows(); ++r)
            s.rows << rig->row(r);
        return s;
    }
    ChannelRecord imageRow(int n) const {
        ChannelRecord record;
        const auto& image = rig->state.channels.writeImage[size_t(n)];
        // Only the first 16 bytes, the encoded record, are taken; an image row can carry more, as
        // byte 16 in loadFile shows.
        std::copy(image.begin(), image.begin() + 16, record.begin());
        return record;
    }
    // Every row that differs between two states is encoded in the write image as it is now.
    void verifyChangedRowsEncoded(const GridState& from, const GridState& to) {
        for (int r = 0; r < to.rows.size(); ++r) {
            // Rows past the end of `from` count as changed, so rows a step added are always
            // checked.
            if (r < from.rows.size() && from.rows[r] == to.rows[r]) continue;
            // Index r holds grid row r + 1, so index 0 is compared with image row 1.
            QCOMPARE(imageRow(r + 1), RecordOf(to.rows[r]));
        }
    }
    void loadFile(int count) {
        WriteImage image{};
        for (auto& row : image)
            row.fill(0xFF);
        const ChannelRecord record = RecordOf(kRadioChannel);
        std::copy(record.begin(), record.end(), image[2].begin());
        image[2][16] = 7;  // a value only files carry
        folder->write("set.chann", QByteArray::fromStdString(FormatChannelFile(count, image)));
        ConfirmInDialog(rig->control<QPushButton>("Command_open"), "Form_open_chann", "set.chann");
        rig->clock.advanceMs(500);
    }
    void readRadio() {
        const ChannelRecord record = RecordOf(kRadioChannel);
        // Offset 4 * 16 = 64 is channel 5's record, so the read brings kRadioChannel into row 5.
        std::copy(record.begin(), record.end(), rig->radio.memory().begin() + 4 * 16);
        rig->control<QPushButton>("Command_read")->click();
        rig->runTransfer();
    }

  private slots:
    void init() {
        folder = std::make_unique<WorkingFolder>();
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
        // Accepting every import preview lets importCsvFile finish without asking a question.
        tools().confirmImport = [](const ChannelImportPreview&) { return true; };
    }
    void cleanup() {
        rig.reset();
        folder.reset();
    }

    void everyKindOfChangeUndoesAndRedoes() {
        std::vector<GridState> states{gridState()};
        QStringList steps;
        WriteImage imageAfterLoad{};
        int loadStep = -1;
        const auto done = [&](const QString& what) {
            states.push_back(gridState());
            steps << what;
            // The history count must match the number of steps so far, so each action adds exactly
            // one entry, and each snapshot must differ from the one before it.
            QCOMPARE(history().count(), int(steps.size()));
            QVERIFY2(states.back() != states[states.size() - 2], qPrintable(what));
        };

        rig->type(1, 1, "146.52");
        rig->click(2, 5);
        done("typed receive frequency");
        rig->click(1, 5);
        rig->choose("LOW");
        rig->click(1, 1);
        done("chosen power");
        QApplication::clipboard()->setText("140\t\tD023N\n141.5\n");
        rig->grid()->setCurrentCell(2, 1);
        tools().paste();
        done("paste");
        rig->grid()->setCurrentCell(1, 3);
        tools().moveDown();
        done("move down");
        rig->control<QPushButton>("Command_clear")->click();
        done("clear");
        loadFile(20);
        imageAfterLoad = rig->state.channels.writeImage;
        // loadStep is the index the load takes in steps, recorded before done appends it.
        loadStep = int(steps.size());
        done("load");
        rig->radio.clearTranscript();
        readRadio();
        done("read");
        folder->write("in.csv", "Location,Frequency,Tone,rToneFreq\r\n7,145.0,Tone,67.0\r\n");
        tools().importCsvFile(folder->path("in.csv"));
        done("import");
        rig->grid()->setCurrentCell(1, 1);
        tools().insertChannel();
        done("insert");
        QCOMPARE(states[1].rows[0], QStringList({"146.52000", "146.52000"}) + kDefaults);
        QCOMPARE(states.back().channelCount, 20);
        QCOMPARE(rig->cell(6, 1), QString("150.02500"));  // the read's channel 5, moved down

        // Undo everything, step by step, and redo it all.
        const auto wireBefore = rig->radio.transcript().size();
        for (int i = int(steps.size()); i >= 1; --i) {
            const GridState from = gridState();
            tools().undo();
            QVERIFY2(gridState() == states[size_t(i - 1)], qPrintable("undo " + steps[i - 1]));
            // At the load's undo, the check is that byte 16, which only a file carries, is back to
            // 0. Every other step uses the changed-rows check.
            if (i - 1 == loadStep) {
                QCOMPARE(int(rig->state.channels.writeImage[2][16]), 0);  // the file's value gone
            } else {
                verifyChangedRowsEncoded(from, gridState());
            }
        }
        QVERIFY(!history().canUndo());
        for (int i = 1; i <= int(steps.size()); ++i) {
            const GridState from = gridState();
            tools().redo();
            QVERIFY2(gridState() == states[size_t(i)], qPrintable("redo " + steps[i - 1]));
            if (i - 1 == loadStep) {
                // Redoing the load must restore the whole image, byte 16 included, not only the
                // 16-byte records.
                QVERIFY(rig->state.channels.writeImage == imageAfterLoad);
            } else {
                verifyChangedRowsEncoded(from, gridState());
            }
        }
        QCOMPARE(rig->radio.transcript().size(), wireBefore);  // nothing went to the radio
    }

    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z work while the grid has the focus.
    void keysUndoAndRedo() {
        rig->type(1, 1, "150");
        rig->click(2, 3);  // a drop-down of an empty channel: no editor opens
        const QStringList typed = rig->row(1);
        // Keys go to the grid's view. Ctrl+Z undoes the typed row and Ctrl+Y redoes it; after
        // another Ctrl+Z, Ctrl+Shift+Z redoes it as well.
        QTest::keyClick(rig->grid()->view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rig->row(1), QStringList(11, QString()));
        QTest::keyClick(rig->grid()->view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(rig->row(1), typed);
        QTest::keyClick(rig->grid()->view(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(rig->grid()->view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(rig->row(1), typed);
        QVERIFY(rig->prompt.messages.empty());
    }

    // Label_chann shows the record of a row an undo put back, as the grid's focus loss would.
    void undoShowsTheRecord() {
        rig->type(1, 1, "146.52");
        rig->click(2, 5);
        tools().undo();
        tools().redo();
        QCOMPARE(rig->control<QLabel>("Label_chann")->text().toStdString(),
                 ChannelRecordLabel(RecordOf(QStringList({"146.52000", "146.52000"}) + kDefaults)));
    }

    // A cell editor left open is committed before an undo, so its text cannot come back later.
    void anOpenEditorIsCommittedFirst() {
        rig->type(1, 1, "146.52");
        // While the editor is still open, the typed text is not on the stack.
        QCOMPARE(history().count(), 0);
        tools().undo();  // commits 146.52, then undoes it
        QCOMPARE(rig->row(1), QStringList(11, QString()));
        QVERIFY(!rig->textBox()->isVisible());
        rig->click(3, 1);
        // Clicking another cell afterwards must not bring the old editor text back.
        QCOMPARE(rig->row(1), QStringList(11, QString()));
    }

    // Nothing that leaves the channels as they were becomes a step; a transfer blocks undo.
    void noEmptyStepsAndNoUndoWhileBusy() {
        // Clicks that change nothing, and Clear on an empty grid, add no steps.
        rig->click(1, 1);
        rig->click(2, 1);
        rig->control<QPushButton>("Command_clear")->click();
        QCOMPARE(history().count(), 0);
        rig->type(1, 1, "146");
        rig->click(2, 2);
        rig->radio.faults().silent = true;
        rig->control<QPushButton>("Command_read")->click();
        // The read is still running against the silent radio, so this undo is refused and 146
        // stays in the cell.
        tools().undo();
        QCOMPARE(rig->cell(1, 1), QString("146.00000"));
        rig->runTransfer();
    }

    // A read of 128 channels is one step, and its undo reaches the view as one change.
    void readOf128ChannelsUndoesInOneDraw() {
        rig.reset();
        rig = std::make_unique<ChannelWindowRig>(128);
        const ChannelRecord record = RecordOf(kRadioChannel);
        for (int n = 0; n < 128; ++n)
            std::copy(record.begin(), record.end(), rig->radio.memory().begin() + n * 16);
        // The spy counts the model's dataChanged signals: one is expected for the whole read and
        // one for its undo.
        QSignalSpy changes(rig->grid()->view()->model(), &QAbstractItemModel::dataChanged);
        rig->control<QPushButton>("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rig->row(128), kRadioChannel);
        QCOMPARE(history().count(), 1);
        changes.clear();
        tools().undo();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rig->row(128), QStringList(11, QString()));
    }

    // A channel count set elsewhere stays when a cell edit made before it is undone.
    void undoKeepsAChannelCountSetElsewhere() {
        rig->type(2, 1, "146");
        rig->click(3, 1);
        rig->state.Chann_Count = 32;
        // Form_Activate takes up the new count and grows the grid to 33 rows, a header plus 32.
        rig->window->Form_Activate();
        // Undoing the earlier edit empties row 2 but keeps the count of 32.
        tools().undo();
        QCOMPARE(rig->state.Chann_Count, std::int16_t(32));
        QCOMPARE(rig->grid()->rows(), 33);
        QCOMPARE(rig->row(2), QStringList(11, QString()));
    }
};

ORVEX_TEST_MAIN(ChannelUndoTest)
#include "tst_channel_undo.moc"
