/*
 * Drives the option editor's Read and Write buttons against the simulated radio and checks the
 * bytes sent, the progress values, the transfer label, the prompts and the status panels. Each
 * slot gets a fresh rig from init, which also zeroes 256 bytes from 0x0220, so every test starts
 * from known radio memory. Transfers are driven to their end with runTransfer on the virtual
 * clock. Faults set on the radio before a press make it silent or withhold an acknowledgement,
 * exercising the fault and retry paths.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "OptionWindowRig.h"
#include "core/options/OptionDefaults.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Records every value the progress bar takes.
void WatchValues(QProgressBar* bar, QObject* context, std::vector<int>& values) {
    // The lambda keeps values by reference, so the vector must stay alive for as long as the bar
    // may change during the test; the connection ends with context.
    QObject::connect(bar, &QProgressBar::valueChanged, context,
                     [&values](int v) { values.push_back(v); });
}

}  // namespace

// Reading and writing the option image through the editor's buttons, against the
// simulated radio on the virtual clock.
class OptionTransfersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OptionWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    QString label() { return rig->control<QLabel>("Label_tr_count")->text(); }
    QProgressBar* bar() { return rig->control<QProgressBar>("ProgressBar1"); }
    std::uint8_t* memory(int address) { return &rig->memoryAt(address); }

  private slots:
    void init() {
        rig = std::make_unique<OptionWindowRig>();
        QVERIFY(rig->activated);
        // Zeroes 0x0220 to 0x031F, four 64-byte blocks, so any byte a test does not set reads back
        // as 0.
        for (int a = 0x0220; a < 0x0320; ++a)
            *memory(a) = 0;
    }
    void cleanup() { rig.reset(); }

    void readWireProgressAndResult() {
        *memory(0x0220 + 6) = 50;     // beyond the time-out list: its last item
        *memory(0x0220 + 2) = 3;      // squelch 3
        *memory(0x0220 + 42) = 0x48;  // alarm sound and Calder
        *memory(0x0220 + 56) = 0x01;  // receive 140 to 170
        *memory(0x0220 + 57) = 0x40;
        *memory(0x0220 + 58) = 0x01;
        *memory(0x0220 + 59) = 0x70;
        *memory(0x0260 + 6) = 9;  // the second block is not the option image
        std::vector<int> values;
        WatchValues(bar(), rig->window, values);
        button("Command_read")->click();
        // The bar and the connecting label show as soon as the button is clicked, before the
        // transfer runs.
        QVERIFY(bar()->isVisible());
        QCOMPARE(label(), QString("Connecting with transceiver. "));
        rig->runTransfer();

        // Expected traffic is the opening command, then 0x06, then four 0x53 requests, each
        // followed by 0x06. Their addresses step by 0x40, from 0x0220 through 0x0260 and 0x02A0 to
        // 0x02E0, and each request ends in 0x40, matching that step.
        QCOMPARE(
            rig->wire(WireDirection::ToRadio),
            Concat({kOpeningCommand, Bytes({0x06, 0x53, 0x02, 0x20, 0x40}), Bytes({0x06}),
                    Bytes({0x53, 0x02, 0x60, 0x40}), Bytes({0x06}), Bytes({0x53, 0x02, 0xA0, 0x40}),
                    Bytes({0x06}), Bytes({0x53, 0x02, 0xE0, 0x40}), Bytes({0x06})}));
        // The read reports 0, 60, 80 and 100, while the write below reports 0, 25, 50 and 75.
        QCOMPARE(values, (std::vector<int>{0, 60, 80, 100}));
        QCOMPARE(label(), QString("Read optional parameters in gear. "));
        QCOMPARE(rig->list(OptionList::Tot)->currentText(), QString("600"));
        QCOMPARE(rig->list(OptionList::SqlLe)->currentIndex(), 3);
        QVERIFY(!rig->flag(OptionFlag::PttMenu)->isChecked());
        QVERIFY(rig->flag(OptionFlag::AlarmSound)->isChecked());
        QVERIFY(rig->flag(OptionFlag::AlarmCalderold)->isChecked());
        // The two fields after the receive limits come from zeroed bytes and show as 000.
        QCOMPARE(rig->limits(), (QStringList{"140", "170", "000", "000"}));
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string("Complete reading the data from transceiver."));
        QCOMPARE(rig->panels.panel(2), std::string("Connect well with radio."));
        // Panel 10 does not follow the limits just read: it shows 136 to 174 while the image held
        // 140 to 170.
        QCOMPARE(rig->panels.panel(10), std::string(" 136-- 174 MHZ"));
        QCOMPARE(rig->panels.panel(8), std::string());
        // Port 1 must be released once the read has ended.
        QVERIFY(!rig->ports.isHeldOpen(1));
    }

    // The default settings go out in four frames, without a repeated first frame; bytes
    // that no setting occupies are written as 0, whatever the radio held.
    void writeWireProgressAndResult() {
        // Only the first 64 bytes get 0x55; the expected values for 0x0220 to 0x022F contain no
        // 0x55, so the write must overwrite them.
        for (int a = 0x0220; a < 0x0260; ++a)
            *memory(a) = 0x55;
        std::vector<int> values;
        WatchValues(bar(), rig->window, values);
        button("Command_Write")->click();
        rig->runTransfer();

        // Builds the expected frames with the same encoder, from the defaults for 136 to 175;
        // silentRadio shows the window holds these when nothing has been read.
        const OptionImage image =
            EncodeOptionImage(DefaultOptionSettings(136, 175), rig->state.OptionOffsets);
        std::vector<std::uint8_t> expected = kOpeningCommand;
        for (int frame = 0; frame < 4; ++frame) {
            // Each frame is 0x06 and 0x58, then the address 0x0220 + 16 * frame, then 0x10, then
            // 16 image bytes. Frame 3, for example, addresses 0x0250.
            const auto head = Bytes({0x06, 0x58, 0x02, 0x20 + 16 * frame, 0x10});
            expected.insert(expected.end(), head.begin(), head.end());
            expected.insert(expected.end(), image.begin() + 16 * frame,
                            image.begin() + 16 * frame + 16);
        }
        QCOMPARE(rig->wire(WireDirection::ToRadio), expected);
        QCOMPARE(std::vector<std::uint8_t>(memory(0x0220), memory(0x0230)),
                 Bytes({1, 1, 5, 2, 0, 0, 7, 0, 0, 3, 0, 0, 0, 0, 10, 1}));
        QCOMPARE(int(*memory(0x0220 + 4)), 0);
        QCOMPARE(int(*memory(0x0220 + 42)), 0x09);
        // Bytes 56 and 57 hold 0x01 and 0x36 under the 136 to 175 defaults.
        QCOMPARE(int(*memory(0x0220 + 56)), 0x01);
        QCOMPARE(int(*memory(0x0220 + 57)), 0x36);
        QCOMPARE(int(*memory(0x0260)), 0);  // nothing beyond the image
        QCOMPARE(values, (std::vector<int>{0, 25, 50, 75}));
        QCOMPARE(label(), QString("Complete writing optional parameters "));
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages[0].text,
                 std::string("Complete writing optional parameters to the transceiver."));
    }

    // The image is taken when Write is pressed; a retry sends the same image.
    void aRetrySendsTheImageOfThePress() {
        // The radio withholds its acknowledgement of write frame 2, so the engine has to resend.
        rig->radio.faults().withholdAckOfWriteFrame = 2;
        rig->list(OptionList::SqlLe)->setCurrentIndex(8);
        button("Command_Write")->click();
        rig->clock.advanceMs(600);
        // The change comes 600 ms into the write; memory still receives 8, the index held at the
        // press.
        rig->list(OptionList::SqlLe)->setCurrentIndex(1);  // changed while the write runs
        rig->runTransfer();
        QCOMPARE(rig->window->engine().retriesLeft(), 2);
        QCOMPARE(int(*memory(0x0220 + 2)), 8);
        QCOMPARE(rig->prompt.texts().back(),
                 std::string("Complete writing optional parameters to the transceiver."));
    }

    void silentRadio() {
        rig->radio.faults().silent = true;
        button("Command_read")->click();
        rig->runTransfer();
        QCOMPARE(rig->panels.panel(2), std::string("Communication fault."));
        QVERIFY(rig->prompt.messages.empty());
        // A failed read leaves the window on the defaults for 136 to 175.
        QCOMPARE(rig->window->settings(), DefaultOptionSettings(136, 175));
        int openings = 0;
        for (auto byte : rig->wire(WireDirection::ToRadio))
            openings += byte == 0xBB;
        QCOMPARE(openings, 4);
    }

    void portMessageIsTheStandardOne() {
        // Port 4 fails to open here, so the error comes on the click itself; the bar is never
        // shown and no runTransfer is needed.
        rig->state.Comm_Port = 4;
        button("Command_read")->click();
        QCOMPARE(rig->prompt.messages.size(), size_t(1));
        QCOMPARE(rig->prompt.messages[0].title, std::string("Operate Prompt"));
        QCOMPARE(rig->prompt.messages[0].text, std::string("Communication Port Open Error ！"));
        QVERIFY(!bar()->isVisible());
        QCOMPARE(label(), QString());
    }
};

ORVEX_TEST_MAIN(OptionTransfersTest)
#include "tst_option_transfers.moc"
