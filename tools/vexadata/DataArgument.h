#pragma once

#include <string>
#include <string_view>

namespace vexadata {

// The Data folder a command reads: `given` (its --data) when not empty, otherwise the
// one vexasim would use: beside the program, in the user's data folder, in the
// installed data, the first that holds a Data folder (platform::chooseDataFolder).
// A folder found so is named on standard error ("vexadata stats: data folder X").
// Throws std::runtime_error naming the folders looked at when none holds one.
std::string dataFolder(const std::string& given, std::string_view command);

}  // namespace vexadata
