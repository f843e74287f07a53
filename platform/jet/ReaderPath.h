#pragma once

#include <string>

namespace jet {

// The reader process of the running program: beside the executable (the build tree
// and a portable folder) when it is there, otherwise in the installation's
// libexec/vexasim folder, found from the executable's own location.
std::string defaultReaderPath();

// The same choice from a given executable folder.
std::string readerPathFor(const std::string& executableFolder);

// The same choice for another file of the program's own, by its name: a module the
// program loads when it needs it.
std::string programFilePath(const std::string& name);
std::string programFilePathFor(const std::string& executableFolder, const std::string& name);

}  // namespace jet
