/*
 * Sets up the DTMF block's transfer plan and the engine settings its editor uses, taking every
 * progress and completion text from the shared link texts.
 */
#include "core/dtmf/DtmfPlan.h"

#include "core/dtmf/DtmfTexts.h"

namespace orvex {

namespace {

namespace texts = dtmf_texts;

// The initializer is positional, so this order must follow the members of PlainBlockPlan::Texts.
constexpr PlainBlockPlan::Texts kTexts{
    texts::kReadingBefore, texts::kReadingAfter,  texts::kWritingBefore, texts::kWritingAfter,
    texts::kReadDone,      texts::kReadDoneLabel, texts::kWriteDone,     texts::kWriteDoneLabel};

}  // namespace

EngineSettings DtmfPlan::Settings() {
    return {.pacingMs = 10,
            .burst = false,
            .retryDelayMs = 1500,
            .portMessage = PortMessageStyle::Standard,
            .messageTitle = texts::kLowercasePromptTitle,
            .doneTitle = texts::kCapitalPromptTitle,
            .writesPanel8 = true,
            .readLabelFirst = true};
}

// The start address 0x0100, high byte first.
DtmfPlan::DtmfPlan(const SharedState& state)
    : ImagePlan(state, {0x01, 0x00}, kTexts, kWriteFrames - 1) {}

}  // namespace orvex
