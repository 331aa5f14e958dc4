/*
 * Checks four editors (channels, options, DTMF, FM presets) against a radio that never answers or
 * never acknowledges a write frame. Each row sets faults on the simulated radio, runs a Read or
 * Write to its end, and checks the port attempts, status panel 2, the label, the missing message
 * box and the bar. It then clears the faults and checks that a following Read shows progress and
 * completes normally. EditorKind supplies each editor's rig factory, write button and the label
 * expected after a successful read.
 */
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <map>

#include "core/channels/ChannelTexts.h"
#include "core/fm/FmTexts.h"
#include "core/link/LinkTexts.h"
#include "core/options/OptionTexts.h"
#include "support/QtText.h"
#include "support/TestMain.h"
#include "windows/channels/ChannelWindowRig.h"
#include "windows/dtmf/DtmfWindowRig.h"
#include "windows/editor/AnyEditorRig.h"
#include "windows/fm/FmWindowRig.h"
#include "windows/options/OptionWindowRig.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Unlike the frame contract test, the rigs here are built without a language; each row sets
// Language_Flag itself.
struct EditorKind {
    std::function<std::unique_ptr<AnyEditorRig>()> make;
    const char* writeButton;
    // Picked by language at the end, after a successful read, and compared with the label.
    Bilingual readDoneLabel;
};

const std::map<QString, EditorKind>& Editors() {
    static const std::map<QString, EditorKind> editors{
        {"frm_chann",
         {[] { return std::make_unique<RigOf<ChannelWindowRig>>(); }, "Command_Write",
          channel_texts::kReadDoneLabel}},
        {"frm_option",
         {[] { return std::make_unique<RigOf<OptionWindowRig>>(); }, "Command_Write",
          option_texts::kReadDoneLabel}},
        {"frm_dtmf",
         {[] { return std::make_unique<RigOf<DtmfWindowRig>>(); }, "Command_write",
          link_texts::kSignalReadDoneLabel}},
        {"frm_FM",
         {[] { return std::make_unique<RigOf<FmWindowRig>>(); }, "Command_Write",
          fm_texts::kReadDoneLabel}},
    };
    return editors;
}

}  // namespace

// The editors that report a radio without answer in status panel 2 (channels, options, DTMF,
// FM presets): once the last attempt is over, their label no longer says that they are
// connecting, and the next transfer runs as if nothing had happened.
class EditorNoAnswerTest : public QObject {
    Q_OBJECT

  private slots:
    void faultShownAfterTheLastAttempt_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("stalledFrame");  // 0: the radio stays silent
        for (const auto& [name, kind] : Editors()) {
            const QByteArray editor = name.toUtf8();
            QTest::addRow("%s, silent, Read, English", editor.data()) << name << 0 << false << 0;
            QTest::addRow("%s, silent, Read, Chinese", editor.data()) << name << -1 << false << 0;
            QTest::addRow("%s, silent, Write, English", editor.data()) << name << 0 << true << 0;
            QTest::addRow("%s, third frame never acknowledged, Chinese", editor.data())
                << name << -1 << true << 3;
        }
    }
    void faultShownAfterTheLastAttempt() {
        QFETCH(QString, editor);
        QFETCH(int, language);
        QFETCH(bool, write);
        QFETCH(int, stalledFrame);
        const EditorKind& kind = Editors().at(editor);
        const std::unique_ptr<AnyEditorRig> rig = kind.make();
        LinkRig& link = rig->link();
        // Set directly on the shared state after the window loaded, so the texts picked during the
        // transfer follow this value.
        link.state.Language_Flag = static_cast<std::int16_t>(language);
        if (stalledFrame == 0) {
            link.radio.faults().silent = true;
        } else {
            // With withholdAckEveryTime the chosen write frame is never acknowledged in any
            // attempt, so every attempt stalls partway.
            link.radio.faults().withholdAckOfWriteFrame = stalledFrame;
            link.radio.faults().withholdAckEveryTime = true;
        }

        rig->press(write ? kind.writeButton : "Command_read");
        QCOMPARE(rig->label(), Q(link_texts::kConnectingLabel.pick(language)));
        rig->runTransfer();
        // Four port openings show that every attempt ran before the fault was reported.
        QCOMPARE(link.ports.stats(1).opens, 4);
        QCOMPARE(link.panels.panel(2), std::string(link_texts::kFault.pick(language)));
        QCOMPARE(rig->label(), Q(link_texts::kFaultLabel.pick(language)));
        QVERIFY(link.prompt.messages.empty());  // no message box for a radio without answer
        // The bar stays as the last attempt left it.
        QVERIFY(rig->bar()->isVisible());
        // A silent radio never moves the bar, while a stall at frame 3 leaves it above zero from
        // the frames already acknowledged.
        if (stalledFrame == 0)
            QCOMPARE(rig->bar()->value(), 0);
        else
            QVERIFY(rig->bar()->value() > 0);

        // The radio answers again: the next Read shows its progress and completes.
        link.radio.faults() = RadioFaults{};
        rig->press("Command_read");
        QCOMPARE(rig->label(), Q(link_texts::kConnectingLabel.pick(language)));
        QCOMPARE(rig->bar()->value(), 0);
        // Waits up to 60 s of simulated time for the first progress, which must replace both the
        // fault and the connecting label.
        QVERIFY(link.clock.runUntil([&] { return rig->bar()->value() > 0; }, Micros(60'000'000)));
        QVERIFY(rig->label() != Q(link_texts::kFaultLabel.pick(language)));
        QVERIFY(rig->label() != Q(link_texts::kConnectingLabel.pick(language)));
        rig->runTransfer();
        QCOMPARE(rig->label(), Q(kind.readDoneLabel.pick(language)));
        QCOMPARE(rig->bar()->value(), 100);
        // The single message is the end of the successful read; the failed transfer raised none.
        QCOMPARE(link.prompt.messages.size(), size_t(1));
        QCOMPARE(link.panels.panel(2), std::string(link_texts::kConnected.pick(language)));
    }
};

ORVEX_TEST_MAIN(EditorNoAnswerTest)
#include "tst_editor_no_answer.moc"
