/*
 * Turns the start options into a StartOptions and finds the locale name for the messages. Parsing
 * stops at the first malformed option with error set and the fields read before it kept, so a
 * caller has to test error before using the rest, as main does. When an option is repeated, its
 * last value wins.
 */
#include "app/StartOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace app {
namespace {

// A relative folder is taken from the working directory at start, once: every path
// the run makes from it (exports included) is then absolute.
std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    // When the absolute path can't be formed, the folder is kept as given. Normalising works on
    // the text alone: "/a/../b/" becomes "/b/", and the loop below then drops the final slash but
    // leaves a bare "/" whole.
    std::string text = (error ? std::filesystem::path(folder) : absolute).lexically_normal();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string messagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "C";
}

StartOptions parseStartOptions(int argc, const char* const* argv) {
    StartOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--app-dir" && option != "--seed" && option != "--build" &&
            option != "--lang") {
            continue;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            options.error = "vexasim: " + option + " needs a value";
            return options;
        }
        const std::string value = argv[++i];
        if (option == "--app-dir") {
            options.appDir = absoluteFolder(value);
            continue;
        }
        if (option == "--build") {
            options.build = value;
            continue;
        }
        if (option == "--lang") {
            if (value != "zh" && value != "en") {
                options.error = "vexasim: --lang needs zh or en";
                return options;
            }
            options.language = value;
            continue;
        }
        std::uint32_t seed = 0;
        const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // from_chars accepts no leading space or plus sign and reports 4294967296 as out of range.
        // It stops quietly at the x of "12x", which only the comparison of end catches.
        if (status != std::errc() || end != value.data() + value.size()) {
            options.error = "vexasim: --seed needs a whole number from 0 to 4294967295";
            return options;
        }
        options.seed = seed;
    }
    return options;
}

}  // namespace app
