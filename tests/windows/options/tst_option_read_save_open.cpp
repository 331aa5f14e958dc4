/*
 * Fills the radio's option area with seeded pseudo-random bytes, reads it into the editor, and
 * checks that Save to file, Default and Open bring back the settings exactly as read. Twelve rows
 * each run on a fresh rig built in init and dropped in cleanup, so no row sees another's memory or
 * prompts. A Write straight after the read records the bytes sent. A second Write after Open must
 * send the same bytes.
 */
#include <QPushButton>
#include <random>

#include "OptionWindowRig.h"
#include "support/RadioLikeMemory.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Whatever the radio holds, Read, Save, Default and Open through the editor's buttons give
// back the settings as read, and Write sends the same bytes as before.
class OptionReadSaveOpenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OptionWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    // The option image starts at radio address 0x0220; every read and write check here looks at
    // kOptionImageSize bytes from this point.
    std::uint8_t* area() { return &rig->memoryAt(0x0220); }
    // Copies the image out of the simulated memory, so the copy survives the later overwrite with
    // 0xEE.
    QByteArray written() { return {reinterpret_cast<const char*>(area()), kOptionImageSize}; }
    void press(const char* name) {
        button(name)->click();
        // click only starts the exchange; runTransfer drives it to its end, so each press returns
        // with the transfer finished.
        rig->runTransfer();
    }

  private slots:
    void init() {
        rig = std::make_unique<OptionWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void readSaveDefaultOpen_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::newRow(("random memory " + std::to_string(seed)).c_str()) << seed;
    }
    void readSaveDefaultOpen() {
        QFETCH(unsigned, seed);
        WorkingFolder folder;
        std::mt19937 random(seed);
        // Fills 256 bytes, four 64-byte blocks from 0x0220, so a given seed always gives the same
        // radio contents.
        FillRadioLike(std::span(area(), 4 * 64), random);
        press("Command_read");
        const OptionSettings read = rig->window->settings();
        press("Command_Write");
        const QByteArray sent = written();

        ConfirmInDialog(button("Command_save"), "Form_save_menu", "radio.menu");
        rig->clock.advanceMs(500);
        button("Command_def")->click();
        // Clearing after Default leaves only the messages raised by Open for the single-text check
        // below.
        rig->prompt.messages.clear();
        ConfirmInDialog(button("Command_open"), "Form_open_menu", "radio.menu");
        rig->clock.advanceMs(500);
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"Succeed fold the optional parameters from file."});
        QCOMPARE(rig->window->settings(), read);
        // The memory is spoiled first, so the comparison can pass only if Write sends every byte
        // again.
        std::fill_n(area(), kOptionImageSize, 0xEE);
        press("Command_Write");
        QCOMPARE(written().toHex(' '), sent.toHex(' '));
    }
};

ORVEX_TEST_MAIN(OptionReadSaveOpenTest)
#include "tst_option_read_save_open.moc"
