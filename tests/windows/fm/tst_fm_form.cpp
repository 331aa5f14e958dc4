/*
 * Checks the FM presets editor window built by FmWindowRig. It covers the grid of sixteen presets
 * and the band boxes as loaded, captions in the second language, and how typed frequencies and
 * names are normalised or refused. It also covers how each committed row is encoded into
 * Label_chann, and how band-limit boxes are checked when they lose the focus. Data-driven slots
 * pair an input with the cell text, the Label_chann text and the prompt that should follow.
 * messages() flattens the rig's prompts so a whole sequence compares in one QCOMPARE.
 */
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "FmWindowRig.h"
#include "support/TestMain.h"
#include "windows/grid/OverlayDropDown.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Label_chann for a record given as 16 hexadecimal bytes.
QString LabelOf(const char* hex) {
    // Each byte becomes a space followed by its decimal value, so hex "0008FF" gives " 0 8 255";
    // the cast to std::uint8_t keeps 0xFF at 255 where a signed char would give -1.
    QString label;
    for (const char byte : QByteArray::fromHex(hex))
        label += " " + QString::number(std::uint8_t(byte));
    return label;
}

}  // namespace

// The FM presets editor's window: what it shows when it loads, the cell and band-box checks,
// Clear and Close.
class FmFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FmWindowRig> rig;

    // Title and text are joined with "|" so one string list compares both parts of every prompt,
    // in order.
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : rig->prompt.messages)
            texts << QString::fromStdString(m.title + "|" + m.text);
        return texts;
    }

  private slots:
    void init() {
        rig = std::make_unique<FmWindowRig>();
        QVERIFY(rig->activated);
    }
    void cleanup() { rig.reset(); }

    void whatTheWindowShowsWhenItLoads() {
        frm_FM* w = rig->window;
        // The grid's width is the window's content width divided by 1.95, truncated to an int.
        QCOMPARE(rig->grid()->width(), int(w->contentsRect().width() / 1.95));
        // 17 rows: a header row plus presets 1 to 16.
        QCOMPARE(rig->grid()->rows(), 17);
        QCOMPARE(rig->grid()->textMatrix(0, 1).trimmed(), QString("Receive Frequency (MHZ)"));
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(rig->cell(n, 0), QString::number(n));
        // Rows left out of this list are not checked; rows 3 and 15 are loaded empty.
        const QList<std::tuple<int, QString, QString>> presets = {{1, "88.90000", "LMNEW"},
                                                                  {2, "90.40000", "CCTV1"},
                                                                  {3, "", ""},
                                                                  {4, "92.30000", "JTZS2"},
                                                                  {6, "95.50000", "LMBBC"},
                                                                  {8, "96.90000", "CCTV4"},
                                                                  {10, "98.30000", "FJQX"},
                                                                  {12, "103.90000", "CCTV6"},
                                                                  {14, "100.70000", "DNZS3"},
                                                                  {15, "", ""},
                                                                  {16, "105.90000", "CCTV9"}};
        for (const auto& [n, frequency, name] : presets) {
            QCOMPARE(rig->cell(n, 1), frequency);
            QCOMPARE(rig->cell(n, 2), name);
        }
        QCOMPARE(rig->control<QLineEdit>("Text_pvfo1_FM")->text(), QString("87.50000"));
        QCOMPARE(rig->control<QLineEdit>("Text_pvfo2_FM")->text(), QString("108.00000"));
        QCOMPARE(rig->box("Text_pvfo1_A")->text(), QString("136.00000"));
        QCOMPARE(rig->box("Text_pvfo2_A")->text(), QString("174.00000"));
        QCOMPARE(rig->box("Text_pvfo1_B")->text(), QString("400.00000"));
        QCOMPARE(rig->box("Text_pvfo2_B")->text(), QString("470.00000"));
        QVERIFY(!rig->cellEditor()->isVisible());
        QVERIFY(rig->control<OverlayDropDown>("Combo_edit"));
        QVERIFY(!rig->control<OverlayDropDown>("Combo_edit")->isVisible());
        QVERIFY(!rig->control<QProgressBar>("ProgressBar1")->isVisible());
        QCOMPARE(rig->control<QLabel>("Label_A")->text(),
                 QString("the range of A band Frequency "));
        QCOMPARE(rig->control<QLabel>("LB_TO_B")->text(), QString("TO"));
    }

    void chineseCaptions() {
        // The rig from init is dropped and a fresh one built, and its window is deleted before
        // open, so the window opened next is built with Language_Flag already set to 1.
        rig.reset();
        rig = std::make_unique<FmWindowRig>();
        rig->state.Language_Flag = 1;
        delete rig->window.data();
        rig->open();
        QCOMPARE(rig->window->windowTitle(), QString("FM 收音机频道编辑"));
        QCOMPARE(rig->control<QLabel>("Lb_range")->text(), QString(" FM 收音频率范围"));
        QCOMPARE(rig->control<QPushButton>("Command_Write")->text(), QString("写  入"));
        QCOMPARE(rig->grid()->textMatrix(0, 0), QString("FM 频 道 号"));
    }

    // A committed frequency, its message, and the row as Label_chann shows it encoded.
    void frequencyCommit_data() {
        // Label_chann holds sixteen bytes. The first eight are the frequency's digits, one per
        // byte, hundreds first, padded with zeros: 108 gives 1 0 8 0 and 88.9 gives 0 8 8 9. The
        // last eight hold the name bytes with 255 as filler.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("label");
        QTest::newRow("87.5") << 1 << "87.5"
                              << "87.50000"
                              << "LMNEW" << false << LabelOf("0008070500000000FF4C4D4E4557FFFF");
        // A refused frequency is replaced by 87.50000 whichever side of the range it fell on, as
        // the 108.1 row shows too, and the label then encodes 87.5.
        QTest::newRow("87.4 refused")
            << 1 << "87.4"
            << "87.50000"
            << "LMNEW" << true << LabelOf("0008070500000000FF4C4D4E4557FFFF");
        QTest::newRow("108") << 3 << "108"
                             << "108.00000"
                             << "" << false << LabelOf("0100080000000000FFFFFFFFFFFFFFFF");
        QTest::newRow("108.1 refused") << 3 << "108.1"
                                       << "87.50000"
                                       << "" << true << LabelOf("0008070500000000FFFFFFFFFFFFFFFF");
        QTest::newRow("100") << 3 << "100"
                             << "100.00000"
                             << "" << false << LabelOf("0100000000000000FFFFFFFFFFFFFFFF");
        QTest::newRow("88.9") << 3 << "88.9"
                              << "88.90000"
                              << "" << false << LabelOf("0008080900000000FFFFFFFFFFFFFFFF");
        QTest::newRow("99.9") << 2 << "99.9"
                              << "99.90000"
                              << "CCTV1" << false << LabelOf("0009090900000000FF4343545631FFFF");
        // Emptying the frequency clears the name too, and the label then holds only zeros and
        // 255s.
        QTest::newRow("emptied clears the row")
            << 2 << ""
            << ""
            << "" << false << LabelOf("0000000000000000FFFFFFFFFFFFFFFF");
    }
    // init runs before every data row, so each row starts from the loaded presets, not from the
    // row before; that is why row 1 still carries LMNEW.
    void frequencyCommit() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QFETCH(QString, label);
        rig->type(row, 1, typed);
        QCOMPARE(rig->cell(row, 1), shown);
        QCOMPARE(rig->cell(row, 2), name);
        QCOMPARE(rig->label(), label);
        QCOMPARE(messages(), refused ? QStringList{"Operate prompt|Over the range of receive "
                                                   "frequency ."}
                                     : QStringList{});
    }

    void nameCommit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("tooLong");
        QTest::addColumn<QString>("label");
        // Names are trimmed of surrounding blanks, upper-cased and cut to six letters; only the
        // cut raises a prompt. The leading bytes 0 8 8 9 are row 1's loaded 88.90000.
        QTest::newRow("abcdefgh") << 1 << "abcdefgh"
                                  << "ABCDEF" << true
                                  << LabelOf("0008080900000000414243444546FFFF");
        QTest::newRow("fm") << 1 << " fm "
                            << "FM" << false << LabelOf("0008080900000000FFFFFF464DFFFFFF");
        // Row 3 has no frequency, so a typed name is dropped and the label stays all zeros and
        // 255s.
        QTest::newRow("no name without a frequency")
            << 3 << "radio"
            << "" << false << LabelOf("0000000000000000FFFFFFFFFFFFFFFF");
    }
    void nameCommit() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, tooLong);
        QFETCH(QString, label);
        rig->type(row, 2, typed);
        QCOMPARE(rig->cell(row, 2), shown);
        QCOMPARE(rig->label(), label);
        QCOMPARE(messages(), tooLong ? QStringList{"Operate Prompt|The letter of channel name max "
                                                   "6 bit . "}
                                     : QStringList{});
    }

    void theGridLosingTheFocusEncodesItsRow() {
        rig->grid()->setCurrentCell(4, 1);
        rig->grid()->view()->setFocus(Qt::MouseFocusReason);
        rig->grid()->setTextMatrix(4, 1, "101.10000");  // as if the row had been changed
        // setTextMatrix bypasses the cell editor, so only this focus change can have encoded row
        // 4. The label's first bytes 1 0 1 1 are the digits of 101.1.
        rig->box("Text_pvfo1_A")->setFocus(Qt::MouseFocusReason);
        QVERIFY(rig->label().startsWith(" 1 0 1 1 0 0 0 0 255"));
    }

    void scrollingHidesTheCellEditor() {
        // Clicking a frequency cell opens the cell editor; the emitted scrolled signal must hide
        // it.
        rig->click(2, 1);
        QVERIFY(rig->cellEditor()->isVisible());
        emit rig->grid()->scrolled();
        QVERIFY(!rig->cellEditor()->isVisible());
    }

    // Band boxes losing the focus: the A band is 136-174 MHz, the B band 400-470 MHz.
    void bandBoxes_data() {
        // A value outside its band falls back to that box's own limit. An accepted value loses its
        // fraction: 140.4 is shown as 140.00000 with no prompt.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("A lower 300") << "Text_pvfo1_A"
                                     << "300"
                                     << "136.00000"
                                     << "Over the range of A band lower limit frequency .";
        QTest::newRow("A lower 140.4") << "Text_pvfo1_A"
                                       << "140.4"
                                       << "140.00000"
                                       << "";
        QTest::newRow("A upper 175") << "Text_pvfo2_A"
                                     << "175"
                                     << "174.00000"
                                     << "Over the range of A band upper limit frequency .";
        QTest::newRow("B upper 399") << "Text_pvfo2_B"
                                     << "399"
                                     << "470.00000"
                                     << "Over the range of B band upper limit frequency .";
    }
    void bandBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        const QByteArray name = box.toLatin1();
        // The focus moves to a different box so the edited box really loses it. Text_pvfo2_B
        // cannot take the focus from itself, so its row moves the focus to Text_pvfo1_A instead.
        rig->typeBox(name.constData(), typed,
                     box == "Text_pvfo2_B" ? "Text_pvfo1_A" : "Text_pvfo2_B");
        QCOMPARE(rig->box(name.constData())->text(), shown);
        QCOMPARE(messages(),
                 message.isEmpty() ? QStringList{} : QStringList{"Operate prompt|" + message});
    }

    // A lower limit above the upper one, or an upper one below the lower, gives way to the
    // band's own limit.
    void bandBoxOrder() {
        // Text_pvfo2_B is set directly, without a focus change, so only the typed lower limit is
        // checked against it. 430 is above 420, so it falls back to the B band's 400.
        rig->box("Text_pvfo2_B")->setText("420.00000");
        rig->typeBox("Text_pvfo1_B", "430", "Text_pvfo1_A");
        QCOMPARE(rig->box("Text_pvfo1_B")->text(), QString("400.00000"));
        // Likewise, 140 typed under an A lower limit of 150 falls back to the A band's 174.
        rig->box("Text_pvfo1_A")->setText("150.00000");
        rig->typeBox("Text_pvfo2_A", "140", "Text_pvfo1_B");
        QCOMPARE(rig->box("Text_pvfo2_A")->text(), QString("174.00000"));
        QCOMPARE(
            messages(),
            (QStringList{
                "Operate prompt|The lower limit frequency can not bigger than the upper limit .",
                "Operate prompt|The upper limit frequency can not small than the upper limit ."}));
    }

    void aTenCharacterBandBoxNamesTheLimits() {
        TextBox* box = rig->box("Text_pvfo2_B");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        // Ten characters are typed without any focus change, so the prompt comes from the typing
        // itself, and the box keeps the focus afterwards.
        QTest::keyClicks(box, "470.000000");
        QCOMPARE(messages(), QStringList{"Operate prompt|The availability range of  B band "
                                         "frequency is from  400.00000MHZ to 470.00000MHZ   "});
        QVERIFY(box->hasFocus());
    }

    void clearEmptiesPresetsAndBandBoxes() {
        // The click opens the cell editor first, so the check below shows that Clear hides it as
        // well.
        rig->click(2, 1);
        rig->control<QPushButton>("Command_clear")->click();
        for (int n = 1; n <= 16; ++n) {
            QCOMPARE(rig->cell(n, 1), QString());
            QCOMPARE(rig->cell(n, 2), QString());
        }
        for (const char* name : {"Text_pvfo1_A", "Text_pvfo2_A", "Text_pvfo1_B", "Text_pvfo2_B"})
            QCOMPARE(rig->box(name)->text(), QString());
        QVERIFY(!rig->cellEditor()->isVisible());
        // Clear leaves the FM range box alone; only the presets and the four band boxes are
        // emptied.
        QCOMPARE(rig->control<QLineEdit>("Text_pvfo1_FM")->text(), QString("87.50000"));
    }
};

ORVEX_TEST_MAIN(FmFormTest)
#include "tst_fm_form.moc"
