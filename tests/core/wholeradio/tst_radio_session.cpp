/*
 * Runs whole-radio read, write and verify tasks as RadioSessions against simulated radios on one
 * virtual clock. It checks each SessionReport: result, band, areas read or written, byte
 * differences and failed area. A Bench attaches three radios to COM1–COM3 of one SimulatedPorts
 * and builds sessions from a SessionTask and a port number. runAll starts the given sessions and
 * advances the clock until each has finished. Helpers seed memory with FillKnown, build a
 * RadioImage from a radio's current bytes with ImageOf, and look for write frames in a transcript
 * with WroteAnything.
 */
#include <QtTest>

#include <memory>

#include "core/fivetone/FiveToneImage.h"
#include "core/sim/SimulatedPorts.h"
#include "core/sim/SimulatedRadio.h"
#include "core/sim/VirtualClock.h"
#include "core/wholeradio/RadioSession.h"
#include "support/TestMain.h"

using namespace orvex;

// Lets RadioArea serve as a QTest data column in writeMovesOnlyTheChosenAreas.
Q_DECLARE_METATYPE(orvex::RadioArea)

namespace {

// The five-tone planes span 0x2000 to 0x23FF, the 1024 bytes just before the five-tone area at
// 0x2400; a write generates them from that area instead of copying them.
constexpr std::uint16_t kFiveTonePlanes = 0x2000;
constexpr std::uint16_t kFiveToneArea = 0x2400;

// Copies kRadioAreas into a vector in its own order, the form that SessionTask::areas and
// report.written compare against.
std::vector<RadioArea> AllAreas() {
    return {kRadioAreas.begin(), kRadioAreas.end()};
}

// A memory in which every byte tells its address.
void FillKnown(SimulatedRadio& radio, int seed) {
    // Each byte is (a*7 + a/256 + seed) & 0xFF, e.g. 0x0231 with seed 0 gives 3927 + 2 = 3929, low
    // byte 0x59. The a/256 term shifts the pattern from page to page, and two seeds less than 256
    // apart give different bytes at every address.
    for (std::size_t a = 0; a < radio.memory().size(); ++a)
        radio.memory()[a] =
            static_cast<std::uint8_t>((a * 7 + a / 256 + static_cast<std::size_t>(seed)) & 0xFF);
}

RadioImage ImageOf(const SimulatedRadio& radio, const std::vector<RadioArea>& areas) {
    // Takes band and family from the radio's configuration and the chosen areas from its current
    // memory, with fixed version and time strings.
    RadioImage image;
    image.bandLowerMHz = radio.config().bandLowMHz;
    image.bandUpperMHz = radio.config().bandHighMHz;
    image.familyByte = radio.config().familyByte;
    image.programVersion = "test";
    image.time = "2026-12-10T00:00:00Z";
    for (RadioArea area : areas)
        image.areas[area] = ExtractArea(radio.memory(), area);
    return image;
}

// verifyAfterWrite reads the areas back after writing, and force lets a write go ahead despite a
// band mismatch, as the tests below show.
SessionTask Task(SessionTask::Kind kind, std::vector<RadioArea> areas, RadioImage image,
                 bool verifyAfterWrite, bool force) {
    SessionTask task;
    task.kind = kind;
    task.areas = std::move(areas);
    task.image = std::move(image);
    task.verifyAfterWrite = verifyAfterWrite;
    task.force = force;
    return task;
}

bool WroteAnything(const SimulatedRadio& radio) {
    const auto& t = radio.transcript();
    // Looks for a 0x06 sent to the radio followed by 0x58, the pair that opens the two-tone write
    // frames.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].direction == WireDirection::ToRadio && t[i].value == 0x06 &&
            t[i + 1].value == 0x58)
            return true;
    return false;
}

// Radios on COM1 to COM3 of one simulated machine, all on one virtual clock.
struct Bench {
    Bench() {
        // Radio i sits on COM i+1. The vector holds unique_ptrs, so each radio passed to attach
        // stays at one address as the vector grows.
        for (int i = 0; i < 3; ++i) {
            radios.push_back(std::make_unique<SimulatedRadio>(clock));
            ports.attach(i + 1, *radios.back());
        }
    }

