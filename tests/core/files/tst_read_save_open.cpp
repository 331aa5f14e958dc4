#include <QtTest>

#include <memory>
#include <random>

#include "core/shell/StartupTables.h"
#include "core/sim/SimulatedPorts.h"
#include "core/sim/SimulatedRadio.h"
#include "core/sim/VirtualClock.h"
#include "core/wholeradio/RadioSession.h"
#include "support/RadioLikeMemory.h"
#include "support/ReadSaveOpen.h"
#include "support/TestMain.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// Random radio memories per file kind; each memory has its own seed, so a failure names the
// seed that shows it.
constexpr unsigned kMemories = 5000;
// Whole radio images, each 64 KiB of memory formatted and parsed, and whole radios read and
// written through the simulated radio: fewer, as each takes longer.
constexpr unsigned kImageMemories = 500;
constexpr unsigned kSessionMemories = 200;

// The lowest MHz of the bands a radio reports: below and above 100 MHz.
constexpr std::array<double, 3> kBandLows = {66, 136, 400};

QByteArray Failure(unsigned seed, const std::vector<std::string>& differences) {
    if (differences.empty()) return {};
    return QByteArray("seed ") + QByteArray::number(seed) + ": " +
           QByteArray::fromStdString(differences.front()) + " (" +
           QByteArray::number(static_cast<qsizetype>(differences.size())) + " differences)";
}

std::vector<std::uint8_t> RadioLike(unsigned seed, std::size_t size) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    FillRadioLike(bytes, random);
    return bytes;
}

}  // namespace

// Whatever a radio holds, reading it, saving the editor to a file, clearing the editor and
// opening the file gives back the same editor, and a write sends the same bytes as before.
class ReadSaveOpenTest : public QObject {
    Q_OBJECT

  private slots:
    void channelFiles() {
        for (unsigned seed = 1; seed <= kMemories; ++seed) {
            const auto bytes = RadioLike(seed, kChannelAreaBytes + kChannelCarriedBytes);
            const std::span<const std::uint8_t> all(bytes);
            const double bandLow = kBandLows[seed % kBandLows.size()];
            const auto differences = ChannelReadSaveOpen(all.first(kChannelAreaBytes),
                                                         all.subspan(kChannelAreaBytes), bandLow);
            QVERIFY2(differences.empty(), Failure(seed, differences).constData());
        }
    }

    void menuFiles() {
        const auto state = std::make_unique<SharedState>();
        InitOptionOffsets(*state);
        for (unsigned seed = 1; seed <= kMemories; ++seed) {
            const auto differences =
                MenuReadSaveOpen(RadioLike(seed, kOptionImageSize), state->OptionOffsets);
            QVERIFY2(differences.empty(), Failure(seed, differences).constData());
        }
    }

    void fmPresetFiles() {
        for (unsigned seed = 1; seed <= kMemories; ++seed) {
            const auto differences = FmReadSaveOpen(RadioLike(seed, kFmReadBytes));
            QVERIFY2(differences.empty(), Failure(seed, differences).constData());
        }
    }

    // The case a user met: preset 9 at 150.12345 MHz, outside the broadcast band.
    void fmPresetOutsideTheBroadcastBand() {
        std::vector<std::uint8_t> area(kFmReadBytes, 0xFF);
        for (std::size_t n = 0; n < 16; ++n)
            std::fill_n(area.begin() + static_cast<std::ptrdiff_t>(16 * n), 8, 0);
        const std::array<std::uint8_t, 16> preset9 = {1,    5,    0,   1,   2,   3,   4,    5,
                                                      0xFF, 0xFF, 'T', 'E', 'S', 'T', 0xFF, 0xFF};
        std::copy(preset9.begin(), preset9.end(), area.begin() + 16 * 8);
        QCOMPARE(ReadFmArea(area).presets[8], (FmPresetRow{"150.12345", "TEST"}));
        const auto differences = FmReadSaveOpen(area);
        QVERIFY2(differences.empty(), Failure(0, differences).constData());
    }

    void radioImageFiles() {
        for (unsigned seed = 1; seed <= kImageMemories; ++seed) {
            const auto memory = RadioLike(seed, kRadioMemorySize);
            const auto differences = ImageReadSaveOpen(
                ImageOfMemory(ConstRadioMemorySpan(memory.data(), memory.size())));
            QVERIFY2(differences.empty(), Failure(seed, differences).constData());
        }
    }

    // A whole radio read through the editors' plans, saved as an image and opened again, is
    // written into a blank radio as the first one holds it.
    void radioImagesThroughTheSimulatedRadio() {
        for (unsigned seed = 1; seed <= kSessionMemories; ++seed) {
            VirtualClock clock;
            SimulatedRadio source(clock);
            SimulatedRadio target(clock);
            SimulatedPorts ports;
            ports.attach(1, source);
            ports.attach(2, target);
            const auto bytes = RadioLike(seed, kRadioMemorySize);
            std::copy(bytes.begin(), bytes.end(), source.memory().begin());
            const std::vector<RadioArea> areas(kRadioAreas.begin(), kRadioAreas.end());

            SessionTask read;
            read.kind = SessionTask::Kind::Read;
            read.areas = areas;
            RadioSession reader(read, 1, clock, ports.factory());
            reader.start();
            QVERIFY(clock.runUntil([&] { return reader.finished(); }, Micros(600'000'000)));
            QCOMPARE(reader.report().result, SessionResult::Succeeded);
            const RadioImage image = ImageOfRead(reader.report(), "test", "2026-12-10T00:00:00Z");
            const auto differences = ImageReadSaveOpen(image);
            QVERIFY2(differences.empty(), Failure(seed, differences).constData());

            SessionTask write;
            write.kind = SessionTask::Kind::Write;
            write.areas = areas;
            write.image = std::get<RadioImage>(ParseRadioImage(FormatRadioImage(image)));
            write.verifyAfterWrite = true;
            RadioSession writer(write, 2, clock, ports.factory());
            writer.start();
            QVERIFY(clock.runUntil([&] { return writer.finished(); }, Micros(600'000'000)));
            QCOMPARE(writer.report().result, SessionResult::Succeeded);
            for (RadioArea area : kRadioAreas)
                QVERIFY2(ExtractArea(target.memory(), area) == ExtractArea(source.memory(), area),
                         (QByteArray("seed ") + QByteArray::number(seed) + ", area " +
                          QByteArray(AreaName(area).data(), qsizetype(AreaName(area).size())))
                             .constData());
        }
    }
};

ORVEX_TEST_APPLESS_MAIN(ReadSaveOpenTest)
#include "tst_read_save_open.moc"
