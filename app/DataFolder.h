#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the start-up failure message says of the data folder search
// (platform::chooseDataFolder).
namespace app {

// The line added to the start-up failure message: `heading`, then the Data folders
// looked at, set apart by `separator` (the words in the interface's language).
std::string searchedFoldersLine(const std::vector<std::string>& searched, std::string_view heading,
                                std::string_view separator);

}  // namespace app
