/*
 * Builds the database file from two CSV files, one for heroes and one for items. The command's
 * arguments are gathered first, and nothing is read until both inputs and the output are known.
 * Each CSV is then parsed and checked into a table in memory, and the writer runs only after both
 * have passed, so bad input throws before the output path is touched. Exit status 2 means wrong
 * arguments, 1 a failed build.
 */
#include "tools/vexadata/BuildDb.h"

#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/jet/Password.h"
#include "tools/jet4/Jet4Writer.h"
#include "tools/vexadata/CsvTable.h"
#include "tools/vexadata/Schema.h"

namespace vexadata {

void buildDatabaseFromCsv(const std::string& heroesCsv, const std::string& itemsCsv,
                          const std::string& outPath, bool password) {
    std::vector<jet4::TableContents> tables;
    tables.push_back(tableFromCsv(readCsvFile(heroesCsv), heroesCsv, kHeroTable, kHeroKey));
    tables.push_back(tableFromCsv(readCsvFile(itemsCsv), itemsCsv, kItemTable, kItemKey));
    jet4::WriteOptions options;
    if (password) {
        options.password = jet::databasePassword();
    }
    jet4::writeDatabase(outPath, tables, options);
}

int runBuildDb(const std::vector<std::string>& args) {
    std::optional<std::string> heroes;
    std::optional<std::string> items;
    std::optional<std::string> out;
    bool password = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it as
        // an option. An option that comes last yields nullopt and ends at the usage message.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (a == "--heroes") {
            heroes = value();
        } else if (a == "--items") {
            items = value();
        } else if (a == "--out") {
            out = value();
        } else if (a == "--no-password") {
            password = false;
        } else {
            std::cerr << "vexadata build-db: unknown argument " << a << '\n';
            return 2;
        }
    }
    if (!heroes || !items || !out) {
        std::cerr << "usage: vexadata build-db --heroes HEROES.csv --items ITEMS.csv --out FILE"
                     " [--no-password]\n";
        return 2;
    }
    try {
        buildDatabaseFromCsv(*heroes, *items, *out, password);
    } catch (const std::exception& e) {
        std::cerr << "vexadata build-db: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vexadata
