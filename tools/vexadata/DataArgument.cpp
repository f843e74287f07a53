/*
 * Settles which Data folder a command works on. A folder given by the caller is returned as it
 * stands, without a check that it exists; only an empty one starts the search.
 */
#include "tools/vexadata/DataArgument.h"

#include <iostream>
#include <stdexcept>

#include "platform/CasePath.h"
#include "platform/DataFolder.h"

namespace vexadata {

std::string dataFolder(const std::string& given, std::string_view command) {
    if (!given.empty()) {
        return given;
    }
    const platform::DataFolderChoice choice =
        platform::chooseDataFolder(platform::dataFolderCandidates(""));
    if (!choice.found) {
        std::string searched;
        for (const std::string& folder : choice.searched) {
            searched += (searched.empty() ? "" : ", ") + folder;
        }
        throw std::runtime_error("no --data given, and no Data folder in " + searched);
    }
    // The choice names the folder that holds Data, so that last part is still to be added.
    const std::string data = platform::locateDataFile(choice.folder, "\\Data");
    std::cerr << "vexadata " << command << ": data folder " << data << '\n';
    return data;
}

}  // namespace vexadata
