#pragma once

#include <functional>
#include <string>

// Where the hero info files go: into 信息保存 beside the data's own folder when the
// player put the data there (a portable folder or --app-dir) and may write there;
// otherwise into the documents folder, VexaSim/信息保存, so that an installed
// program saves like any other.
namespace ui {

struct ExportPlace {
    std::string dataFolder;       // the folder that holds Data/
    bool playersFolder = false;   // given with --app-dir or beside the program
    std::string documentsFolder;  // the user's documents folder; empty when unknown
};

// The folder whose 信息保存 subfolder receives the exports. `writable` tells
// whether a folder accepts new files.
std::string exportFolder(const ExportPlace& place,
                         const std::function<bool(const std::string&)>& writable);

// exportFolder with the file system's answer; a documents folder chosen is made
// when it is missing, so that only 信息保存 is left to make.
std::string exportFolder(const ExportPlace& place);

// The documents folder of Qt's standard locations.
std::string documentsFolder();

}  // namespace ui
