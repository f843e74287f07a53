#include "tools/vexadata/Optimize.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "model/BuildEvaluation.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "platform/CasePath.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tools/vexadata/DataArgument.h"
#include "tools/vexadata/Schema.h"

namespace vexadata {

namespace {

namespace text = optimizer::text;

constexpr const char* kUsage =
    "usage: vexadata optimize [--data DIR] --hero N --level L --goal FIGURE\n"
    "         [--weights FIGURE=WEIGHT,...] [--target-armour A] [--budget GOLD]\n"
    "         [--keep ITEMS] [--exclude ITEMS] [--unique] [--all-items] [--top K]\n"
    "         [--extras S,A,I,ARMOUR,PERCENT,FLAT] [--threads N] [--time-limit SECONDS]\n"
    "         [--format text|json]\n"
    "  ITEMS: serial numbers or item names separated by commas\n"
    "  FIGURE: ehp, dps, dps-target, hp, mana, damage, armour, attack-speed, move-speed,"
    " hp-regen, mp-regen\n";

struct Arguments {
    std::string data;
    std::string format = "text";
    unsigned threads = 0;
    double timeLimit = text::kDefaultTimeLimit;
    optimizer::Problem problem;
};

// The arguments; the kept and excluded items given by name are looked up in `items`,
// and left out where there is no table yet (the first reading, for the data folder).
Arguments parse(const std::vector<std::string>& args, const jet::Table* items) {
    // The command's own options; the search's options are those of text::SearchTexts.
    static const std::set<std::string> kOwn = {"--data",   "--hero",    "--level", "--goal",
                                               "--extras", "--threads", "--format"};
    std::map<std::string, std::string> own;
    std::set<std::string> given;
    text::SearchTexts search;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const std::string option = name.rfind("--", 0) == 0 ? name.substr(2) : std::string();
        const text::OptionKind kind = text::optionKind(option);
        const bool valued = kOwn.count(name) > 0 || kind == text::OptionKind::Valued;
        if (!valued && kind != text::OptionKind::Flag) {
            throw std::invalid_argument("unknown argument \"" + name + "\"");
        }
        if (valued && i + 1 >= args.size()) {
            throw std::invalid_argument(name + " needs a value");
        }
        if (!given.insert(name).second) {
            throw std::invalid_argument(name + " is given twice");
        }
        const std::string value = valued ? args[++i] : std::string();
        if (kind == text::OptionKind::Unknown) {
            own[name] = value;
        } else {
            text::setOption(search, option, value);
        }
    }
    const auto value = [&](const std::string& name) -> std::optional<std::string> {
        const auto it = own.find(name);
        return it == own.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    if (!value("--hero")) {
        throw std::invalid_argument("--hero is required");
    }

    Arguments parsed;
    parsed.data = value("--data").value_or("");
    builds::Build current;
    current.heroSN =
        static_cast<std::int32_t>(text::whole(*value("--hero"), "the hero", 1, INT32_MAX));
    current.level = static_cast<std::int32_t>(text::whole(
        value("--level").value_or("1"), "the level", builds::kMinLevel, builds::kMaxLevel));
    search.figure = value("--goal");
    const text::SearchParts parts = text::searchParts(search, "--top", items);
    if (const auto extras = value("--extras")) {
        current.extras = text::extras(*extras);
    }
    parsed.problem = text::problemOf(parts, current);
    parsed.timeLimit = parts.timeLimit;
    parsed.threads =
        static_cast<unsigned>(text::whole(value("--threads").value_or("0"), "--threads", 0, 64));
    parsed.format = value("--format").value_or("text");
    if (parsed.format != "text" && parsed.format != "json") {
        throw std::invalid_argument("--format must be text or json, not \"" + parsed.format + "\"");
    }
    return parsed;
}

// One line on standard error, rewritten in place on a terminal.
void showProgress(const optimizer::Progress& progress) {
    // Redirected to a file or a pipe, the rewritten line would pile up as one long run of text, so
    // nothing is shown.
    if (!isatty(STDERR_FILENO)) {
        return;
    }
    // The carriage return goes back to the start of the line, and without a newline the next call
    // writes over it. The cast drops the fraction, so 0.999 shows as 99%.
    std::fprintf(stderr, "\roptimize: %3d%% searched, %llu builds considered",
                 static_cast<int>(progress.fraction * 100.0),
                 static_cast<unsigned long long>(progress.considered));
    std::fflush(stderr);
}

}  // namespace

int runOptimize(const std::vector<std::string>& args) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << kUsage;
        return 0;
    }
    Arguments arguments;
    try {
        arguments = parse(args, nullptr);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexadata optimize: " << error.what() << '\n' << kUsage;
        return 2;
    }
    jet::Database database;
    try {
        jet::OpenOptions options;
        options.password = jet::databasePassword();
        options.tables = {kHeroTable, kItemTable};
        database = jet::openDatabase(
            platform::locateDataFile(dataFolder(arguments.data, "optimize"), "\\hsdata.mdb"),
            options);
    } catch (const std::exception& error) {
        std::cerr << "vexadata optimize: " << error.what() << '\n';
        return 1;
    }
    const jet::Table* heroes = database.table(kHeroTable);
    const jet::Table* items = database.table(kItemTable);
    if (!heroes || !items) {
        std::cerr << "vexadata optimize: the data store has no " << kHeroTable << " or "
                  << kItemTable << " table\n";
        return 1;
    }
    try {
        arguments = parse(args, items);
    } catch (const std::invalid_argument& error) {
        std::cerr << "vexadata optimize: " << error.what() << '\n';
        return 2;
    }
    try {
        optimizer::Control control;
        control.threads = arguments.threads;
        control.timeLimit = arguments.timeLimit;
        control.progress = showProgress;
        const optimizer::Result result =
            optimizer::optimize(*heroes, *items, arguments.problem, control);
        if (isatty(STDERR_FILENO)) {
            std::cerr << '\n';
        }
        const optimizer::Report report =
            optimizer::reportOf(*heroes, *items, arguments.problem, result);
        std::cout << (arguments.format == "json" ? optimizer::reportJson(report) + "\n"
                                                 : optimizer::reportText(report));
    } catch (const optimizer::ProblemError& error) {
        std::cerr << "vexadata optimize: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vexadata optimize: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vexadata
