/*
 * Adapts the image plan to the radio's option area at 0x0220 and supplies the engine settings for
 * its transfers.
 */
#include "core/options/OptionPlan.h"

#include <algorithm>

#include "core/options/OptionTexts.h"

namespace orvex {

namespace {

namespace texts = option_texts;

constexpr PlainBlockPlan::Texts kTexts{
    texts::kReadingBefore, texts::kReadingAfter,  texts::kWritingBefore, texts::kWritingAfter,
    texts::kReadDone,      texts::kReadDoneLabel, texts::kWriteDone,     texts::kWriteDoneLabel};

}  // namespace

// Bytes go out one per 10 ms tick, and a retry waits 1.5 s after the watchdog closes the port.
EngineSettings OptionPlan::Settings() {
    return {.pacingMs = 10,
            .burst = false,
            .retryDelayMs = 1500,
            .portMessage = PortMessageStyle::Standard,
            .messageTitle = texts::kLowercasePromptTitle,
            .doneTitle = texts::kCapitalPromptTitle,
            .writesPanel8 = false,
            .readLabelFirst = true};
}

OptionPlan::OptionPlan(const SharedState& state) : ImagePlan(state, {0x02, 0x20}, kTexts) {}

// Takes the first 64 bytes of what was read, which relies on ReadImage holding at least that many.
OptionImage OptionPlan::ImageOf(const ReadImage& read) {
    OptionImage image;
    std::copy_n(read.begin(), image.size(), image.begin());
    return image;
}

}  // namespace orvex
