#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The program's own start options:
//   --app-dir DIR   use DIR in place of the executable's folder (made absolute)
//   --seed N        seed the random first selection with N (0 to 4294967295)
//   --build CODE    start with the build of a build code
//   --lang zh|en    the interface's language
// Every other argument is left to the other readers of the command line.
namespace app {

struct StartOptions {
    std::string appDir;
    std::optional<std::uint32_t> seed;
    std::string build;
    std::string language;  // "zh", "en", or empty for the remembered or the locale's
    std::string error;     // a malformed option; the program ends with exit code 2
};

StartOptions parseStartOptions(int argc, const char* const* argv);

// The locale whose language the messages speak, as POSIX orders it: LC_ALL, else
// LC_MESSAGES, else LANG, the first that is set and not empty; "C" without any.
std::string messagesLocaleName();

}  // namespace app
