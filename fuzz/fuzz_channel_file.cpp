#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "core/channels/ChannelFile.h"

using namespace orvex;

// A ".chann" file is checked whole before anything is used: a refused file comes with a
// fault that can be told in both languages, and an accepted one fills exactly rows 1 to its
// count and loads again, unchanged, after it is saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ChannelFileParse parsed = ParseChannelFile(text);
    if (const auto* fault = std::get_if<ChannelFileError>(&parsed)) {
        FUZZ_CHECK(!ChannelFileErrorText(*fault, 0).empty());
        FUZZ_CHECK(!ChannelFileErrorText(*fault, -1).empty());
        return 0;
    }
    const auto& contents = std::get<ChannelFileContents>(parsed);
    FUZZ_CHECK(contents.channelCount >= kMinFileChannels);
    FUZZ_CHECK(contents.channelCount <= kMaxFileChannels);
    FUZZ_CHECK(contents.records.size() == static_cast<std::size_t>(contents.channelCount));

    static WriteImage image;
    for (auto& row : image)
        row.fill(0xA5);
    ApplyChannelFile(contents, image);
    for (int n = 0; n < kWriteImageRows; ++n) {
        const auto& row = image[static_cast<std::size_t>(n)];
        for (int c = 0; c < kWriteImageColumns; ++c) {
            const bool loaded = n >= 1 && n <= contents.channelCount && c < kFileColumns;
            if (!loaded) FUZZ_CHECK(row[static_cast<std::size_t>(c)] == 0xA5);
        }
    }

    const ChannelFileParse again =
        ParseChannelFile(FormatChannelFile(contents.channelCount, image));
    const auto* reloaded = std::get_if<ChannelFileContents>(&again);
    FUZZ_CHECK(reloaded != nullptr);
    FUZZ_CHECK(reloaded->channelCount == contents.channelCount);
    FUZZ_CHECK(reloaded->records == contents.records);
    return 0;
}
