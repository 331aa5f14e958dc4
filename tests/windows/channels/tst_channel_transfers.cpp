/*
 * Drives reads and writes through the channel window's buttons against the simulated radio. Each
 * test then checks the grid, the radio's memory, the prompts, the status panels, the progress bar
 * and Label_tr_count. Records go straight into the radio's memory at 16 bytes per channel, encoded
 * from grid cells by Encoded, so a read can be compared with the cells it started from. Each test
 * gets a fresh rig in init, and tests that need another channel count rebuild it with that count.
 * A button click starts every transfer, and runTransfer drives it before the results are checked.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ChannelWindowRig.h"
#include "core/channels/ChannelRecord.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// The record a grid row with these cells encodes to, on a 136-174 MHz radio.
ChannelRecord Encoded(const QStringList& cells) {
    // Cell c of the row takes list entry c - 1, and a list shorter than 11 leaves the remaining
    // cells empty; every row is encoded with a band low edge of 136.
    ChannelRow row{};
    for (int c = 1; c <= 11 && c <= cells.size(); ++c)
        row[size_t(c)] = cells[c - 1].toStdString();
    return EncodeChannelRow(row, 136);
}

// kChannelA fills all 11 cells, while kChannelB leaves the transmit frequency and the fourth cell
// empty, so both full and partly empty rows are read back.
const QStringList kChannelA = {"145.50000", "145.50000", "67.0", "D023N", "LOW", "N",
                               "BOTH",      "ON",        "OFF",  "2",     "5"};
const QStringList kChannelB = {"150.02500", "",    "88.5", "",    "HIGH", "W",
                               "OFF",       "OFF", "ON",   "OFF", "1"};

}  // namespace

// Reading and writing through the channel window's buttons, against the simulated radio.
class ChannelTransfersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ChannelWindowRig> rig;

    void putInRadio(int channel, const ChannelRecord& record) {
        // Channel n occupies the 16 bytes from offset (n - 1) * 16, so channel 16 starts at 240
        // and channel 17 at 256.
        std::copy(record.begin(), record.end(), rig->memoryArea((channel - 1) * 16, 16).begin());
    }
    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    QString label() { return rig->control<QLabel>("Label_tr_count")->text(); }

  private slots:
    void init() {
        rig = std::make_unique<ChannelWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void readFillsTheGrid() {
        putInRadio(1, Encoded(kChannelA));
        putInRadio(16, Encoded(kChannelB));
        putInRadio(17, Encoded(kChannelA));  // beyond the channel count
        // Row 3 gets text before the read. The radio's channel 3 holds nothing, so the read must
        // leave that row empty rather than keep the typed value.
        rig->type(3, 1, "160");
        rig->click(4, 4);
        button("Command_read")->click();
        // Progress bar and label are checked before runTransfer, while the read is only starting.
        QVERIFY(rig->control<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(label(), QString("Connecting with transceiver. "));
        rig->runTransfer();

        QCOMPARE(rig->row(1), kChannelA);
        QCOMPARE(rig->row(16), kChannelB);
        QCOMPARE(rig->row(3), QStringList(11, QString()));  // the radio's channel 3 is empty
        // The grid keeps 17 rows, a header row plus 16 channels, so channel 17 in the radio's
        // memory is not read into it.
        QCOMPARE(rig->grid()->rows(), 17);
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Complete reading data from the transceiver."});
        QCOMPARE(label(), QString("Read Channel Data is Ok ！"));
        QCOMPARE(rig->control<QProgressBar>("ProgressBar1")->value(), 100);
        QCOMPARE(rig->panels.panel(2), std::string("Connect well with radio."));
        QCOMPARE(rig->panels.panel(10), std::string(" 136-- 174 MHZ"));
    }

    // A text box still open when the read completes must not put its old text back.
    void anOpenEditorDoesNotOverwriteWhatWasRead() {
        putInRadio(1, Encoded(kChannelA));
        // Row 1 is still being edited when the read starts. The later click would commit that
        // editor, yet row 1 must still show what was read.
        rig->type(1, 1, "160");
        button("Command_read")->click();
        rig->runTransfer();
        rig->click(5, 1);
        QCOMPARE(rig->row(1), kChannelA);
    }

    void readOf128Channels() {
        rig.reset();
        rig = std::make_unique<ChannelWindowRig>(128);
        for (int c = 1; c <= 128; ++c)
            putInRadio(c, Encoded(c % 2 ? kChannelA : kChannelB));
        button("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(rig->row(1), kChannelA);
        QCOMPARE(rig->row(64), kChannelB);
        QCOMPARE(rig->row(127), kChannelA);
        QCOMPARE(rig->row(128), kChannelB);
    }

    void failedReadLeavesTheGridAsItWas() {
        rig->type(2, 1, "160");
        rig->click(4, 4);
        const QStringList before = rig->row(2);
        // A silent radio never answers. The read fails with only the panel message and no message
        // box, and the row typed earlier stays as it was.
        rig->radio.faults().silent = true;
        button("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(rig->row(2), before);
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
        QVERIFY(rig->prompt.messages.empty());
    }

    // The cable pulled during the third block of a read: one message, the editor idle, and
    // neither panel 2 nor the label still telling of a working link.
    void pulledCableDuringRead() {
        const QStringList before = rig->row(1);
        // The terms add up to 190 bytes. The cable is pulled once that many bytes have passed,
        // which the method's comment places in the third block.
        rig->radio.faults().pullCableAfterBytes = 8 + 9 + 5 + 69 + 1 + 4 + 69 + 1 + 4 + 20;
        button("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"The communication port failed; the connection with "
                                          "the transceiver was interrupted."});
        QVERIFY(!rig->window->engine().isBusy());
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
        QCOMPARE(label(), QString("Communication fault."));
        QCOMPARE(rig->row(1), before);
    }

    void writeSendsRowsOneToSixteen() {
        rig->type(1, 1, "145.5");
        rig->click(1, 5);
        rig->choose("LOW");
        rig->type(2, 1, "150.025");
        rig->click(9, 9);
        button("Command_Write")->click();
        rig->runTransfer();

        const auto memory = [&](int channel) {
            ChannelRecord r;
            std::copy_n(rig->radio.memory().begin() + (channel - 1) * 16, 16, r.begin());
            return r;
        };
        // Row 1 was typed and set to LOW, and row 2 was only typed. Each typed frequency fills
        // both the receive and transmit cells, and the other cells take the values listed here.
        QCOMPARE(memory(1), Encoded({"145.50000", "145.50000", "OFF", "OFF", "LOW", "W", "OFF",
                                     "OFF", "ON", "OFF", "1"}));
        QCOMPARE(memory(2), Encoded({"150.02500", "150.02500", "OFF", "OFF", "HIGH", "W", "OFF",
                                     "OFF", "ON", "OFF", "1"}));
        ChannelRecord empty;
        empty.fill(0xFF);
        QCOMPARE(memory(3), empty);
        int frames = 0;
        // Each 0x58 byte sent toward the radio is counted as one frame.
        for (auto b : rig->wire(WireDirection::ToRadio))
            frames += b == 0x58;
        QCOMPARE(frames, 17);
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Complete writing the data to transceiver."});
        QCOMPARE(label(), QString("Channel Data Writed ！"));
    }

    // With one channel the grid has one row; the write still sends 17 frames, the rows
    // beyond the grid as empty channels.
    void writeWithOneChannel() {
        rig.reset();
        rig = std::make_unique<ChannelWindowRig>(1);
        rig->type(1, 1, "145.5");
        rig->click(1, 6);
        button("Command_Write")->click();
        rig->runTransfer();
        int frames = 0;
        for (auto b : rig->wire(WireDirection::ToRadio))
            frames += b == 0x58;
        QCOMPARE(frames, 17);
        // Byte 3 holds channel 1's typed value. Offsets 0x10 and 0xF0 are the first bytes of
        // channels 2 and 16, which stay 0xFF like an empty record.
        QCOMPARE(int(rig->radio.memory()[0x03]), 0x14);
        QCOMPARE(int(rig->radio.memory()[0x10]), 0xFF);
        QCOMPARE(int(rig->radio.memory()[0xF0]), 0xFF);
    }

    void portMessageIsTheChannelEditorsOwn() {
        // With the port set to 4, Read stops before any transfer: one message box with the channel
        // editor's title and text, no progress bar, and an empty label.
        rig->state.Comm_Port = 4;
        button("Command_read")->click();
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate prompt"));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string(
                     "Communication port is error, please setting right communication port . ！"));
        QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(label(), QString());
    }

    // Reply stores and the write image outlive the window.
    void storesAreProcessWide() {
        rig->type(1, 1, "145.5");
        rig->click(2, 6);
        button("Command_Write")->click();
        rig->runTransfer();
        rig->window->close();
        // Processing deferred deletes lets the closed window be destroyed before the write image
        // is read from the shared state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(int(rig->state.channels.writeImage[1][3]), 0x14);
    }
};

ORVEX_TEST_MAIN(ChannelTransfersTest)
#include "tst_channel_transfers.moc"
