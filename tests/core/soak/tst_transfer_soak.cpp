/*
 * Runs hundreds of randomized transfers against a simulated radio and checks that each one ends
 * cleanly. A SoakTransfer takes its job from its seed: one area read, one area write, or the
 * identification. It fills the radio's memory with random bytes and builds the matching plan. It
 * wraps that plan in a WatchedPlan and the port in a CountingPort. Each exchange start and each
 * successful open then calls drawFault, which clears the radio's faults and sometimes injects one.
 * After every clock step, seizePort lets a second port take port 1 once the engine frees it. The
 * test slot runs consecutive seeds, tallies the injected faults and the outcomes, and fails if any
 * transfer broke a promise.
 */
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "CountingPort.h"
#include "WatchedPlan.h"
#include "core/image/RadioArea.h"
#include "core/link/IdentificationPlan.h"
#include "core/link/LinkTexts.h"
#include "core/wholeradio/AreaPlan.h"
#include "support/LinkRig.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// What can go wrong in one exchange between the PC and the radio.
enum class Fault {
    // drawFault picks from 1 upward and the tally starts at 1, so this entry is never injected or
    // reported.
    None,
    Silence,                   // the radio hears nothing and answers nothing
    JunkBeforeIdentification,  // noise ahead of the identification reply
    WrongFamily,               // a radio of another family answers
    ShortReply,                // the identification or read reply stops early
    LostAck,                   // the next write frame is stored but not acknowledged
    ExtraAcks,                 // the acknowledgement comes more than once
    JunkAfterAck,              // noise after the acknowledgement
    SlowRadio,                 // the reply starts late, up to three times the watchdog
    CablePulled,               // after a few more bytes the cable is gone
    PortFailsToOpen,           // another program takes the port the moment it is free
};
// The count assumes PortFailsToOpen stays last, and kFaultNames needs one name per kind in enum
// order.
constexpr int kFaultKinds = static_cast<int>(Fault::PortFailsToOpen) + 1;
constexpr std::array<const char*, kFaultKinds> kFaultNames = {
    "none",         "silence",           "junk before identification",
    "wrong family", "short reply",       "lost ack",
    "extra acks",   "junk after ack",    "slow radio",
    "cable pulled", "port fails to open"};

// Indexed by the outcome's underlying value, so these names follow the order of TransferOutcome.
constexpr std::array<const char*, 4> kOutcomeNames = {"completed", "no answer", "port failed",
                                                      "port not opened"};

// Checked against CountingPort::opens, which counts only successful opens, one per attempt.
constexpr int kMaxAttempts = 4;
// For example, drawFault returns early unless random_() % 6 is 0. The same test decides whether
// the port is taken before the transfer starts.
constexpr int kOneFaultIn = 6;  // an exchange goes wrong with this chance, 1 in n
// Each area gives two jobs, an even read and an odd write, and the last job is identification.
// With three areas, for example, kJobs is 7 and job 6 identifies.
constexpr int kJobs = static_cast<int>(kRadioAreas.size()) * 2 + 1;

// Unset or empty gives the fallback; text that atoi cannot parse gives 0.
int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

// One transfer on a fresh radio, with its faults drawn from `seed`: an area read or written
// through its editor's plan and engine settings, or the main window's identification.
class SoakTransfer {
  public:
    // The job is the generator's first draw, so a given seed always repeats the same job and the
    // same later draws.
    explicit SoakTransfer(std::uint32_t seed) : random_(seed) {
        // For example, job 5 gives area index 2 and, being odd, a write.
        const int job = pick(0, kJobs - 1);
        identification_ = job == kJobs - 1;
        if (!identification_) {
            area_ = kRadioAreas[static_cast<std::size_t>(job / 2)];
            mode_ = job % 2 == 0 ? TransferMode::Read : TransferMode::Write;
        }
    }

