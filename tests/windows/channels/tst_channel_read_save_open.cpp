/*
 * Fills the simulated radio's memory with seeded random bytes, reads it through the channel
 * window, and then checks that Save, Clear and Open bring the same channels back. The data rows
 * pair each of eight seeds with each of two bands, giving sixteen runs. Rows are compared as a
 * write would take them, with both tone cells passed through ToneAsWritten. The last check
 * compares the file saved after Open, byte for byte, with the first save.
 */
#include <QPushButton>
#include <random>

#include "ChannelWindowRig.h"
#include "support/RadioLikeMemory.h"
#include "support/ReadSaveOpen.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Whatever the radio holds, Read, Save, Clear and Open through the editor's buttons give back
// the channels as read, and saving them again writes the same file, the write image.
class ChannelReadSaveOpenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ChannelWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    void save(const QString& name) {
        ConfirmInDialog(button("Command_save"), "Form_save_chann", name);
        rig->clock.advanceMs(500);
    }
    void open(const QString& name) {
        ConfirmInDialog(button("Command_open"), "Form_open_chann", name);
        rig->clock.advanceMs(500);
    }
    // The cells as a write takes them: tone cells as ToneAsWritten gives them.
    QStringList rowAsWritten(int row) const {
        QStringList cells = rig->row(row);
        // Tone columns are numbered from 1 like the grid's columns, so each one is used minus one
        // as an index into the 0-based cell list.
        for (int tone : {kCellRxTone, kCellTxTone})
            cells[tone - 1] = QString::fromStdString(ToneAsWritten(cells[tone - 1].toStdString()));
        return cells;
    }

  private slots:
    void init() {
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void readSaveClearOpen_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("bandLow");
        QTest::addColumn<int>("bandHigh");
        for (unsigned seed = 1; seed <= 8; ++seed) {
            QTest::newRow(("136-174 MHz, memory " + std::to_string(seed)).c_str())
                << seed << 136 << 174;
            QTest::newRow(("66-88 MHz, memory " + std::to_string(seed)).c_str())
                << seed << 66 << 88;
        }
    }
    void readSaveClearOpen() {
        QFETCH(unsigned, seed);
        QFETCH(int, bandLow);
        QFETCH(int, bandHigh);
        WorkingFolder folder;
        rig->radio.config().bandLowMHz = bandLow;
        rig->radio.config().bandHighMHz = bandHigh;
        std::mt19937 random(seed);
        // Both areas draw from one generator in turn, so the bytes of the second area, which
        // starts 0x1000 bytes in, depend on the seed and on what the first fill used up.
        FillRadioLike(std::span(rig->radio.memory().data(), kChannelAreaBytes), random);
        FillRadioLike(std::span(rig->radio.memory().data() + 0x1000, kChannelAreaBytes), random);
        button("Command_read")->click();
        rig->runTransfer();
        // Confirms the read took the band set in the simulated radio's config, for example 66 for
        // the 66-88 MHz rows.
        QCOMPARE(rig->state.Band_Low, double(bandLow));
        std::vector<QStringList> read;
        for (int n = 1; n <= kChannelRows; ++n)
            read.push_back(rowAsWritten(n));

        save("read.chann");
        button("Command_clear")->click();
        QCOMPARE(rig->row(1), QStringList(11, QString()));
        // Dropping earlier prompts makes the open's success message the only one the next check
        // sees.
        rig->prompt.messages.clear();
        open("read.chann");
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Succeed fold the channel parameter from file."});
        for (int n = 1; n <= kChannelRows; ++n)
            QCOMPARE(rowAsWritten(n), read[static_cast<std::size_t>(n - 1)]);
        save("opened.chann");
        // Saving what Open loaded must reproduce the first file exactly, so a round trip loses or
        // changes nothing.
        QCOMPARE(folder.read("opened.chann"), folder.read("read.chann"));
    }
};

ORVEX_TEST_MAIN(ChannelReadSaveOpenTest)
#include "tst_channel_read_save_open.moc"
