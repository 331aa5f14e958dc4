#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "core/image/RadioImage.h"

using namespace orvex;

// A radio image file is checked whole before anything is kept: a refused file names a line
// of the file and a fault that can be told in both languages; an accepted one obeys the
// rules of an image and comes back unchanged after it is saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RadioImageParse parsed = ParseRadioImage(text);
    if (const auto* fault = std::get_if<RadioImageError>(&parsed)) {
        FUZZ_CHECK(fault->line >= 1);
        FUZZ_CHECK(!RadioImageErrorText(*fault, 0).empty());
        FUZZ_CHECK(!RadioImageErrorText(*fault, -1).empty());
        return 0;
    }
    const auto& image = std::get<RadioImage>(parsed);
    FUZZ_CHECK(!CheckRadioImage(image).has_value());
    FUZZ_CHECK(!image.areas.empty());
    for (const auto& [area, bytes] : image.areas)
        FUZZ_CHECK(bytes.size() == AreaRange(area).size());
    const RadioImageParse again = ParseRadioImage(FormatRadioImage(image));
    const auto* reloaded = std::get_if<RadioImage>(&again);
    FUZZ_CHECK(reloaded != nullptr);
    FUZZ_CHECK(*reloaded == image);
    return 0;
}
