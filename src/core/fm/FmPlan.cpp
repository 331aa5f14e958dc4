/*
 * Builds the FM area's transfer plan and turns read replies back into settings or raw bytes. The
 * constructor hooks into the base plan: onReply collects each reply in replies_, and onDecode
 * hands the collected list to onReplies once a read completes. Both static helpers place each
 * reply by the address in its bytes 2 and 3, so replies that arrive out of order still land
 * correctly.
 */
#include "core/fm/FmPlan.h"

#include <span>

#include "core/fm/FmTexts.h"

namespace orvex {

namespace {

namespace texts = fm_texts;

constexpr PlainBlockPlan::Texts kTexts{
    texts::kReadingBefore, texts::kReadingAfter,  texts::kWritingBefore, texts::kWritingAfter,
    texts::kReadDone,      texts::kReadDoneLabel, texts::kWriteDone,     texts::kWriteDoneLabel};

}  // namespace

EngineSettings FmPlan::Settings() {
    return {.pacingMs = 10,
            .burst = false,
            .retryDelayMs = 1500,
            .portMessage = PortMessageStyle::Channel,
            .messageTitle = texts::kLowercasePromptTitle,
            .doneTitle = texts::kCapitalPromptTitle,
            .writesPanel8 = true,
            .readLabelFirst = true};
}

// The area address is split into its high and low bytes, 0x30 and 0x00.
FmPlan::FmPlan(const SharedState& state)
    : ImagePlan(state, {kFmAreaAddress >> 8, kFmAreaAddress & 0xFF}, kTexts) {
    // The base plan sends one frame per record, so its frame count must equal the seventeen
    // records of the write image.
    static_assert(kWriteFrames == kFmWriteBlocks);
    onReply = [this](int block, const ReadReply& reply) {
        // Without this reset, a retried read would append to the replies of the failed attempt.
        if (block == 0) replies_.clear();  // a new attempt starts over
        replies_.push_back(reply);
    };
    onDecode = [this] {
        if (onReplies) onReplies(replies_);
    };
}

void FmPlan::DecodeReplies(const std::vector<ReadReply>& replies, FmSettings& settings) {
    for (const ReadReply& reply : replies) {
        const auto address = static_cast<std::uint16_t>(reply[2] << 8 | reply[3]);
        DecodeFmBlock(
            address,
            std::span<const std::uint8_t>(reply.data() + kReplyDataOffset, kReadBlockBytes),
            settings);
    }
}

void FmPlan::PlaceReplies(const std::vector<ReadReply>& replies, std::span<std::uint8_t> area) {
    for (const ReadReply& reply : replies) {
        const int address = reply[2] << 8 | reply[3];
        // start can be negative or lie past the area; the per-byte bounds check drops those bytes
        // instead of failing.
        const int start = address - kFmAreaAddress;
        for (int i = 0; i < kReadBlockBytes; ++i) {
            const int at = start + i;
            if (at >= 0 && at < static_cast<int>(area.size()))
                area[static_cast<size_t>(at)] = reply[static_cast<size_t>(kReplyDataOffset + i)];
        }
    }
}

}  // namespace orvex
