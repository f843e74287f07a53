#include "tools/vexadata/Stats.h"

#include <charconv>
#include <iostream>
#include <variant>

#include "display/BuildSheet.h"
#include "model/BuildCode.h"
#include "platform/JsonText.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"

namespace vexadata {

namespace {

constexpr const char* kUsage =
    "usage: vexadata stats --data DIR --build CODE [--levels A-B] [--format csv|json]\n";

struct StatsOptions {
    std::string data;
    std::string code;
    int first = 1;
    int last = 25;
    std::string format = "csv";
};

bool readLevels(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        return false;
    }
    const auto read = [](std::string_view digits, int& value) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    const std::string_view all(text);
    return read(all.substr(0, dash), first) && read(all.substr(dash + 1), last) && first >= 1 &&
           last <= 25 && first <= last;
}

std::optional<StatsOptions> readOptions(const std::vector<std::string>& args) {
    StatsOptions options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        if (args[i] == "--data") {
            options.data = value;
        } else if (args[i] == "--build") {
            options.code = value;
        } else if (args[i] == "--levels") {
            if (!readLevels(value, options.first, options.last)) {
                return std::nullopt;
            }
        } else if (args[i] == "--format" && (value == "csv" || value == "json")) {
            options.format = value;
        } else {
            return std::nullopt;
        }
    }
    if (options.data.empty() || options.code.empty()) {
        return std::nullopt;
    }
    return options;
}

// The lines of the CSV for the chosen levels: the header and rows first..last.
std::string csvLines(const std::string& csv, int first, int last) {
    std::string out;
    int line = 0;
    std::size_t start = 0;
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        if (line == 0 || (line >= first && line <= last)) {
            out += csv.substr(start, end + 2 - start);
        }
        start = end + 2;
        ++line;
    }
    return out;
}

}  // namespace

int runStats(const std::vector<std::string>& args) {
    const std::optional<StatsOptions> options = readOptions(args);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    const std::variant<builds::Build, builds::CodeError> decoded =
        builds::decodeBuildCode(options->code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        std::cerr << "vexadata stats: " << builds::problemTextEnglish(*error) << '\n';
        return 2;
    }
    const builds::Build& build = std::get<builds::Build>(decoded);
    try {
        jet::OpenOptions open;
        open.password = jet::databasePassword();
        open.tables = {"HeroData", "ItemData"};
        const jet::Database database = jet::openDatabase(options->data + "/hsdata.mdb", open);
        const jet::Table* heroes = database.table("HeroData");
        const jet::Table* items = database.table("ItemData");
        if (heroes == nullptr || items == nullptr) {
            std::cerr << "vexadata stats: the data store lacks HeroData or ItemData\n";
            return 1;
        }
        if (const std::optional<builds::CodeError> error =
                builds::checkAgainstData(build, *heroes, *items)) {
            std::cerr << "vexadata stats: " << builds::problemTextEnglish(*error) << '\n';
            return 2;
        }
        const CHero base = builds::readHero(*heroes, build.heroSN);
        if (options->format == "csv") {
            std::cout << csvLines(display::growthCsv(base, build, *items, 0.0), options->first,
                                  options->last);
            return std::cout ? 0 : 1;
        }
        const std::vector<display::SheetRow> rows =
            display::growthTable(base, build, *items, {0.0, "."});
        std::cout << "[";
        for (int level = options->first; level <= options->last; ++level) {
            std::cout << (level == options->first ? "\n  {" : ",\n  {");
            bool firstMember = true;
            for (const display::MeasureInfo& info : display::allMeasures()) {
                std::cout << (firstMember ? "" : ", ") << platform::jsonQuoted(info.key) << ": "
                          << platform::jsonQuoted(
                                 display::cellText(rows[level - 1], info.measure, "."));
                firstMember = false;
            }
            std::cout << "}";
        }
        std::cout << "\n]\n";
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "vexadata stats: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace vexadata
