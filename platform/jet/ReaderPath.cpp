/*
 * Locates the program's own files from the folder of its executable. Each lookup tries the file
 * beside the executable first and falls back to the installed path, which is returned without
 * checking that anything exists there.
 */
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

// `name` in the installation's libexec/vexasim folder.
std::string installedFile(const std::string& executableFolder, const std::string& name) {
    // Resolved as text alone: from /opt/v/bin the default setting gives
    // /opt/v/libexec/vexasim/name.
    const std::filesystem::path installed =
        std::filesystem::path(executableFolder) / VEXA_LIBEXEC_FROM_BIN / name;
    return installed.lexically_normal().string();
}

}  // namespace

std::string programFilePathFor(const std::string& executableFolder, const std::string& name) {
    const std::string beside = executableFolder + "/" + name;
    // Existence is enough here, since these files need not be executable.
    return ::access(beside.c_str(), F_OK) == 0 ? beside : installedFile(executableFolder, name);
}

std::string programFilePath(const std::string& name) {
    return programFilePathFor(platform::executableFolder(), name);
}

std::string readerPathFor(const std::string& executableFolder) {
    const std::string beside = executableFolder + "/" + kReaderName;
    // The reader has to be run, so a file beside the executable without execute permission is
    // passed over.
    return ::access(beside.c_str(), X_OK) == 0 ? beside
                                               : installedFile(executableFolder, kReaderName);
}

std::string defaultReaderPath() {
    return readerPathFor(platform::executableFolder());
}

}  // namespace jet
