/*
 * Cuts the path behind /proc/self/exe at its last slash; an unreadable link or a path without a
 * slash gives an empty string.
 */
#include "platform/AppPath.h"

#include <filesystem>

namespace platform {

std::string folderOf(const std::string& executablePath) {
    auto slash = executablePath.find_last_of('/');
    if (slash == std::string::npos) {
        return {};
    }
    // Cutting "/app" at 0 would leave nothing.
    if (slash == 0) {
        return "/";
    }
    return executablePath.substr(0, slash);
}

std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    return folderOf(exe.string());
}

}  // namespace platform
