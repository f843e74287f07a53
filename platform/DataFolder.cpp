#include "platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/AppPath.h"
#include "platform/CasePath.h"

#ifndef VEXA_DATA_FROM_BIN
// Relative to the executable's folder: a program in /usr/bin looks in /usr/share/vexasim. A build
// may define another value.
#define VEXA_DATA_FROM_BIN "../share/vexasim"
#endif

namespace platform {
namespace {

bool holdsDataFolder(const std::string& folder) {
    const auto data = resolveCaseless(joinDataPath(folder, "\\Data"));
    // With an error code, is_directory returns false on failure instead of throwing, so a folder
    // that cannot be examined counts as not holding Data.
    std::error_code error;
    return data && std::filesystem::is_directory(*data, error);
}

// Works on the text alone and does not follow links: /opt/bin/../share/vexasim becomes
// /opt/share/vexasim. Trailing slashes go, but a lone "/" stays because it is the root.
std::string normalFolder(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

}  // namespace

DataFolderChoice chooseDataFolder(const DataFolderCandidates& candidates) {
    std::vector<std::pair<std::string, DataPlace>> order;
    if (!candidates.givenFolder.empty()) {
        order.emplace_back(candidates.givenFolder, DataPlace::Given);
    } else {
        // Added even when it is empty, so `order` has an entry on either branch and the front()
        // calls at the end are valid.
        order.emplace_back(candidates.executableFolder, DataPlace::BesideProgram);
        if (!candidates.userDataHome.empty()) {
            order.emplace_back(joinDataPath(candidates.userDataHome, "\\vexasim"),
                               DataPlace::UserData);
        }
        if (!candidates.installedFolder.empty()) {
            order.emplace_back(candidates.installedFolder, DataPlace::Installed);
        }
    }
    DataFolderChoice choice;
    for (const auto& [folder, place] : order) {
        // Noted before the test, so the list also includes the folder that is finally chosen.
        choice.searched.push_back(joinDataPath(folder, "\\Data"));
        if (holdsDataFolder(folder)) {
            choice.folder = folder;
            choice.place = place;
            choice.found = true;
            return choice;
        }
    }
    choice.folder = order.front().first;
    choice.place = order.front().second;
    return choice;
}

std::string userDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over just like an unset one, and HOME is tried next.
    if (xdg != nullptr && xdg[0] == '/') {
        return normalFolder(xdg);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return normalFolder(std::filesystem::path(home) / ".local/share");
    }
    return {};
}

DataFolderCandidates dataFolderCandidates(const std::string& givenFolder) {
    DataFolderCandidates candidates;
    candidates.givenFolder = givenFolder;
    candidates.executableFolder = executableFolder();
    candidates.userDataHome = userDataHome();
    // Joined to an empty folder, the relative path would be looked up from the current directory,
    // so the installed candidate stays empty instead.
    if (!candidates.executableFolder.empty()) {
        candidates.installedFolder =
            normalFolder(std::filesystem::path(candidates.executableFolder) / VEXA_DATA_FROM_BIN);
    }
    return candidates;
}

std::string programConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/vexasim";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.config/vexasim";
}

}  // namespace platform
