/*
 * Sets up the two-tone transfer as an ImagePlan over the radio block that starts at 0x2D00, with
 * the shared progress and completion texts and engine settings of 10 ms pacing, burst sending and
 * a 3 s retry delay.
 */
#include "core/twotone/TwoTonePlan.h"

#include "core/twotone/TwoToneTexts.h"

namespace orvex {

namespace {

namespace texts = twotone_texts;

constexpr PlainBlockPlan::Texts kTexts{
    texts::kReadingBefore, texts::kReadingAfter,  texts::kWritingBefore, texts::kWritingAfter,
    texts::kReadDone,      texts::kReadDoneLabel, texts::kWriteDone,     texts::kWriteDoneLabel};

}  // namespace

EngineSettings TwoTonePlan::Settings() {
    return {.pacingMs = 10,
            .burst = true,
            .retryDelayMs = 3000,
            .portMessage = PortMessageStyle::Standard,
            .messageTitle = texts::kLowercasePromptTitle,
            .doneTitle = texts::kCapitalPromptTitle,
            .writesPanel8 = false,
            .readLabelFirst = false,
            .failureInEditor = true};
}

// {0x2D, 0x00} are the two bytes of the start address 0x2D00, where the two-tone image begins.
TwoTonePlan::TwoTonePlan(const SharedState& state) : ImagePlan(state, {0x2D, 0x00}, kTexts) {}

}  // namespace orvex
