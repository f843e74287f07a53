#pragma once

#include <string>

// The whole command line of vexasim at a glance, before its parts are read: --help
// and --version end the program at once, and an option that is not the program's
// own, or one without its value, ends it with the usage and exit code 2.
namespace app {

enum class CommandLineAction { Run, Help, Version, Refuse };

struct CommandLineCheck {
    CommandLineAction action = CommandLineAction::Run;
    std::string error;  // why the command line is refused
};

CommandLineCheck checkCommandLine(int argc, const char* const* argv);

// The text of --help; the usage of an error is its first line.
std::string vexasimHelp();
std::string vexasimUsage();

// "vexasim 0.1.0" and the like.
std::string versionLine(const std::string& program);

}  // namespace app
