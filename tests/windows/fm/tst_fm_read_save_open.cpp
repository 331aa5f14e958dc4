/*
 * Round-trips the FM area through the editor's buttons. Memory is filled either with one hand-made
 * layout or with seeded random bytes, then read, written once to record the bytes sent, saved,
 * cleared, opened and written again. The opened settings must match the read ones, and the second
 * write must send the same bytes. area, written and press keep the address arithmetic and the
 * click-then-runTransfer order in one place.
 */
#include <QPushButton>
#include <random>

#include "FmWindowRig.h"
#include "support/RadioLikeMemory.h"
#include "support/ReadSaveOpen.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

// Whatever the radio holds, Read, Save, Clear and Open through the editor's buttons give back
// the presets and band boxes as read, and Write sends the same bytes as before.
class FmReadSaveOpenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FmWindowRig> rig;

    QPushButton* button(const char* name) { return rig->control<QPushButton>(name); }
    std::uint8_t* area() { return &rig->memoryAt(kFmAreaAddress); }
    QByteArray written() {
        return {reinterpret_cast<const char*>(area()), kFmWriteBlocks * kFmRecordBytes};
    }
    void press(const char* name) {
        button(name)->click();
        rig->runTransfer();
    }

  private slots:
    void init() {
        rig = std::make_unique<FmWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void readSaveClearOpen_data() {
        QTest::addColumn<unsigned>("seed");  // 0: the radio a user met
        QTest::newRow("preset 9 at 150.12345 MHz") << 0u;
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::newRow(("random memory " + std::to_string(seed)).c_str()) << seed;
    }
    void readSaveClearOpen() {
        QFETCH(unsigned, seed);
        WorkingFolder folder;
        if (seed == 0) {
            // Seed 0 sets every byte to 0xFF, zeroes the first eight bytes of each preset record,
            // and puts preset 9's record at 16 * 8. Its digits 1 5 0 1 2 3 4 5 must come back as
            // 150.12345.
            std::fill_n(area(), kFmReadBytes, 0xFF);
            for (std::size_t n = 0; n < kFmPresetCount; ++n)
                std::fill_n(area() + 16 * n, 8, 0);
            const std::array<std::uint8_t, 16> preset9 = {
                1, 5, 0, 1, 2, 3, 4, 5, 0xFF, 0xFF, 'T', 'E', 'S', 'T', 0xFF, 0xFF};
            std::copy(preset9.begin(), preset9.end(), area() + 16 * 8);
        } else {
            // Seeding mt19937 with the row's number makes each random row produce the same memory
            // on every run.
            std::mt19937 random(seed);
            FillRadioLike(std::span(area(), kFmReadBytes), random);
        }
        press("Command_read");
        const FmSettings read = rig->window->settings();
        if (seed == 0) QCOMPARE(rig->cell(9, 1), QString("150.12345"));
        press("Command_Write");
        const QByteArray sent = written();

        ConfirmInDialog(button("Command_save"), "Form_save_chann", "radio.chann");
        rig->clock.advanceMs(500);
        button("Command_clear")->click();
        QCOMPARE(rig->window->settings().presets, FmSettings{}.presets);
        // Clearing the prompts here leaves only Open's message for the comparison below.
        rig->prompt.messages.clear();
        ConfirmInDialog(button("Command_open"), "Form_open_chann", "radio.chann");
        rig->clock.advanceMs(500);
        QCOMPARE(rig->prompt.texts(),
                 std::vector<std::string>{"FM Radio parameters loaded from the file."});

        const FmSettings opened = rig->window->settings();
        for (std::size_t n = 0; n < read.presets.size(); ++n) {
            QCOMPARE(QString::fromStdString(opened.presets[n].frequency),
                     QString::fromStdString(read.presets[n].frequency));
            // Names are compared in the form NameAsWritten gives, not as they were read.
            QCOMPARE(QString::fromStdString(opened.presets[n].name),
                     QString::fromStdString(NameAsWritten(read.presets[n].name)));
        }
        QVERIFY(opened.bandBoxes == read.bandBoxes);
        // Filling the written range with 0xEE first means any byte the second write leaves
        // untouched shows up in the comparison.
        std::fill_n(area(), kFmWriteBlocks * kFmRecordBytes, 0xEE);
        press("Command_Write");
        QCOMPARE(written().toHex(' '), sent.toHex(' '));
        if (seed == 0) QCOMPARE(written().mid(16 * 8, 8).toHex(), QByteArray("0105000102030405"));
    }
};

ORVEX_TEST_MAIN(FmReadSaveOpenTest)
#include "tst_fm_read_save_open.moc"
