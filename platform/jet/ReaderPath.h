#pragma once

#include <string>

namespace jet {

// The reader process of the running program: beside the executable (the build tree
// and a portable folder) when it is there, otherwise in the installation's
// libexec/vexasim folder, found from the executable's own location.
std::string defaultReaderPath();

// The same choice from a given executable folder.
std::string readerPathFor(const std::string& executableFolder);

}  // namespace jet
