#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "support/ReadSaveOpen.h"

using namespace orvex;
using namespace orvex::test;

// Radio bytes in: a whole radio read into an image, saved as an image file and opened again
// gives back every area byte for byte, so a write sends what the radio held. The input is the
// memory from address 0, erased (0xFF) beyond its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> memory(kRadioMemorySize, 0xFF);
    std::copy_n(data, std::min(size, memory.size()), memory.begin());
    const std::vector<std::string> differences =
        ImageReadSaveOpen(ImageOfMemory(ConstRadioMemorySpan(memory.data(), memory.size())));
    for (const std::string& difference : differences)
        std::fprintf(stderr, "%s\n", difference.c_str());
    FUZZ_CHECK(differences.empty());
    return 0;
}
