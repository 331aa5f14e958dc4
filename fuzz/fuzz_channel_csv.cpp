#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/channels/ChannelCsv.h"

using namespace orvex;

namespace {

// A 400-470 MHz radio with the start-up channel count.
constexpr ChannelImportTarget kTarget{.channelCount = 16, .bandLow = 400, .bandHigh = 471};

}  // namespace

// An import is worked out before anything changes: a refused file sets no channel and says
// why in both languages; an accepted one sets channels inside the grid, each once, and those
// channels, exported and imported again, come back cell for cell without a single remark.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ChannelImportPreview preview = PreviewChannelCsv(text, kTarget);
    if (preview.failure) {
        FUZZ_CHECK(preview.channels.empty());
        FUZZ_CHECK(!preview.failure->chinese.empty());
        FUZZ_CHECK(!preview.failure->english.empty());
        return 0;
    }

    ChannelRows rows(kTarget.channelCount);
    for (std::size_t n = 0; n < rows.size(); ++n)
        rows[n][0] = std::to_string(n + 1);
    int previous = 0;
    for (const ImportedChannel& imported : preview.channels) {
        FUZZ_CHECK(imported.channel > previous && imported.channel <= kTarget.channelCount);
        previous = imported.channel;
        FUZZ_CHECK(imported.row[0] == std::to_string(imported.channel));
        rows[static_cast<std::size_t>(imported.channel - 1)] = imported.row;
    }

    const ChannelImportPreview again = PreviewChannelCsv(ExportChannelCsv(rows), kTarget);
    FUZZ_CHECK(!again.failure);
    FUZZ_CHECK(again.issues.empty());
    FUZZ_CHECK(again.channels.size() == rows.size());
    for (const ImportedChannel& imported : again.channels)
        FUZZ_CHECK(imported.row == rows[static_cast<std::size_t>(imported.channel - 1)]);
    return 0;
}
