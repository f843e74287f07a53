#include "platform/jet/ReaderPath.h"

#include <unistd.h>

#include <filesystem>

#include "platform/AppPath.h"

#ifndef VEXA_LIBEXEC_FROM_BIN
#define VEXA_LIBEXEC_FROM_BIN "../libexec/vexasim"
#endif

namespace jet {
namespace {

constexpr const char* kReaderName = "vexa-mdb-reader";

}  // namespace

std::string readerPathFor(const std::string& executableFolder) {
    const std::string beside = executableFolder + "/" + kReaderName;
    if (::access(beside.c_str(), X_OK) == 0) {
        return beside;
    }
    const std::filesystem::path installed =
        std::filesystem::path(executableFolder) / VEXA_LIBEXEC_FROM_BIN / kReaderName;
    return installed.lexically_normal().string();
}

std::string defaultReaderPath() {
    return readerPathFor(platform::executableFolder());
}

}  // namespace jet
