/*
 * Picks the export folder in one overload, which only asks and creates nothing, while the other
 * supplies the real permission test and makes the chosen documents folder.
 */
#include "ui/ExportFolder.h"

#include <unistd.h>

#include <filesystem>

#include <QDir>
#include <QStandardPaths>

#include "export/HeroInfoFile.h"
#include "platform/CasePath.h"

namespace ui {
namespace {

// Creating a file in a folder takes both write and search permission; a missing folder counts as
// not writable.
bool acceptsNewFiles(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string exportFolder(const ExportPlace& place,
                         const std::function<bool(const std::string&)>& writable) {
    if (place.playersFolder) {
        const std::string infoFolder =
            platform::joinDataPath(place.dataFolder, heroinfo::kInfoFolderName);
        // The info folder decides once it exists; before, its parent does.
        std::error_code error;
        // With an error code, is_directory answers false instead of throwing when the path can't
        // be examined.
        if (writable(std::filesystem::is_directory(infoFolder, error) ? infoFolder
                                                                      : place.dataFolder)) {
            return place.dataFolder;
        }
    }
    // An empty result means no folder was found, and callers must be ready for it.
    if (place.documentsFolder.empty()) {
        return {};
    }
    return platform::joinDataPath(place.documentsFolder, "\\VexaSim");
}

std::string exportFolder(const ExportPlace& place) {
    const std::string folder = exportFolder(place, acceptsNewFiles);
    if (!folder.empty() && folder != place.dataFolder) {
        QDir().mkpath(QString::fromStdString(folder));
    }
    return folder;
}

std::string documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

}  // namespace ui