    // Runs the transfer to its end; the broken promises, if any, one a line.
    std::string run(std::array<int, kFaultKinds>& injected, std::map<std::string, int>& ends) {
        // drawFault reaches this through callbacks fired during run, so it is only meaningful
        // while run is on the stack.
        injected_ = &injected;
        // The language flag is random, 0 or -1. The fault texts checked at the end are picked with
        // the same flag.
        rig_.state.Language_Flag = random_() % 2 == 0 ? 0 : -1;
        const RadioAreaRange range = AreaRange(area_);
        // The range is inclusive of last, so every byte of the area gets a random value.
        for (std::uint32_t a = range.first; a <= range.last; ++a)
            rig_.radio.memory()[a] = static_cast<std::uint8_t>(random_());

        // These and the watched plan are declared before the engine, so they are destroyed after
        // it while it still refers to them.
        std::unique_ptr<AreaPlan> area;
        IdentificationPlan identification({});
        BlockPlan* inner = &identification;
        EngineSettings settings = IdentificationPlan::Settings();
        // Kept so a completed write can be compared with the radio's memory.
        std::vector<std::uint8_t> written;
        if (!identification_) {
            area = MakeAreaPlan(area_, rig_.state);
            inner = &area->plan();
            settings = area->settings();
            if (mode_ == TransferMode::Write) {
                written.resize(range.size());
                for (auto& byte : written)
                    byte = static_cast<std::uint8_t>(random_());
                // A refusal is reported as a broken promise, and the transfer never starts.
                if (!area->setWriteBytes(written)) return "the area plan refused its bytes\n";
            } else {
                area->beforeRead();
            }
        }
        WatchedPlan plan(*inner);
        // Each later exchange clears the previous fault. The acknowledged-frame count lets LostAck
        // aim at the next frame to come.
        plan.onNextExchange = [&] { drawFault(plan.framesAcknowledged); };

        // The reference stays valid after ownership moves to the engine, because the engine lives
        // until run returns.
        auto counting = std::make_unique<CountingPort>(rig_.ports.factory()());
        CountingPort& port = *counting;
        // No frame has been acknowledged at an open, so 0 is passed.
        port.onOpened = [&] { drawFault(0); };  // the identification exchange of an attempt
        RecordingView view;
        TransferEngine engine(rig_.state, rig_.clock, rig_.prompt, rig_.panels, std::move(counting),
                              plan, settings, &view);
        std::vector<TransferOutcome> outcomes;
        // The handler collects every end, so a second report shows up as a size other than one.
        engine.setFinishedHandler([&](TransferOutcome outcome) { outcomes.push_back(outcome); });

        // One transfer in six also has its port taken before it starts, so the first open can
        // fail.
        if (random_() % kOneFaultIn == 0) {
            ++injected[static_cast<std::size_t>(Fault::PortFailsToOpen)];
            takePortWhenFree();
        }
        // Before start the engine does not hold port 1, so a waiting blocker grabs it here.
        seizePort();
        if (identification_)
            engine.restart(TransferMode::Identify);
        else
            engine.startByButton(mode_);

        constexpr long kStepLimit = 5'000'000;
        // The loop stops once exactly one outcome exists and no timer is armed. It also stops when
        // step reports nothing left, or after five million steps, so a hang fails the checks
        // instead of stalling the test.
        for (long steps = 0; !(outcomes.size() == 1 && !rig_.clock.anyArmed()); ++steps) {
            if (steps == kStepLimit || !rig_.clock.step()) break;
            // After each step the blocker gets its chance, taking the port the moment the engine
            // closes it.
            seizePort();
        }
        blocker_.reset();

        std::ostringstream broken;
        // Failed promises are collected one per line rather than stopping at the first.
        const auto expect = [&](bool kept, const char* promise) {
            if (!kept) broken << promise << '\n';
        };
        expect(outcomes.size() == 1, "the end of the transfer is told exactly once");
        expect(!engine.isBusy(), "both busy flags are clear");
        expect(!engine.retryPending(), "no retry is pending");
        expect(!rig_.clock.anyArmed(), "every timer is stopped");
        expect(!engine.port().isOpen(), "the port is closed");
        expect(port.opens <= kMaxAttempts, "at most four attempts");
        // The outcome-specific checks need exactly one outcome to go by.
        if (outcomes.size() != 1) return broken.str();

        const TransferOutcome outcome = outcomes.front();
        ++ends[kOutcomeNames[static_cast<std::size_t>(outcome)]];
        const bool completed = outcome == TransferOutcome::Completed;
        if (identification_) {
            if (completed) {
                expect(engine.identified(), "a completed identification identified the radio");
                expect(engine.identifiedBand().lower == rig_.radio.config().bandLowMHz,
                       "the identified band is the radio's");
            }
        } else if (mode_ == TransferMode::Read) {
            if (completed) {
                expect(plan.decodes == 1, "a completed read is decoded once");
                // A completed read must equal the area's bytes in the radio's memory.
                expect(area->readBytes() == ExtractArea(rig_.radio.memory(), area_),
                       "a completed read brought the radio's memory");
            } else {
                expect(plan.decodes == 0, "a failed read is not decoded");
                const auto& read = area->readBytes();
                // A failed read leaves every read byte at 0xFF.
                expect(std::all_of(read.begin(), read.end(), [](auto b) { return b == 0xFF; }),
                       "a failed read changed nothing");
            }
        } else if (completed) {
            expect(ExtractArea(rig_.radio.memory(), area_) == written,
                   "a completed write put every byte into the radio");
        }
        // This is the flag set at the start of run, so the expected texts match what the engine
        // showed.
        const int language = rig_.state.Language_Flag;
        const std::string panelFault(link_texts::kFault.pick(language));
        const std::string labelFault(link_texts::kFaultLabel.pick(language));
        // Only the last label the view recorded counts.
        const bool labelShowsFault = !view.labels.empty() && view.labels.back() == labelFault;
        if (outcome == TransferOutcome::PortFailed) {
            expect(rig_.panels.panel(2) == panelFault,
                   "after a port failure panel 2 shows the fault");
            expect(labelShowsFault, "after a port failure the label shows the fault");
        }
        if (outcome == TransferOutcome::NoAnswer) {
            expect(labelShowsFault, "a silent radio shows in the editor's label");
            // When the settings report failures in the editor, panel 2 is not checked for a silent
            // radio.
            if (!settings.failureInEditor)
                expect(rig_.panels.panel(2) == panelFault, "a silent radio shows in panel 2");
        }
        return broken.str();
    }

