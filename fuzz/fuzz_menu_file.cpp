#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzCheck.h"
#include "core/options/MenuFile.h"

using namespace orvex;

// A ".menu" file is checked whole before anything is used: a refused file comes with a
// fault that can be told in both languages, and the option image of an accepted one comes
// back unchanged after it is saved and loaded again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MenuFileParse parsed = ParseMenuFile(text);
    if (const auto* fault = std::get_if<MenuFileError>(&parsed)) {
        FUZZ_CHECK(!MenuFileErrorText(*fault, 0).empty());
        FUZZ_CHECK(!MenuFileErrorText(*fault, -1).empty());
        return 0;
    }
    const OptionImage image = MenuFileImage(std::get<MenuFileValues>(parsed));
    const MenuFileParse again = ParseMenuFile(FormatMenuFile(image));
    const auto* reloaded = std::get_if<MenuFileValues>(&again);
    FUZZ_CHECK(reloaded != nullptr);
    FUZZ_CHECK(MenuFileImage(*reloaded) == image);
    return 0;
}
