#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "FuzzCheck.h"
#include "core/link/IdentificationPlan.h"
#include "core/link/TransferEngine.h"
#include "core/shell/StartupTables.h"
#include "core/sim/VirtualClock.h"
#include "core/wholeradio/AreaPlan.h"
#include "support/RecordingPanels.h"
#include "support/RecordingPrompt.h"
#include "support/ScriptedPort.h"

using namespace orvex;

namespace {

// The input drives one transfer: its first byte picks the plan (an editor's area, or the
// main window's identification), its second the direction; then each further byte is
//   0xFF  the port fails (a pulled cable),
//   0xFE  time passes: the next byte times 20 ms,
//   else  the next (byte % 72) + 1 bytes arrive in one receive event, then the next alarm
//         of the clock fires.
constexpr std::uint8_t kPortFails = 0xFF;
constexpr std::uint8_t kTimePasses = 0xFE;
constexpr int kLongestChunk = 72;
constexpr int kMaxAttempts = 4;

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool empty() const { return position_ >= size_; }
    std::uint8_t next() { return empty() ? 0 : data_[position_++]; }
    std::vector<std::uint8_t> take(std::size_t count) {
        const std::size_t n = std::min(count, size_ - position_);
        std::vector<std::uint8_t> bytes(data_ + position_, data_ + position_ + n);
        position_ += n;
        return bytes;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace

// Whatever the radio's side of the cable sends, in whatever pieces and at whatever moments,
// the transfer ends: told once, idle, every timer stopped, the port closed, no more than
// four attempts, and a read that did not complete leaves the area as it was.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const int planChoice = input.next() % (kRadioAreas.size() + 1);
    const bool write = (input.next() & 1) != 0;

    VirtualClock clock;
    SharedState state;
    LoadLanguageTexts(state);
    InitToneTable(state);
    InitOptionOffsets(state);
    InitBandTable(state);
    test::RecordingPrompt prompt;
    test::RecordingPanels panels;

    std::unique_ptr<AreaPlan> area;
    IdentificationPlan identification({});
    BlockPlan* plan = &identification;
    EngineSettings settings;
    TransferMode mode = TransferMode::Identify;
    if (planChoice < static_cast<int>(kRadioAreas.size())) {
        area = MakeAreaPlan(kRadioAreas[static_cast<std::size_t>(planChoice)], state);
        plan = &area->plan();
        settings = area->settings();
        mode = write ? TransferMode::Write : TransferMode::Read;
        if (write) {
            std::vector<std::uint8_t> bytes(AreaRange(area->area()).size(), 0x5A);
            FUZZ_CHECK(area->setWriteBytes(bytes));
        } else {
            area->beforeRead();
        }
    }

    auto owned = std::make_unique<test::ScriptedPort>();
    test::ScriptedPort& port = *owned;
    TransferEngine engine(state, clock, prompt, panels, std::move(owned), *plan, settings);
    std::vector<TransferOutcome> outcomes;
    engine.setFinishedHandler([&](TransferOutcome outcome) { outcomes.push_back(outcome); });
    FUZZ_CHECK(engine.startByButton(mode));

    while (!input.empty()) {
        const std::uint8_t op = input.next();
        if (op == kPortFails) {
            port.fail();
        } else if (op == kTimePasses) {
            clock.advanceMs(20 * input.next());
        } else {
            port.feed(input.take(static_cast<std::size_t>(op % kLongestChunk) + 1));
            clock.step();
        }
    }
    FUZZ_CHECK(clock.runUntil([&] { return !outcomes.empty() && !clock.anyArmed(); },
                              std::chrono::minutes(5)));

    FUZZ_CHECK(outcomes.size() == 1);
    FUZZ_CHECK(!engine.isBusy());
    FUZZ_CHECK(!engine.retryPending());
    FUZZ_CHECK(!port.isOpen());
    FUZZ_CHECK(port.opens <= kMaxAttempts);
    if (area && !write && outcomes.front() != TransferOutcome::Completed) {
        const auto& read = area->readBytes();
        FUZZ_CHECK(std::all_of(read.begin(), read.end(), [](std::uint8_t b) { return b == 0xFF; }));
    }
    return 0;
}