    [[nodiscard]] std::string describe() const {
        if (identification_) return "identification";
        return std::string(AreaName(area_)) + (mode_ == TransferMode::Read ? " read" : " write");
    }

  private:
    // Both ends are inclusive: pick(1, 3) yields 1, 2 or 3.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Draws bytes until count of them differ from avoid, so the noise never contains that byte.
    std::vector<std::uint8_t> noise(int count, std::uint8_t avoid) {
        std::vector<std::uint8_t> bytes;
        while (static_cast<int>(bytes.size()) < count) {
            const auto byte = static_cast<std::uint8_t>(random_());
            if (byte != avoid) bytes.push_back(byte);
        }
        return bytes;
    }

    // The faults of the previous exchange end; the next one may bring its own.
    void drawFault(int framesAcknowledged) {
        RadioFaults& faults = rig_.radio.faults();
        // Resetting here makes each fault last exactly one exchange; the family byte is restored
        // for the same reason.
        faults = RadioFaults{};
        rig_.radio.config().familyByte = 0xA0;
        if (random_() % kOneFaultIn != 0) return;
        // Draws uniformly among kinds 1 to 10, never None.
        const auto fault = static_cast<Fault>(pick(1, kFaultKinds - 1));
        ++(*injected_)[static_cast<std::size_t>(fault)];
        switch (fault) {
            case Fault::None:
                break;
            case Fault::Silence:
                faults.silent = true;
                break;
            case Fault::JunkBeforeIdentification:
                faults.junkBeforeIdentification = noise(pick(1, 12), 0xAA);
                break;
            case Fault::WrongFamily:
                // The values drawn, 0 to 0x9F, never equal the 0xA0 restored above.
                rig_.radio.config().familyByte = static_cast<std::uint8_t>(pick(0, 0x9F));
                break;
            case Fault::ShortReply:
                // Both lengths are set, so the fault cuts short whichever reply comes next:
                // identification up to 8 bytes, read reply up to 68.
                faults.identificationLength = pick(0, 8);
                faults.readReplyLength = pick(0, 68);
                break;
            case Fault::LostAck:
                // For example, after two acknowledged frames the third one loses its
                // acknowledgement.
                faults.withholdAckOfWriteFrame = framesAcknowledged + 1;
                break;
            case Fault::ExtraAcks:
                faults.extraAcks = pick(1, 3);
                break;
            case Fault::JunkAfterAck:
                faults.junkAfterAck = noise(pick(1, 4), 0x06);
                break;
            case Fault::SlowRadio:
                faults.responseDelayMs = pick(50, 3000);
                break;
            case Fault::CablePulled:
                faults.pullCableAfterBytes = pick(1, 90);
                break;
            case Fault::PortFailsToOpen:
                // Mid-transfer the port is only taken once the engine frees it, so the next open
                // finds it in use.
                takePortWhenFree();
                break;
        }
    }

