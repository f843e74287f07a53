// libFuzzer target for the reader process's parsing: the same dump the reader runs on
// a file, in-process. Whatever the input, the dump either fails with a DumpError or
// produces a stream that the program's decoder accepts.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/jet/OpenError.h"
#include "platform/jet/RecordStream.h"
#include "platform/jet/reader/MdbDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> file(data, data + size);
    reader::StreamWriter out;
    try {
        reader::dumpDatabase(file, {}, out);
    } catch (const reader::DumpError&) {
        return 0;
    }
    try {
        jet::decodeRecordStream(out.bytes());
    } catch (const jet::OpenError&) {
        std::abort();  // the reader wrote a stream the program cannot read
    }
    return 0;
}
