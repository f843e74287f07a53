#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable (from /proc/self/exe), without a
// trailing separator except at the file system root, where it is "/". It never
// depends on the working directory.
std::string executableFolder();

// The folder part of an absolute executable path, by the same rule.
std::string folderOf(const std::string& executablePath);

}  // namespace platform
