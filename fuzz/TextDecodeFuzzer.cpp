// libFuzzer target for the text decoder of spell texts and settings: marks, GBK,
// UTF-16 of either order with odd lengths. Whatever the bytes, the text is
// well-formed UTF-8 and splits into lines that hold no line break.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = platform::decodeText(bytes);
    if (!platform::utf8ToUtf16(text)) {
        std::abort();
    }
    for (const std::string& line : platform::splitLines(text)) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
