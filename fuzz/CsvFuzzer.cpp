// libFuzzer target for vexadata's CSV reader: whatever the text, it is read or
// refused with a CsvError, and every record it reads starts on a line of the text.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/vexadata/Csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::size_t previousLine = 0;
        for (const vexadata::CsvRecord& record : vexadata::parseCsv(text, "fuzz.csv")) {
            if (record.line <= previousLine || record.line > size + 1 || record.cells.empty()) {
                std::abort();
            }
            previousLine = record.line;
        }
    } catch (const vexadata::CsvError&) {
    }
    return 0;
}
