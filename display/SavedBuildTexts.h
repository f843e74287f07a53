#pragma once

#include <string>

// The texts of the saved builds that the desktop's list and the web page's share.
namespace display {

// How the list of saved builds names the last build of the previous run, in the
// interface's language: "上次的构建".
std::string lastBuildCaption();

}  // namespace display
