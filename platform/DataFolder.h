#pragma once

#include <string>
#include <vector>

// Which folder holds the Data folder of a run of vexasim or vexadata. The folder
// found (the one that holds Data/, not Data/ itself) serves the whole run: the data
// store, the pictures, the spell texts and Config.ini.
namespace platform {

enum class DataPlace {
    Given,          // --app-dir
    BesideProgram,  // the portable folder: Data/ beside the executable
    UserData,       // $XDG_DATA_HOME/vexasim (a player's own data set)
    Installed,      // <prefix>/share/vexasim
};

struct DataFolderChoice {
    std::string folder;  // the folder that holds Data/
    DataPlace place = DataPlace::BesideProgram;
    bool found = false;                 // false: no candidate has Data/, `folder` is the first one
    std::vector<std::string> searched;  // the Data folders looked at, in order
};

struct DataFolderCandidates {
    std::string givenFolder;       // --app-dir made absolute, or empty
    std::string executableFolder;  // the running program's folder
    std::string userDataHome;      // $XDG_DATA_HOME, or ~/.local/share
    std::string installedFolder;   // <prefix>/share/vexasim, or empty when unknown
};

// A given folder is the only one looked at. Otherwise the first of the program's
// folder, the user's data folder and the installed one that holds a Data folder (in
// any letter case). Nothing found: the program's folder, so that opening the data
// store reports what is missing.
DataFolderChoice chooseDataFolder(const DataFolderCandidates& candidates);

// The candidates of the running program, from its location and the environment.
DataFolderCandidates dataFolderCandidates(const std::string& givenFolder);

// $XDG_DATA_HOME when it is an absolute path, otherwise $HOME/.local/share; empty
// without either.
std::string userDataHome();

// The folder of the program's own settings: $XDG_CONFIG_HOME/vexasim when that is
// an absolute path, otherwise ~/.config/vexasim.
std::string programConfigFolder();

}  // namespace platform
