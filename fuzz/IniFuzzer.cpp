// libFuzzer target for the settings file reader: any bytes decode and parse, and a
// value read back is well-formed UTF-8 of at most kMaxValueLength UTF-16 units.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::IniFile ini = platform::IniFile::parse(platform::decodeText(bytes));
    for (const char* key : {"Title", "VexaVersion", "StatusBar1", "StatusBar2", "Shop12Name"}) {
        const std::string value = ini.readString("MyConfig", key, "");
        const auto units = platform::utf8ToUtf16(value);
        if (!units || units->size() > platform::IniFile::kMaxValueLength) {
            std::abort();
        }
    }
    return 0;
}
