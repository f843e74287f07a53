/*
 * Computes the growth table of a build code and prints it to standard output, with messages going
 * to standard error. The arguments and the code itself are checked before the data store is
 * opened; the code is then checked again against the loaded tables before the hero is read. Exit
 * code 2 means the arguments or the code were rejected, 1 that the data or the output failed.
 */
#include "tools/vexadata/Stats.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <stdexcept>
#include <variant>

#include "display/BuildSheet.h"
#include "model/BuildCode.h"
#include "platform/CasePath.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tools/vexadata/DataArgument.h"

namespace vexadata {

namespace {

constexpr const char* kUsage =
    "usage: vexadata stats [--data DIR] --build CODE [--levels A-B] [--format csv|json]\n";

// The initial values stand for options not given. The code has none, so an empty one marks a
// missing --build.
struct StatsOptions {
    std::string data;  // empty: the data folder search
    std::string code;
    int first = builds::kMinLevel;
    int last = builds::kMaxLevel;
    std::string format = "csv";
};

// Splits at the first dash, so "3-12" gives 3 and 12, while "-5-9" fails on its empty first half.
// The outputs may already be changed when this throws.
void readLevels(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    const auto read = [](std::string_view digits, int& value) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops quietly at the first character that isn't part of the number; comparing
        // the end rejects "12x".
        return error == std::errc() && end == digits.data() + digits.size();
    };
    const std::string_view all(text);
    // The dash test must come first: without it, "12" would be read whole for both ends and pass
    // as 12-12. The message spells out the limits, so it has to change along with kMinLevel and
    // kMaxLevel.
    if (dash == std::string::npos || !read(all.substr(0, dash), first) ||
        !read(all.substr(dash + 1), last) || first < builds::kMinLevel ||
        last > builds::kMaxLevel || first > last) {
        throw std::invalid_argument("--levels must be A-B with 1 <= A <= B <= 25, not \"" + text +
                                    "\"");
    }
}

// The options, or std::invalid_argument saying what is wrong with them.
StatsOptions readOptions(const std::vector<std::string>& args) {
    StatsOptions options;
    // Arguments are taken in pairs of name and value; a repeated option overrides the earlier one.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        // Checked before the value, so a lone unknown name is reported as unknown and not as
        // lacking a value.
        if (name != "--data" && name != "--build" && name != "--levels" && name != "--format") {
            throw std::invalid_argument("unknown argument \"" + name + "\"");
        }
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(name + " needs a value");
        }
        const std::string& value = args[i + 1];
        // The names were checked above, so the branches that test only the value are reached for
        // --format alone.
        if (name == "--data") {
            options.data = value;
        } else if (name == "--build") {
            options.code = value;
        } else if (name == "--levels") {
            readLevels(value, options.first, options.last);
        } else if (value == "csv" || value == "json") {
            options.format = value;
        } else {
            throw std::invalid_argument("--format must be csv or json, not \"" + value + "\"");
        }
    }
    if (options.code.empty()) {
        throw std::invalid_argument("--build is required");
    }
    return options;
}

}  // namespace

int runStats(const std::vector<std::string>& args) {
    // Found anywhere, even where a value belongs, --help wins before anything is validated.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << kUsage;
        return 0;
    }
    StatsOptions options;
    try {
        options = readOptions(args);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexadata stats: " << error.what() << '\n' << kUsage;
        return 2;
    }
    const std::variant<builds::Build, builds::CodeError> decoded =
        builds::decodeBuildCode(options.code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        std::cerr << "vexadata stats: " << builds::problemTextEnglish(*error) << '\n';
        return 2;
    }
    // Refers into decoded, which lives until the function returns; the error case has already
    // left, so this get can't throw.
    const builds::Build& build = std::get<builds::Build>(decoded);
    try {
        jet::OpenOptions open;
        open.password = jet::databasePassword();
        open.tables = {"HeroData", "ItemData"};
        const jet::Database database = jet::openDatabase(
            platform::locateDataFile(dataFolder(options.data, "stats"), "\\hsdata.mdb"), open);
        const jet::Table* heroes = database.table("HeroData");
        const jet::Table* items = database.table("ItemData");
        if (heroes == nullptr || items == nullptr) {
            std::cerr << "vexadata stats: the data store lacks HeroData or ItemData\n";
            return 1;
        }
        // A code can decode well and still not fit these tables, so this must pass before its hero
        // number is used to read a hero.
        if (const std::optional<builds::CodeError> error =
                builds::checkAgainstData(build, *heroes, *items)) {
            std::cerr << "vexadata stats: " << builds::problemTextEnglish(*error) << '\n';
            return 2;
        }
        const CHero base = builds::readHero(*heroes, build.heroSN);
        if (options.format == "csv") {
            std::cout << display::growthCsv(base, build, *items, 0.0, options.first, options.last);
            return std::cout ? 0 : 1;
        }
        // The whole table is computed whatever the levels asked for; the range is applied only
        // when printing.
        const std::vector<display::SheetRow> rows =
            display::growthTable(base, build, *items, {0.0, "."});
        std::cout << "[";
        for (int level = options.first; level <= options.last; ++level) {
            // The separator goes before each row, which leaves no comma after the last. Row 0 is
            // level 1, so --levels 3-5 prints rows 2 to 4.
            std::cout << (level == options.first ? "\n  " : ",\n  ")
                      << display::rowJson(rows[level - 1]);
        }
        std::cout << "\n]\n";
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "vexadata stats: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace vexadata
