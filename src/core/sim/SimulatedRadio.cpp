/*
 * Simulates the radio end of a programming cable: PC bytes travel over one wire into a command
 * parser, and each command the parser completes is obeyed by building a reply that travels back
 * over a second wire to the output callback. The two wires, the parser and the programming flag
 * are shared state that unplug() clears together. Every byte that travels in either direction is
 * counted toward a scheduled cable pull. The fault switches in faults_ are read at the moment each
 * reply is built, so a change affects the next reply.
 */
#include "core/sim/SimulatedRadio.h"

#include <algorithm>
#include <fstream>

namespace orvex {

namespace {

constexpr std::uint8_t kAcknowledge = 0x06;
constexpr std::uint8_t kReadReplyHead = 0x57;
constexpr std::size_t kReadReplySize = 69;

// Writes the last three decimal digits of value as raw digit values, not characters: 470 gives 04
// 07 00, and 1234 gives 02 03 04.
void putDigits(int value, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(value / 100 % 10);
    out[1] = static_cast<std::uint8_t>(value / 10 % 10);
    out[2] = static_cast<std::uint8_t>(value % 10);
}

}  // namespace

SimulatedRadio::SimulatedRadio(Clock& clock, RadioConfig config)
    : clock_(clock),
      config_(config),
      memory_(std::make_unique<Memory>()),
      toRadio_(clock, [this](std::uint8_t byte, WireTime at) { arrived(byte, at); }),
      toPc_(clock, [this](std::uint8_t byte, WireTime at) { reachedPc(byte, at); }),
      disconnectAlarm_(clock.createSlot([this] {
          disconnectAlarm_->disarm();
          auto handler = onDisconnect_;  // the handler may replace itself
          if (handler) handler();
      })) {
    memory_->fill(0xFF);
}

SimulatedRadio::~SimulatedRadio() = default;

void SimulatedRadio::receiveFromPc(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        // Checked for each byte because counting a byte can pull the cable in the middle of the
        // loop; the rest of the span is then dropped and not recorded.
        if (!pluggedIn_) return;
        const Micros now = clock_.now();
        transcript_.push_back({now, WireDirection::ToRadio, byte});
        toRadio_.send(byte, toWireTime(now), config_.realPace);
        countTravelledByte();
    }
}

void SimulatedRadio::unplug() {
    pluggedIn_ = false;
    // Queued bytes on both wires and the half-assembled command are dropped, and programming mode
    // is left, so after plugIn() the PC must send a new opening command before reads or writes are
    // obeyed.
    toRadio_.clear();
    toPc_.clear();
    parser_.reset();
    programming_ = false;
}

void SimulatedRadio::plugIn() {
    // Cancels a disconnect report still waiting on the clock, so plugging back in before it fires
    // means the handler is not called.
    disconnectAlarm_->disarm();
    pluggedIn_ = true;
}

void SimulatedRadio::countTravelledByte() {
    if (!faults_.pullCableAfterBytes) return;
    // Counts down once per byte: with 3, the third byte in either direction triggers the pull.
    if (--*faults_.pullCableAfterBytes > 0) return;
    // Reset so that the pull happens only once.
    faults_.pullCableAfterBytes.reset();
    unplug();
    // Reported from the clock, not from inside the write or delivery that counted the byte.
    disconnectAlarm_->arm(Micros(0));
}

void SimulatedRadio::arrived(std::uint8_t byte, WireTime arrival) {
    if (faults_.silent) {
        // Resetting the parser keeps bytes heard before or during silence from completing a
        // command once silence is switched off.
        parser_.reset();
        return;
    }
    if (const auto command = parser_.feed(byte, arrival)) obey(*command, arrival);
}

void SimulatedRadio::reachedPc(std::uint8_t byte, WireTime arrival) {
    transcript_.push_back({toMicros(arrival), WireDirection::ToPc, byte});
    auto output = output_;  // the receiver may replace the callback
    if (output) output(byte);
    // Counted only after delivery, so a pull triggered by this byte still lets this byte reach the
    // PC.
    countTravelledByte();
}

void SimulatedRadio::obey(const RadioCommand& command, WireTime arrival) {
    switch (command.kind) {
        // An opening is handled whether or not the radio is in programming mode, so the PC can
        // start a session over at any time; reads and writes are silently dropped until an opening
        // has been answered.
        case RadioCommand::Kind::Opening:
            answerOpening(arrival);
            break;
        case RadioCommand::Kind::Read:
            if (programming_) answerRead(command.address, arrival);
            break;
        case RadioCommand::Kind::Write:
            if (programming_) storeWrite(command, arrival);
            break;
    }
}

// With the default config the reply is AA 04 00 00 04 07 00 A0 00.
std::array<std::uint8_t, 9> SimulatedRadio::identification() const {
    std::array<std::uint8_t, 9> reply{};
    reply[0] = 0xAA;
    putDigits(config_.bandLowMHz, &reply[1]);
    putDigits(config_.bandHighMHz, &reply[4]);
    reply[7] = config_.familyByte;
    reply[8] = 0x00;
    return reply;
}

