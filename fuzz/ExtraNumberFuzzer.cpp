// libFuzzer target for the number parser of the extra-bonus edits, with either
// decimal separator: any text gives a number or none, and a text that gives a
// number still gives it with spaces around it.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display/ExtraNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {".", ","}) {
        const auto number = display::parseExtraNumber(text, separator);
        if (number &&
            display::parseExtraNumber(" " + std::string(text) + " ", separator) != number) {
            std::abort();
        }
    }
    return 0;
}
