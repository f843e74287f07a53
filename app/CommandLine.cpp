/*
 * Judges the command line as a whole before any option's value is interpreted, and holds the
 * usage, help and version texts that go with the verdict. main switches on the action that
 * checkCommandLine returns, and has the options parsed in detail only for Run. An option has to be
 * listed in takesValue as well as in the reader that uses it, or the program refuses it before
 * that reader runs.
 */
#include "app/CommandLine.h"

#include <string_view>

#ifndef VEXA_VERSION
#error "VEXA_VERSION names the program's version"
#endif

namespace app {
namespace {

// Each option listed here is followed by exactly one value, which lets the caller step over the
// pair.
bool takesValue(std::string_view option) {
    return option == "--app-dir" || option == "--seed" || option == "--build" ||
           option == "--lang" || option == "--script" || option == "--state-json" ||
           option == "--screenshot";
}

}  // namespace

// Goes from left to right and returns at the first argument that settles the matter: --help wins
// over an unknown option after it, but not over one before it. Without arguments the default, Run,
// is returned.
CommandLineCheck checkCommandLine(int argc, const char* const* argv) {
    CommandLineCheck check;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            return {CommandLineAction::Help, {}};
        }
        if (argument == "--version") {
            return {CommandLineAction::Version, {}};
        }
        if (!takesValue(argument)) {
            check = {CommandLineAction::Refuse, "vexasim: unknown option " + std::string(argument)};
            return check;
        }
        // An empty value counts as a missing one; the bounds test comes first so that argv is not
        // read past its last argument.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            check = {CommandLineAction::Refuse,
                     "vexasim: " + std::string(argument) + " needs a value"};
            return check;
        }
        // The value is skipped unjudged: in "--seed --help" the second word is the seed, the
        // answer is Run, and parseStartOptions then refuses it as no number.
        ++i;
    }
    return check;
}

std::string vexasimUsage() {
    return "usage: vexasim [--app-dir DIR] [--seed N] [--build CODE] [--lang zh|en] "
           "[--state-json OUT] [--script FILE [--screenshot OUT.png]]\n"
           "       vexasim --help | --version\n";
}

std::string vexasimHelp() {
    return vexasimUsage() +
           "\n"
           "A hero and item simulator for the strategy game Vexa.\n"
           "\n"
           "  --app-dir DIR       read DIR/Data and export to DIR/信息保存\n"
           "  --seed N            fix the random first tavern, hero and shop (0 to 4294967295)\n"
           "  --build CODE        start with the build of a build code (VX1-...)\n"
           "  --lang zh|en        speak Chinese or English; without it, the language\n"
           "                      chosen in the about menu, else Chinese for a zh locale\n"
           "                      (LC_ALL, LC_MESSAGES, LANG) and English for any other\n"
           "  --script FILE       run offscreen, perform the actions of FILE (- for standard\n"
           "                      input) and end\n"
           "  --state-json OUT    after the script, or when the program ends without one,\n"
           "                      write the state as JSON (- for standard output)\n"
           "  --screenshot OUT    after the script, save the visible windows as a PNG\n"
           "  --help              print this help and end\n"
           "  --version           print the version and end\n"
           "\n"
           "Without --app-dir the data folder is the first of: Data/ beside the program,\n"
           "$XDG_DATA_HOME/vexasim/Data (~/.local/share/vexasim/Data), the installed\n"
           "share/vexasim/Data. Exports go to 信息保存 beside a Data folder given with\n"
           "--app-dir or found beside the program when that folder is writable, otherwise\n"
           "to VexaSim/信息保存 in the documents folder (~/Documents).\n";
}

std::string versionLine(const std::string& program) {
    return program + " " + VEXA_VERSION + "\n";
}

}  // namespace app
