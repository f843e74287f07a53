#pragma once

#include <string>
#include <vector>

// What the start-up failure message says of the data folder search
// (platform::chooseDataFolder).
namespace app {

// The line added to the start-up failure message: the Data folders looked at.
std::string searchedFoldersLine(const std::vector<std::string>& searched);

}  // namespace app
