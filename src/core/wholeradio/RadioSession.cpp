/*
 * Runs a whole-radio task without a user by queuing transfer steps and chaining them. The
 * constructor builds the step list once. start() runs the first step, and each engine's finished
 * handler calls stepFinished(), which checks the outcome and the identified band, records written
 * or read areas and moves to the next step. Past the last step, the read areas are compared with
 * the task image if verifying. end() fills the report exactly once, so later callbacks are
 * ignored. Engines and plans are kept until the session is destroyed.
 */
#include "core/wholeradio/RadioSession.h"

#include <algorithm>

#include "core/shell/Prompt.h"
#include "core/shell/StartupTables.h"
#include "core/shell/StatusPanels.h"

namespace orvex {

// The engines' messages, status panels and progress bars of a session: messages are kept
// for the report, progress goes to the session's listener, panels are not shown.
class RadioSession::Reporter final : public Prompt, public StatusPanels, public TransferView {
  public:
    explicit Reporter(RadioSession& session) : session_(session) {}

    // Only the latest message is kept, with any detail added in parentheses. runStep() clears it
    // before each step, so a failure report carries that step's text.
    void warning(std::string_view, std::string_view text, std::string_view detail) override {
        lastMessage = std::string(text);
        if (!detail.empty()) lastMessage += " (" + std::string(detail) + ")";
    }
    void plain(std::string_view text) override { lastMessage = std::string(text); }
    // A session runs without a user: nothing is done that would need a yes.
    bool question(std::string_view, std::string_view, std::string_view, std::string_view) override {
        // A question always returns false, so anything that asks for confirmation is declined.
        return false;
    }
    void setPanelText(int, std::string_view) override {}
    void showProgress(int value) override { session_.progressed(value); }
    void setTransferLabel(std::string_view) override {}

    std::string lastMessage;