    // One blocker is created per transfer and reused; the flag asks seizePort to use it.
    void takePortWhenFree() {
        if (!blocker_) blocker_ = rig_.ports.factory()();
        blockerWaiting_ = true;
    }
    void seizePort() {
        // Acts only when a take is pending, port 1 exists and nobody holds it open.
        if (!blockerWaiting_ || !rig_.ports.exists(1) || rig_.ports.isHeldOpen(1)) return;
        blocker_->open(1, LineSettings{});
        blockerWaiting_ = false;
    }

    // Every random choice comes from this generator in a fixed order, which is what makes a seed
    // repeatable.
    std::mt19937 random_;
    LinkRig rig_;
    bool identification_ = false;
    RadioArea area_ = RadioArea::options;
    TransferMode mode_ = TransferMode::Identify;
    std::array<int, kFaultKinds>* injected_ = nullptr;
    std::unique_ptr<SerialPort> blocker_;
    bool blockerWaiting_ = false;
};

}  // namespace

// Thousands of transfers of every plan, each exchange with a fault drawn from a seeded
// random generator. ORVEX_SOAK_TRANSFERS sets how many (default 500), ORVEX_SOAK_SEED the
// seed of the first (default 1); a failing transfer prints its seed, and
// ORVEX_SOAK_SEED=<seed> ORVEX_SOAK_TRANSFERS=1 repeats it alone.
class TransferSoakTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTransferEndsCleanly() {
        const int transfers = EnvironmentNumber("ORVEX_SOAK_TRANSFERS", 500);
        const auto first = static_cast<std::uint32_t>(EnvironmentNumber("ORVEX_SOAK_SEED", 1));
        std::array<int, kFaultKinds> injected{};
        std::map<std::string, int> outcomes;
        int failures = 0;
        for (int i = 0; i < transfers; ++i) {
            // Seeds are consecutive from the first, so the Nth transfer uses first + N.
            const std::uint32_t seed = first + static_cast<std::uint32_t>(i);
            SoakTransfer transfer(seed);
            const std::string broken = transfer.run(injected, outcomes);
            if (broken.empty()) continue;
            ++failures;
            // Prints the seed and the job so the failure can be repeated alone.
            qWarning().noquote() << "seed" << seed << "(" << transfer.describe().c_str() << "):\n"
                                 << broken.c_str();
        }
        QString tally;
        // Starts at 1, skipping the None kind that is never injected.
        for (int k = 1; k < kFaultKinds; ++k)
            tally += QString("  %1: %2\n")
                         .arg(kFaultNames[static_cast<std::size_t>(k)])
                         .arg(injected[static_cast<std::size_t>(k)]);
        // The map orders outcome names alphabetically.
        for (const auto& [name, count] : outcomes)
            tally += QString("  ended %1: %2\n").arg(name.c_str()).arg(count);
        qInfo().noquote() << transfers << "transfers from seed" << first
                          << ", faults injected and ends:\n"
                          << tally;
        // The comparison runs only after every transfer, so one run lists every failing seed.
        QCOMPARE(failures, 0);
    }
};

ORVEX_TEST_APPLESS_MAIN(TransferSoakTest)
#include "tst_transfer_soak.moc"