    std::unique_ptr<RadioSession> session(SessionTask task, int com) {
        return std::make_unique<RadioSession>(std::move(task), com, clock, ports.factory());
    }

    // Every session is started before the clock moves, so they share virtual time; the wait ends
    // once all have finished, or fails after 600 s of virtual time.
    bool runAll(const std::vector<RadioSession*>& sessions) {
        for (RadioSession* s : sessions)
            s->start();
        return clock.runUntil(
            [&] {
                for (RadioSession* s : sessions)
                    if (!s->finished()) return false;
                return true;
            },
            Micros(600'000'000));
    }
    bool run(RadioSession& s) { return runAll({&s}); }

    // Declared first, so it is built before the radios that take it and destroyed after them.
    VirtualClock clock;
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    // Declared last, so it is destroyed before the radios attached to it.
    SimulatedPorts ports;
};

}  // namespace

// A whole radio through the editors' plans, one area after another, on the virtual clock.
class RadioSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void readBringsEveryAreaAsTheRadioHoldsIt() {
        Bench bench;
        FillKnown(*bench.radios[0], 0);
        auto session =
            bench.session(Task(SessionTask::Kind::Read, AllAreas(), RadioImage{}, false, false), 1);
        std::vector<SessionProgress> progress;
        session->onProgress = [&](const SessionProgress& p) { progress.push_back(p); };
        QVERIFY(bench.run(*session));

        const SessionReport& report = session->report();
        QCOMPARE(report.result, SessionResult::Succeeded);
        QVERIFY(report.band.has_value());
        // 400–470 MHz and family 0xA0 come from the simulated radio's configuration, which this
        // test leaves unchanged.
        QCOMPARE(report.band->lower, 400);
        QCOMPARE(report.band->upper, 470);
        QCOMPARE(report.band->family, std::uint8_t(0xA0));
        QCOMPARE(report.read.size(), kRadioAreas.size());
        for (RadioArea area : kRadioAreas)
            QCOMPARE(report.read.at(area), ExtractArea(bench.radios[0]->memory(), area));
        QVERIFY(report.written.empty());
        // The session must release COM1 once it has finished.
        QVERIFY(!bench.ports.isHeldOpen(1));
        QVERIFY(!WroteAnything(*bench.radios[0]));