void SimulatedRadio::answerOpening(WireTime arrival) {
    // Reset before the ignore check, so even an ignored opening restarts the numbering that
    // withholdAckOfWriteFrame is compared against.
    writeFramesSinceOpening_ = 0;
    if (faults_.ignoreOpenings > 0) {
        --faults_.ignoreOpenings;
        return;
    }
    programming_ = true;
    std::vector<std::uint8_t> bytes = faults_.junkBeforeIdentification;
    const auto id = identification();
    // Clamped to 0..9: with 4, the PC receives any junk bytes, then AA and the first three digit
    // bytes of the lower band.
    const auto length = static_cast<std::size_t>(std::clamp(faults_.identificationLength, 0, 9));
    bytes.insert(bytes.end(), id.begin(), id.begin() + static_cast<std::ptrdiff_t>(length));
    reply(bytes, arrival);
}

void SimulatedRadio::answerRead(std::uint16_t address, WireTime arrival) {
    std::array<std::uint8_t, kReadReplySize> bytes{};
    bytes[0] = kReadReplyHead;
    bytes[1] = 0x00;
    bytes[2] = static_cast<std::uint8_t>(address >> 8);
    bytes[3] = static_cast<std::uint8_t>(address & 0xFF);
    bytes[4] = RadioCommandParser::kReadLength;
    // Addresses wrap in 16 bits: a read at 0xFFF0 returns 0xFFF0 to 0xFFFF followed by 0x0000 to
    // 0x002F.
    for (std::size_t i = 0; i < 64; ++i)
        bytes[5 + i] = (*memory_)[static_cast<std::uint16_t>(address + i)];
    // With readReplyLength 10 the PC gets the five header bytes and the first five data bytes.
    const auto length = std::clamp(faults_.readReplyLength, 0, static_cast<int>(kReadReplySize));
    reply(std::span(bytes).first(static_cast<std::size_t>(length)), arrival);
}

void SimulatedRadio::storeWrite(const RadioCommand& command, WireTime arrival) {
    for (std::size_t i = 0; i < command.data.size(); ++i) {
        // Wraps the same way as a read, so a frame at 0xFFF8 stores its last eight bytes at 0x0000
        // to 0x0007.
        const auto address = static_cast<std::uint16_t>(command.address + i);
        // A worn cell stores the complement of the written byte, for example 0x12 as 0xED.
        const bool worn = faults_.wrongByteAt && *faults_.wrongByteAt == address;
        (*memory_)[address] = worn ? static_cast<std::uint8_t>(~command.data[i]) : command.data[i];
    }
    // Counted before the check, so frame numbers start at 1 and a setting of 0 never matches.
    ++writeFramesSinceOpening_;
    if (faults_.withholdAckOfWriteFrame == writeFramesSinceOpening_) {
        // A one-off withhold switches itself off; with withholdAckEveryTime it stays set and
        // matches again after the next opening resets the count.
        if (!faults_.withholdAckEveryTime) faults_.withholdAckOfWriteFrame = 0;
        return;
    }
    // One acknowledgement plus extraAcks more, with negative values treated as zero: extraAcks 2
    // gives 06 06 06, followed by junkAfterAck.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(1 + std::max(faults_.extraAcks, 0)),
                                    kAcknowledge);
    bytes.insert(bytes.end(), faults_.junkAfterAck.begin(), faults_.junkAfterAck.end());
    reply(bytes, arrival);
}

void SimulatedRadio::reply(std::span<const std::uint8_t> bytes, WireTime arrival) {
    // Every byte of the reply is sent with the same earliest start: the arrival of the command
    // plus responseDelayMs.
    const WireTime start = arrival + toWireTime(std::chrono::milliseconds(faults_.responseDelayMs));
    for (const std::uint8_t byte : bytes)
        toPc_.send(byte, start, config_.realPace);
}

bool SimulatedRadio::loadMemory(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // Exactly the memory size is read; a shorter file fails on the count and a longer one on the
    // peek, and memory is copied into only after both checks, so a failed load leaves it
    // untouched.
    std::vector<char> loaded(memory_->size());
    file.read(loaded.data(), static_cast<std::streamsize>(loaded.size()));
    if (file.gcount() != static_cast<std::streamsize>(loaded.size())) return false;
    if (file.peek() != std::ifstream::traits_type::eof()) return false;
    std::copy(loaded.begin(), loaded.end(), reinterpret_cast<char*>(memory_->data()));
    return true;
}

bool SimulatedRadio::saveMemory(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(memory_->data()),
               static_cast<std::streamsize>(memory_->size()));
    // Closing flushes the buffer, so checking fail() afterwards also catches errors that happen
    // while the buffered bytes are written out.
    file.close();
    return !file.fail();
}

}  // namespace orvex
