#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "core/fm/FmPresetFile.h"

using namespace orvex;

// An FM preset file is checked whole before anything is used: a refused file comes with a
// fault that can be told in both languages, and the presets and band boxes of an accepted one
// come back unchanged after it is saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FmPresetFileParse parsed = ParseFmPresetFile(text);
    if (const auto* fault = std::get_if<FmPresetFileError>(&parsed)) {
        FUZZ_CHECK(!FmPresetFileErrorText(*fault, 0).empty());
        FUZZ_CHECK(!FmPresetFileErrorText(*fault, -1).empty());
        return 0;
    }
    const auto& settings = std::get<FmSettings>(parsed);
    const FmPresetFileParse again = ParseFmPresetFile(FormatFmPresetFile(settings));
    const auto* reloaded = std::get_if<FmSettings>(&again);
    FUZZ_CHECK(reloaded != nullptr);
    FUZZ_CHECK(*reloaded == settings);
    return 0;
}