  private:
    RadioSession& session_;
};

RadioSession::RadioSession(SessionTask task, int comPort, Clock& clock, SerialPortFactory ports)
    : task_(std::move(task)),
      clock_(clock),
      ports_(std::move(ports)),
      reporter_(std::make_unique<Reporter>(*this)) {
    // The tables the program fills at start-up; messages in English.
    state_.Language_Flag = 0;
    InitToneTable(state_);
    InitBandTable(state_);
    InitOptionOffsets(state_);
    state_.TwoTone_Scale = kTwoToneScale;
    LoadLanguageTexts(state_);
    state_.Comm_Port = static_cast<std::int16_t>(comPort);

    using Kind = SessionTask::Kind;
    // Step order, for example a write of areas a and b with verifyAfterWrite: an area-less
    // identification step, then write a, write b, read a, read b (five steps). A read or verify
    // has only the reads.
    if (task_.kind == Kind::Identify || task_.kind == Kind::Write) steps_.push_back({});
    if (task_.kind == Kind::Read || task_.kind == Kind::Verify)
        for (RadioArea area : task_.areas)
            steps_.push_back({TransferMode::Read, area});
    if (task_.kind == Kind::Write) {
        for (RadioArea area : task_.areas)
            steps_.push_back({TransferMode::Write, area});
        if (task_.verifyAfterWrite)
            for (RadioArea area : task_.areas)
                steps_.push_back({TransferMode::Read, area});
    }
}

RadioSession::~RadioSession() = default;

void RadioSession::start() {
    // The start time is the base for report_.elapsed in end().
    started_ = clock_.now();
    current_ = 0;
    runStep();
}

void RadioSession::interrupt() {
    if (finished_) return;
    // Only the engine of the current step is shut down. Because end() sets finished_, any
    // stepFinished() or runStep() arriving afterwards returns at once.
    if (!engines_.empty()) engines_.back()->shutDown();
    end(SessionResult::Interrupted);
}

void RadioSession::progressed(int percent, bool done) {
    if (!onProgress || current_ >= steps_.size()) return;
    const Step& step = steps_[current_];
    // Steps are reported 1-based: the third of five steps is reported as step 3 of 5.
    onProgress({static_cast<int>(current_) + 1, static_cast<int>(steps_.size()), step.area,
                step.mode, percent, done});
}

void RadioSession::runStep() {
    if (finished_) return;
    if (current_ >= steps_.size()) {
        // On a write with verifyAfterWrite, a write that got no answer still runs the read-back.
        // Its result then wins over any differences found.
        if (task_.kind == SessionTask::Kind::Verify || task_.verifyAfterWrite) {
            report_.differences = CompareAreas(task_.image, report_.read);
            if (writeFailure_) {
                end(*writeFailure_);
                return;
            }
            if (!report_.differences.empty()) {
                end(SessionResult::VerifyFailed);
                return;
            }
        }
        end(SessionResult::Succeeded);
        return;
    }
    const Step& step = steps_[current_];
    // An identification runs at the pace of the first area's editor.
    const RadioArea planArea =
        step.area.value_or(task_.areas.empty() ? RadioArea::channels : task_.areas.front());
    auto plan = MakeAreaPlan(planArea, state_);
    if (step.mode == TransferMode::Write) {
        const auto bytes = task_.image.areas.find(planArea);
        // A write with no bytes for its area in the image, or with bytes the plan refuses, ends
        // the session before any engine starts.
        if (bytes == task_.image.areas.end() || !plan->setWriteBytes(bytes->second)) {
            report_.failedArea = planArea;
            end(SessionResult::AreaMissing);
            return;
        }
    }
    if (step.mode == TransferMode::Read) plan->beforeRead();
    reporter_->lastMessage.clear();
    auto engine = std::make_unique<TransferEngine>(state_, clock_, *reporter_, *reporter_, ports_(),
                                                   plan->plan(), plan->settings(), reporter_.get());
    engine->setFinishedHandler([this](TransferOutcome outcome) { stepFinished(outcome); });
    // The reference is taken before the move, because `engine` is empty afterwards. The object
    // itself stays in engines_ for the life of the session.
    TransferEngine& running = *engine;
    plans_.push_back(std::move(plan));
    engines_.push_back(std::move(engine));
    progressed(0);
    running.startByButton(step.mode);
}

void RadioSession::stepFinished(TransferOutcome outcome) {
    if (finished_ || current_ >= steps_.size()) return;
    const Step& step = steps_[current_];
    switch (outcome) {
        case TransferOutcome::Completed:
            break;
        case TransferOutcome::NoAnswer:
        case TransferOutcome::PortFailed:
        case TransferOutcome::PortNotOpened: {
            // A write failure is already recorded, so this is a failed read-back. The session ends
            // with the write's result, and the failed area and message recorded for the write are
            // kept.
            if (writeFailure_) {  // the radio does not answer the read-back either
                end(*writeFailure_);
                return;
            }
            report_.failedArea = step.area;
            report_.message = reporter_->lastMessage;
            if (outcome == TransferOutcome::NoAnswer && step.mode == TransferMode::Write &&
                task_.verifyAfterWrite) {
                writeFailure_ = SessionResult::NoAnswer;
                // Jumps to the first read-back step. With five steps and two areas, current_
                // becomes 3, which is "read a".
                current_ = steps_.size() - task_.areas.size();
                runStep();
                return;
            }
            end(outcome == TransferOutcome::NoAnswer     ? SessionResult::NoAnswer
                : outcome == TransferOutcome::PortFailed ? SessionResult::PortFailed
                                                         : SessionResult::PortNotOpened);
            return;
        }
    }
    // The first completed step fixes the band. Every later step must report the same lower, upper
    // and family, or the session ends as RadioChanged.
    const IdentifiedBand band = engines_.back()->identifiedBand();
    if (!report_.band) {
        report_.band = band;
    } else if (band.lower != report_.band->lower || band.upper != report_.band->upper ||
               band.family != report_.band->family) {
        report_.failedArea = step.area;
        end(SessionResult::RadioChanged);
        return;
    }
    // Before any area is written, the identified band must match the image's band limits unless
    // force is set. The family byte is not compared here.
    if (step.mode == TransferMode::Identify && task_.kind == SessionTask::Kind::Write &&
        !task_.force &&
        (band.lower != task_.image.bandLowerMHz || band.upper != task_.image.bandUpperMHz)) {
        end(SessionResult::BandMismatch);
        return;
    }
    if (step.area && step.mode == TransferMode::Write) report_.written.push_back(*step.area);
    if (step.area && step.mode == TransferMode::Read)
        report_.read[*step.area] = plans_.back()->readBytes();
    progressed(100, true);
    // Advancing and calling runStep() directly starts the next step from within this engine's
    // finished handler.
    ++current_;
    runStep();
}

// Idempotent: only the first result is reported and onFinished is called once.
void RadioSession::end(SessionResult result) {
    if (finished_) return;
    finished_ = true;
    report_.result = result;
    report_.elapsed = clock_.now() - started_;
    if (onFinished) onFinished(report_);
}

RadioImage ImageOfRead(const SessionReport& report, std::string programVersion, std::string time) {
    RadioImage image;
    // Without an identified band, the image keeps its default band fields.
    if (report.band) {
        image.bandLowerMHz = report.band->lower;
        image.bandUpperMHz = report.band->upper;
        image.familyByte = report.band->family;
    }
    image.programVersion = std::move(programVersion);
    image.time = std::move(time);
    image.areas = report.read;
    return image;
}

// Compares only areas present in both the image and the reads, and only up to the shorter length,
// so extra bytes are not reported. Each difference gets an absolute address: byte 5 of an area
// starting at 0x2D00 becomes 0x2D05.
std::vector<ByteDifference> CompareAreas(
    const RadioImage& image, const std::map<RadioArea, std::vector<std::uint8_t>>& read) {
    std::vector<ByteDifference> differences;
    for (const auto& [area, expected] : image.areas) {
        const auto found = read.find(area);
        if (found == read.end()) continue;
        const std::vector<std::uint8_t>& actual = found->second;
        const std::uint16_t first = AreaRange(area).first;
        for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
            if (expected[i] != actual[i])
                differences.push_back(
                    {static_cast<std::uint16_t>(first + i), expected[i], actual[i]});
    }
    // The map is ordered by area, not address, so the differences are sorted by address here.
    std::sort(
        differences.begin(), differences.end(),
        [](const ByteDifference& a, const ByteDifference& b) { return a.address < b.address; });
    return differences;
}

}  // namespace orvex
