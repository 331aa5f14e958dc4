/*
 * Runs one serial transfer with the radio at a time. It sends the identification command from
 * state_.Link_Cmd and accepts the reply. Then it either stops (Identify), sends read requests and
 * acknowledges each reply (Read), or sends write frames and waits for a 0x06 after each (Write),
 * while the BlockPlan supplies addresses and data, stores replies and reports progress. timer1_
 * puts bytes out, timer2_ watches for an answer and on expiry closes the port and arms timer3_,
 * which starts the same mode again until the retries run out. readBusy_ and writeBusy_ mark a
 * running transfer, and each reported end goes through finish with its outcome.
 */
#include "core/link/TransferEngine.h"

#include "core/link/LinkTexts.h"

namespace orvex {

namespace {

// The first byte of a send goes out 15 ms after it begins; later bytes follow at
// settings_.pacingMs.
constexpr int kFirstTickMs = 15;
// The watchdog allows 2 s after each byte written and 1 s once the whole buffer is out.
constexpr int kSendingWatchdogMs = 2000;
constexpr int kReplyWatchdogMs = 1000;
// Counted down before each restart, so a silent radio gets four attempts: the count goes 3, 2, 1,
// 0, and the retry tick that finds 0 reports the fault.
constexpr int kRetries = 3;
// The identification reply is taken in one step once more than eight bytes are waiting.
constexpr int kIdentificationLength = 9;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kReadCommand = 0x53;   // "S"
constexpr std::uint8_t kWriteCommand = 0x58;  // "X"
// The length byte of every read request: 0x40 is 64 bytes.
constexpr std::uint8_t kReadLength = 0x40;
// The length byte that follows the address in every write frame.
constexpr std::uint8_t kWriteLength = 0x10;

}  // namespace

// timer1_ paces the bytes, timer2_ is the answer watchdog and timer3_ delays a retry; each timer
// callback and the port handler capture this.
TransferEngine::TransferEngine(SharedState& state, Clock& clock, Prompt& prompt,
                               StatusPanels& panels, std::unique_ptr<SerialPort> port,
                               BlockPlan& plan, EngineSettings settings, TransferView* view)
    : state_(state),
      prompt_(prompt),
      panels_(panels),
      port_(std::move(port)),
      plan_(plan),
      settings_(settings),
      view_(view),
      timer1_(clock, [this] { onPacingTick(); }),
      timer2_(clock, [this] { onWatchdogTick(); }),
      timer3_(clock, [this] { onRetryTick(); }) {
    port_->setEventHandler([this](PortEvent event) { onPortEvent(event); });
}

// The port's handler captures this, so it is emptied before the port is closed and released.
TransferEngine::~TransferEngine() {
    port_->setEventHandler({});
    closePort();
}

// Returns false when refused as busy or when opening the port left Port_Error set. The retry count
// is refilled only here and in restart, so restarts made by onRetryTick keep counting down.
bool TransferEngine::startByButton(TransferMode mode) {
    const int language = state_.Language_Flag;
    if (isBusy()) {
        prompt_.warning(settings_.messageTitle.pick(language), link_texts::kBusy.pick(language));
        return false;
    }
    retriesLeft_ = kRetries;
    // A retry may still be pending from an earlier transfer; its tick would stop this one.
    stopTimers();
    start(mode);
    if (state_.Port_Error) return false;
    if (view_) {
        view_->showProgress(0);
        view_->setTransferLabel(link_texts::kConnectingLabel.pick(state_.Language_Flag));
    }
    return true;
}

// Abandons whatever runs (timers, port, busy flags) and starts mode with a full retry count;
// unlike startByButton it never refuses and leaves the view alone.
void TransferEngine::restart(TransferMode mode) {
    stopTimers();
    closePort();
    readBusy_ = false;
    writeBusy_ = false;
    retriesLeft_ = kRetries;
    start(mode);
}

// Ends a transfer without reporting: no outcome reaches the finish handler.
void TransferEngine::shutDown() {
    stopTimers();
    readBusy_ = false;
    writeBusy_ = false;
    closePort();
}

// Every attempt, first or retried, clears identified_ and sends the identification command again,
// so a retry always begins with identification. Identify counts as a read for the busy flags.
void TransferEngine::start(TransferMode mode) {
    if (isBusy()) return;
    // An open port is reused; a failed open ends with PortNotOpened and leaves both busy flags
    // clear.
    if (!port_->isOpen() && !OpenCommPort(*port_, state_, prompt_, settings_.portMessage)) {
        finish(TransferOutcome::PortNotOpened);
        return;
    }
    identified_ = false;
    port_->clearInput();
    sendBuffer_.assign(state_.Link_Cmd.begin(), state_.Link_Cmd.end());
    mode_ = mode;
    readBusy_ = mode != TransferMode::Write;
    writeBusy_ = mode == TransferMode::Write;
    sendCurrentBuffer();
}

void TransferEngine::sendCurrentBuffer() {
    sendPosition_ = 0;
    frameSent_ = false;
    timer1_.setInterval(kFirstTickMs);
    timer1_.start();
}

// Each address byte is added to its base byte on its own: base {0x02, 0x20} with offset 0x40 gives
// 0x02 0x60. Only the first request leads with 0x06; later ones need none because readReplyStep
// writes 0x06 after every reply.
void TransferEngine::sendRequest(std::uint16_t offset, bool first) {
    const auto base = plan_.baseAddress(mode_);
    const auto high = static_cast<std::uint8_t>(base[0] + offset / 256);
    const auto low = static_cast<std::uint8_t>(base[1] + offset % 256);
    sendBuffer_.clear();
    if (first) sendBuffer_.push_back(kAck);
    sendBuffer_.insert(sendBuffer_.end(), {kReadCommand, high, low, kReadLength});
    sendCurrentBuffer();
}

// Each frame is 0x06, 0x58, the two address bytes built as in sendRequest, 0x10, then the data.
void TransferEngine::sendFrame(std::uint16_t offset, const FrameData& data) {
    const auto base = plan_.baseAddress(mode_);
    sendBuffer_ = {kAck, kWriteCommand, static_cast<std::uint8_t>(base[0] + offset / 256),
                   static_cast<std::uint8_t>(base[1] + offset % 256), kWriteLength};
    sendBuffer_.insert(sendBuffer_.end(), data.begin(), data.end());
    sendCurrentBuffer();
}

void TransferEngine::stopTimers() {
    timer1_.stop();
    timer2_.stop();
    timer3_.stop();
}

void TransferEngine::closePort() {
    if (port_->isOpen()) port_->close();
}

// The interval is set on every tick, so only the first tick of a send uses kFirstTickMs.
void TransferEngine::onPacingTick() {
    timer1_.setInterval(settings_.pacingMs);
    if (!port_->isOpen()) {
        // Every path that closes the port stops the pacing too; should one ever miss it,
        // end the transfer rather than stay busy with nothing running.
        shutDown();
        return;
    }
    // Nothing that is waiting before a request or frame starts can answer it: it is left
    // over (the tail of a realigned identification reply, noise) and would shift the answer.
    if (sendPosition_ == 0) port_->clearInput();
    // Each byte written restarts the 2 s watchdog, so time spent sending does not count against
    // the answer.
    do {
        const std::uint8_t byte = sendBuffer_[sendPosition_];
        port_->write(std::span(&byte, 1));
        timer2_.setInterval(kSendingWatchdogMs);
        timer2_.start();
        ++sendPosition_;
    } while (settings_.burst && sendPosition_ < sendBuffer_.size());
    // Once the last byte is out, pacing stops and the watchdog drops to 1 s for the answer;
    // frameSent_ lets writeAckStep accept a 0x06 from now on.
    if (sendPosition_ >= sendBuffer_.size()) {
        timer2_.setInterval(kReplyWatchdogMs);
        timer1_.stop();
        frameSent_ = true;
    }
}

// The watchdog keeps ticking until the retry tick stops it; its later ticks repeat these
// steps without restarting the retry count, so the retry follows the first expiry.
void TransferEngine::onWatchdogTick() {
    timer1_.stop();
    timer3_.setInterval(settings_.retryDelayMs);
    timer3_.start();
    closePort();
    // The flags must be clear, or the start called from the retry tick would return at once as
    // busy.
    readBusy_ = false;
    writeBusy_ = false;
}

// The retry runs settings_.retryDelayMs after the watchdog. A final failure shows in panel 2 and
// the label when failureInEditor is false, otherwise as a warning with the progress reset to 0.
void TransferEngine::onRetryTick() {
    stopTimers();
    if (retriesLeft_ < 1) {
        const int language = state_.Language_Flag;
        if (!settings_.failureInEditor) {
            panels_.setPanelText(2, link_texts::kFault.pick(language));
            // The label must not go on saying that the editor is connecting.
            if (view_ != nullptr) view_->setTransferLabel(link_texts::kFaultLabel.pick(language));
            finish(TransferOutcome::NoAnswer);
            return;
        }
        prompt_.warning(settings_.messageTitle.pick(language),
                        link_texts::kFailConnect.pick(language));
        if (view_ != nullptr) {
            view_->showProgress(0);
            view_->setTransferLabel(link_texts::kFaultLabel.pick(language));
        }
        finish(TransferOutcome::NoAnswer);
        return;
    }
    --retriesLeft_;
    start(mode_);
}

// A failure is reported only if a transfer, a pending retry or an open port was under way;
// otherwise the port is closed quietly.
void TransferEngine::onPortEvent(PortEvent event) {
    if (event == PortEvent::Failed) {
        const bool active = isBusy() || timer3_.isEnabled() || port_->isOpen();
        stopTimers();
        closePort();
        readBusy_ = false;
        writeBusy_ = false;
        if (active) {
            const int language = state_.Language_Flag;
            // Neither "Connect well with radio." nor a block count may outlive the link.
            panels_.setPanelText(2, link_texts::kFault.pick(language));
            if (view_ != nullptr) view_->setTransferLabel(link_texts::kFaultLabel.pick(language));
            prompt_.warning(settings_.messageTitle.pick(language),
                            link_texts::kPortFailedText.pick(language));
            finish(TransferOutcome::PortFailed);
        }
        return;
    }
    // The port raises one event per arrival; bytes left over after a step are handled as
    // the further events of a port that reports every byte.
    while (port_->isOpen() && handleReceived() && port_->bytesWaiting() > 0) {
    }
}

// True when a step consumed bytes; false leaves them for a later event. Identification needs nine
// bytes, a write answer one, and a read reply kReplyLength.
bool TransferEngine::handleReceived() {
    if (!identified_) {
        if (port_->bytesWaiting() <= kIdentificationLength - 1) return false;
        identificationStep();
        return true;
    }
    if (mode_ == TransferMode::Write) {
        if (port_->bytesWaiting() < 1) return false;
        writeAckStep();
        return true;
    }
    if (port_->bytesWaiting() < kReplyLength) return false;
    readReplyStep();
    return true;
}

// Only the first nine bytes count; whatever follows them is dropped.
void TransferEngine::identificationStep() {
    for (int i = 0; i < kIdentificationLength; ++i)
        receiveBuffer_[static_cast<size_t>(i)] = port_->readByte();
    port_->clearInput();
    IdentifiedBand band;
    if (!RealignAndAccept(receiveBuffer_, band)) return;  // the watchdog will expire
    band_ = band;

    identified_ = true;
    // Once the radio has answered, the watchdog and any pending retry are both cancelled.
    timer2_.stop();
    timer3_.stop();
    const int language = state_.Language_Flag;
    panels_.setPanelText(2, link_texts::kConnected.pick(language));
    const std::string limits = BandLimitsText(band.lower, band.upper);
    panels_.setPanelText(10, limits);
    if (settings_.writesPanel8) panels_.setPanelText(8, limits);
    PublishBandLimits(state_, band);
    plan_.identified();

    // The panels, shared state and plan have the band before any mode goes on.
    switch (mode_) {
        case TransferMode::Identify:
            completeIdentify();
            break;
        case TransferMode::Read:
            sendRequest(0, true);
            plan_.beginRead();
            // The first request is only queued by now, so this drops anything left from
            // identification before it goes out.
            port_->clearInput();
            break;
        case TransferMode::Write:
            sendFrame(0, plan_.beginWrite());
            break;
    }
}

// Each reply goes to the plan, the rest of the input is dropped and 0x06 is written at once,
// before the next request; when the plan has no further block the read completes.
void TransferEngine::readReplyStep() {
    timer2_.stop();
    ReadReply reply;
    for (size_t i = 0; i < reply.size(); ++i) {
        receiveBuffer_[i] = port_->readByte();
        reply[i] = receiveBuffer_[i];
    }
    plan_.storeReply(reply);
    port_->clearInput();
    const std::uint8_t ack = kAck;
    port_->write(std::span(&ack, 1));

    const auto next = plan_.nextRead();
    if (!next) {
        completeRead();
        return;
    }
    sendRequest(next->offset, false);
    if (view_) {
        view_->showProgress(next->progress);
        view_->setTransferLabel(next->label);
    }
}

void TransferEngine::writeAckStep() {
    // Anything but 0x06, or a 0x06 before the whole frame has gone out, is dropped.
    if (port_->readByte() != kAck || !frameSent_) return;
    // Only an accepted 0x06 stops the watchdog; a dropped byte leaves it running toward a retry.
    timer2_.stop();
    const auto next = plan_.nextWrite();
    if (!next) {
        completeWrite();
        return;
    }
    if (view_) {
        view_->showProgress(next->progress);
        view_->setTransferLabel(next->label);
    }
    sendFrame(next->offset, next->data);
}

// The port is closed before plan_.decode. settings_.readLabelFirst decides whether the done label
// is set before or after the modal message.
void TransferEngine::completeRead() {
    stopTimers();
    readBusy_ = false;
    writeBusy_ = false;
    closePort();
    plan_.decode();
    const auto label = [this] {
        if (view_) view_->setTransferLabel(plan_.readDoneLabel().pick(state_.Language_Flag));
    };
    if (settings_.readLabelFirst) label();
    const int language = state_.Language_Flag;
    prompt_.warning(settings_.doneTitle.pick(language), plan_.readDoneMessage().pick(language));
    if (!settings_.readLabelFirst) label();
    finish(TransferOutcome::Completed);
}

// The done message comes before the done label, whatever readLabelFirst says.
void TransferEngine::completeWrite() {
    closePort();
    stopTimers();
    readBusy_ = false;
    writeBusy_ = false;
    const int language = state_.Language_Flag;
    prompt_.warning(settings_.doneTitle.pick(language), plan_.writeDoneMessage().pick(language));
    if (view_) view_->setTransferLabel(plan_.writeDoneLabel().pick(state_.Language_Flag));
    finish(TransferOutcome::Completed);
}

void TransferEngine::completeIdentify() {
    stopTimers();
    closePort();
    readBusy_ = false;
    writeBusy_ = false;
    finish(TransferOutcome::Completed);
}

void TransferEngine::finish(TransferOutcome outcome) {
    // The handler may start a new transfer; a copy keeps it alive while it runs.
    if (auto handler = onFinished_) handler(outcome);
}

}  // namespace orvex