        // Progress names each area in turn and ends at 100.
        QVERIFY(!progress.empty());
        QCOMPARE(progress.back().step, 6);
        QCOMPARE(progress.back().steps, 6);
        QCOMPARE(progress.back().percent, 100);
        QCOMPARE(*progress.back().area, kRadioAreas.back());
    }

    void imageRoundTripsFromOneRadioToABlankOne() {
        Bench bench;
        FillKnown(*bench.radios[0], 5);
        auto reader =
            bench.session(Task(SessionTask::Kind::Read, AllAreas(), RadioImage{}, false, false), 1);
        QVERIFY(bench.run(*reader));
        // ImageOfRead turns the report into an image; CheckRadioImage returning no value means it
        // found no problem with that image.
        const RadioImage image = ImageOfRead(reader->report(), "test", "2026-12-10T00:00:00Z");
        QCOMPARE(image.familyByte, std::uint8_t(0xA0));
        QVERIFY(!CheckRadioImage(image).has_value());

        // Snapshot of the target before writing, to show later that bytes outside the areas and
        // planes were untouched.
        const SimulatedRadio::Memory before = bench.radios[1]->memory();
        auto writer =
            bench.session(Task(SessionTask::Kind::Write, AllAreas(), image, true, false), 2);
        QVERIFY(bench.run(*writer));
        QCOMPARE(writer->report().result, SessionResult::Succeeded);
        QCOMPARE(writer->report().written, AllAreas());
        QVERIFY(writer->report().differences.empty());

        const auto& source = bench.radios[0]->memory();
        const auto& target = bench.radios[1]->memory();
        for (RadioArea area : kRadioAreas)
            QCOMPARE(ExtractArea(target, area), ExtractArea(source, area));
        // The five-tone planes are generated, not copied.
        FiveToneReadImage area{};
        std::copy_n(source.begin() + kFiveToneArea, area.size(), area.begin());
        // The expected planes are generated from the source's five-tone area at 0x2400 and must
        // match target bytes 0x2000–0x23FF.
        const FiveToneImage written = FiveToneWriteImage(area);
        for (std::size_t i = 0; i < kFiveToneArea - kFiveTonePlanes; ++i)
            QCOMPARE(target[kFiveTonePlanes + i], written[i]);
        // Nothing else changed.
        for (std::size_t a = 0; a < target.size(); ++a) {
            const bool inArea = std::any_of(
                kRadioAreas.begin(), kRadioAreas.end(),
                [&](RadioArea r) { return AreaRange(r).contains(static_cast<std::uint32_t>(a)); });
            const bool inPlanes = a >= kFiveTonePlanes && a < kFiveToneArea;
            if (!inArea && !inPlanes) QCOMPARE(target[a], before[a]);
        }
    }

    void writeMovesOnlyTheChosenAreas_data() {
        QTest::addColumn<RadioArea>("area");
        // One row per area, named by AreaName.
        for (RadioArea area : kRadioAreas)
            QTest::newRow(AreaName(area).data()) << area;
    }
    void writeMovesOnlyTheChosenAreas() {
        QFETCH(RadioArea, area);
        Bench bench;
        FillKnown(*bench.radios[0], 9);
        // The image holds every area but the task lists one, so only that area may change on the
        // radio at COM2.
        const RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        const SimulatedRadio::Memory before = bench.radios[1]->memory();
        auto writer = bench.session(
            Task(SessionTask::Kind::Write, std::vector<RadioArea>{area}, image, false, false), 2);
        QVERIFY(bench.run(*writer));
        QCOMPARE(writer->report().result, SessionResult::Succeeded);
        QCOMPARE(ExtractArea(bench.radios[1]->memory(), area), image.areas.at(area));
        for (RadioArea other : kRadioAreas)
            if (other != area)
                QCOMPARE(ExtractArea(bench.radios[1]->memory(), other), ExtractArea(before, other));
    }

    void bandMismatchWritesNothingUnlessForced() {
        Bench bench;
        FillKnown(*bench.radios[0], 1);
        RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        // 136–174 MHz does not match the target's 400–470, so the session refuses before any frame
        // goes out and releases the port.
        image.bandLowerMHz = 136;
        image.bandUpperMHz = 174;
        const SimulatedRadio::Memory before = bench.radios[1]->memory();

        auto refused =
            bench.session(Task(SessionTask::Kind::Write, AllAreas(), image, false, false), 2);
        QVERIFY(bench.run(*refused));
        QCOMPARE(refused->report().result, SessionResult::BandMismatch);
        QVERIFY(refused->report().written.empty());
        QVERIFY(!WroteAnything(*bench.radios[1]));
        QVERIFY(bench.radios[1]->memory() == before);
        QVERIFY(!bench.ports.isHeldOpen(2));

        // force = true writes despite the mismatch; only the options area is chosen here.
        auto forced =
            bench.session(Task(SessionTask::Kind::Write, std::vector<RadioArea>{RadioArea::options},
                               image, false, true),
                          2);
        QVERIFY(bench.run(*forced));
        QCOMPARE(forced->report().result, SessionResult::Succeeded);
        QCOMPARE(ExtractArea(bench.radios[1]->memory(), RadioArea::options),
                 image.areas.at(RadioArea::options));
    }

    void verifyListsEveryDifferingAddress() {
        Bench bench;
        FillKnown(*bench.radios[0], 2);
        const RadioImage image = ImageOf(*bench.radios[0], AllAreas());

        auto same =
            bench.session(Task(SessionTask::Kind::Verify, AllAreas(), image, false, false), 1);
        QVERIFY(bench.run(*same));
        QCOMPARE(same->report().result, SessionResult::Succeeded);
        QVERIFY(same->report().differences.empty());

        auto& memory = bench.radios[0]->memory();
        // XOR with 0x01 and 0x80 always changes a byte; seed 2 puts 156 at 0x310F, so storing 0
        // there is a change too.
        memory[0x0231] ^= 0x01;
        memory[0x310F] = 0x00;
        memory[0x0010] ^= 0x80;
        // Listed in address order, not in the order of change. Offsets follow from the area
        // starts: channels 0x0000 plus 0x10, options 0x0220 plus 0x11, and fm 0x3000 plus 0x10F.
        const std::vector<ByteDifference> expected = {
            {0x0010, image.areas.at(RadioArea::channels)[0x10], memory[0x0010]},
            {0x0231, image.areas.at(RadioArea::options)[0x11], memory[0x0231]},
            {0x310F, image.areas.at(RadioArea::fm)[0x10F], 0x00},
        };
        auto changed =
            bench.session(Task(SessionTask::Kind::Verify, AllAreas(), image, false, false), 1);
        QVERIFY(bench.run(*changed));
        QCOMPARE(changed->report().result, SessionResult::VerifyFailed);
        QCOMPARE(changed->report().differences, expected);
        QVERIFY(!WroteAnything(*bench.radios[0]));
    }

    void verifyAfterWriteCatchesAWornCell() {
        Bench bench;
        FillKnown(*bench.radios[0], 3);
        const RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        // 0x2D42 is offset 0x42 of the two-tone area. The write itself completes, so written lists
        // every area and only the read-back comparison fails.
        bench.radios[1]->faults().wrongByteAt = 0x2D42;
        auto writer =
            bench.session(Task(SessionTask::Kind::Write, AllAreas(), image, true, false), 2);
        QVERIFY(bench.run(*writer));
        const SessionReport& report = writer->report();
        QCOMPARE(report.result, SessionResult::VerifyFailed);
        QCOMPARE(report.written, AllAreas());
        QCOMPARE(report.differences.size(), size_t(1));
        QCOMPARE(report.differences[0].address, std::uint16_t(0x2D42));
        QCOMPARE(report.differences[0].expected, image.areas.at(RadioArea::twotone)[0x42]);
    }

    void aWriteTheRadioStopsAcknowledgingFailsAndShowsWhatIsMissing() {
        Bench bench;
        FillKnown(*bench.radios[0], 4);
        const RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        SimulatedRadio& target = *bench.radios[1];
        // Filling with 0xFF makes bytes that never arrived differ from the image; with seed 4 the
        // image holds 53 at 0x0150 and 158 at 0x310F.
        std::fill(target.memory().begin(), target.memory().end(), 0xFF);
        // The DTMF area's fifth frame is stored but never acknowledged, on every attempt.
        auto writer = bench.session(
            Task(SessionTask::Kind::Write,
                 std::vector<RadioArea>{RadioArea::channels, RadioArea::dtmf, RadioArea::fm}, image,
                 true, false),
            2);
        bool armed = false;
        // The fault is armed at the first write progress of the DTMF area, so channels are written
        // normally. withholdAckEveryTime keeps retries failing, and any read progress clears the
        // frame number so the read-back gets answers.
        writer->onProgress = [&](const SessionProgress& p) {
            if (!armed && p.area == RadioArea::dtmf && p.mode == TransferMode::Write) {
                target.faults().withholdAckOfWriteFrame = 5;
                target.faults().withholdAckEveryTime = true;
                armed = true;
            }
            if (p.mode == TransferMode::Read) target.faults().withholdAckOfWriteFrame = 0;
        };
        QVERIFY(bench.run(*writer));
        const SessionReport& report = writer->report();
        QCOMPARE(report.result, SessionResult::NoAnswer);
        QCOMPARE(report.failedArea, std::optional(RadioArea::dtmf));
        QCOMPARE(report.written, std::vector<RadioArea>{RadioArea::channels});
        // Frames 1 to 5 of the DTMF area arrived (0x0100 to 0x014F); 0x0150 on and the whole
        // FM area did not.
        QVERIFY(!report.differences.empty());
        // Five frames of 16 bytes are 0x50 bytes, so with DTMF starting at 0x0100 the first
        // missing byte is 0x0150.
        QCOMPARE(report.differences.front().address, std::uint16_t(0x0150));
        QCOMPARE(report.differences.back().address, std::uint16_t(0x310F));
        for (const ByteDifference& d : report.differences)
            QVERIFY(d.address >= 0x0150);
        QVERIFY(!bench.ports.isHeldOpen(2));
    }

    void cloneGoesOnWhenOneRadioIsSilent() {
        Bench bench;
        FillKnown(*bench.radios[0], 6);
        RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        // Seeds 6 and 7 differ by one, so every byte of radio 0 differs from the image before the
        // write.
        FillKnown(*bench.radios[0], 7);  // all three differ from the image now
        // The radio on COM2 never answers; the other two sessions share the clock with it and must
        // still succeed.
        bench.radios[1]->faults().silent = true;
        std::vector<std::unique_ptr<RadioSession>> sessions;
        for (int com = 1; com <= 3; ++com)
            sessions.push_back(
                bench.session(Task(SessionTask::Kind::Write, AllAreas(), image, true, false), com));
        QVERIFY(bench.runAll({sessions[0].get(), sessions[1].get(), sessions[2].get()}));
        QCOMPARE(sessions[0]->report().result, SessionResult::Succeeded);
        QCOMPARE(sessions[1]->report().result, SessionResult::NoAnswer);
        QVERIFY(sessions[1]->report().written.empty());
        // No band is reported because the silent radio was never identified.
        QVERIFY(!sessions[1]->report().band.has_value());
        QCOMPARE(sessions[2]->report().result, SessionResult::Succeeded);
        for (int r : {0, 2})
            for (RadioArea area : kRadioAreas)
                QCOMPARE(ExtractArea(bench.radios[size_t(r)]->memory(), area),
                         image.areas.at(area));
        for (int com = 1; com <= 3; ++com)
            QVERIFY(!bench.ports.isHeldOpen(com));
    }

    void failuresEndTheSessionWithThePortClosed_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<SessionResult>("result");
        QTest::newRow("cable pulled") << 0 << SessionResult::PortFailed;
        QTest::newRow("no such port") << 1 << SessionResult::PortNotOpened;
        QTest::newRow("radio switched off") << 2 << SessionResult::NoAnswer;
        QTest::newRow("another radio after the first area") << 3 << SessionResult::RadioChanged;
    }
    void failuresEndTheSessionWithThePortClosed() {
        QFETCH(int, fault);
        QFETCH(SessionResult, result);
        Bench bench;
        SimulatedRadio& radio = *bench.radios[0];
        int com = 1;
        // Fault 0 ends the link after 400 bytes, 1 uses COM7, where no radio is attached, and 2
        // silences the radio. Fault 3 raises the band high limit to 480 MHz once step 2 is
        // reported, so the radio no longer matches the one first identified.
        if (fault == 0) radio.faults().pullCableAfterBytes = 400;
        if (fault == 1) com = 7;
        if (fault == 2) radio.faults().silent = true;
        auto session = bench.session(
            Task(SessionTask::Kind::Read, AllAreas(), RadioImage{}, false, false), com);
        session->onProgress = [&](const SessionProgress& p) {
            if (fault == 3 && p.step == 2) radio.config().bandHighMHz = 480;
        };
        QVERIFY(bench.run(*session));
        QCOMPARE(session->report().result, result);
        QVERIFY(!bench.ports.isHeldOpen(com));
        // Only a port that could not be opened is required to explain itself in message.
        if (fault == 1) QVERIFY(!session->report().message.empty());
    }

    void interruptStopsAtOnceAndTellsWhatWasWritten() {
        Bench bench;
        FillKnown(*bench.radios[0], 8);
        const RadioImage image = ImageOf(*bench.radios[0], AllAreas());
        auto writer =
            bench.session(Task(SessionTask::Kind::Write, AllAreas(), image, false, false), 2);
        std::optional<SessionReport> told;
        writer->onFinished = [&](const SessionReport& r) { told = r; };
        writer->onProgress = [&](const SessionProgress& p) {
            // Interrupting from inside a progress callback, once the options area has made
            // progress, must stop at once; written then holds only the areas finished before it.
            if (p.area == RadioArea::options && p.percent > 0) writer->interrupt();
        };
        QVERIFY(bench.run(*writer));
        QVERIFY(told.has_value());
        QCOMPARE(told->result, SessionResult::Interrupted);
        QCOMPARE(told->written, (std::vector<RadioArea>{RadioArea::channels, RadioArea::dtmf}));
        QVERIFY(!bench.ports.isHeldOpen(2));
        // Ten more seconds of virtual time show that no pending retry reopens the port.
        bench.clock.advanceMs(10'000);
        QVERIFY(!bench.ports.isHeldOpen(2));
    }
};

ORVEX_TEST_APPLESS_MAIN(RadioSessionTest)
#include "tst_radio_session.moc"
