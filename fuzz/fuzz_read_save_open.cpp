#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "core/shell/StartupTables.h"
#include "support/ReadSaveOpen.h"

using namespace orvex;
using namespace orvex::test;

namespace {

// The input as radio memory of `size` bytes, erased (0xFF) where the input ends.
std::vector<std::uint8_t> Memory(std::span<const std::uint8_t> input, std::size_t size) {
    std::vector<std::uint8_t> memory(size, 0xFF);
    std::copy_n(input.begin(), std::min(input.size(), size), memory.begin());
    return memory;
}

bool Kept(const std::vector<std::string>& differences) {
    for (const std::string& difference : differences)
        std::fprintf(stderr, "%s\n", difference.c_str());
    return differences.empty();
}

const OptionOffsetTable& Offsets() {
    static const OptionOffsetTable offsets = [] {
        const auto state = std::make_unique<SharedState>();
        InitOptionOffsets(*state);
        return state->OptionOffsets;
    }();
    return offsets;
}

}  // namespace

// Radio bytes in: whatever a radio holds, reading it, saving each editor's file, clearing the
// editor and opening the file gives back the editor as read, and a write sends the same bytes.
// The first byte picks the band (below or above 100 MHz) for the channels; the rest is the
// memory, the same bytes for the channel, menu and FM preset files (radio images:
// fuzz_image_read_save_open).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const double bandLow = data[0] % 2 == 0 ? 136 : 66;
    const std::span<const std::uint8_t> input(data + 1, size - 1);

    const auto channels = Memory(input, kChannelAreaBytes + kChannelCarriedBytes);
    const std::span<const std::uint8_t> channelBytes(channels);
    FUZZ_CHECK(Kept(ChannelReadSaveOpen(channelBytes.first(kChannelAreaBytes),
                                        channelBytes.subspan(kChannelAreaBytes), bandLow)));
    FUZZ_CHECK(Kept(MenuReadSaveOpen(Memory(input, kOptionImageSize), Offsets())));
    FUZZ_CHECK(Kept(FmReadSaveOpen(Memory(input, kFmReadBytes))));

    return 0;
}
