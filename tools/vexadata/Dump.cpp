/*
 * Exports the tables of a database to CSV files, one for each table. The database is opened before
 * the output folder is created, so a file that cannot be read leaves no new folder behind. Tables
 * are written in turn and the first failure ends the run; files already written stay.
 */
#include "tools/vexadata/Dump.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tools/vexadata/CsvTable.h"

namespace vexadata {

namespace {

// A table name becomes a file name only when it cannot leave the output folder.
bool safeFileName(const std::string& name) {
    // Refusing a leading dot covers "..", and an empty name would give a file called just ".csv".
    return !name.empty() && name.find('/') == std::string::npos && name.front() != '.';
}

}  // namespace

int runDump(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: vexadata dump FILE OUTDIR\n";
        return 2;
    }
    const std::string& path = args[0];
    const std::filesystem::path outDir = args[1];
    try {
        jet::OpenOptions options;
        options.password = jet::databasePassword();
        const jet::Database database = jet::openDatabase(path, options);
        std::filesystem::create_directories(outDir);
        for (const jet::Table& table : database.tables) {
            if (!safeFileName(table.name())) {
                std::cerr << "vexadata dump: table name \"" << table.name()
                          << "\" cannot be a file name\n";
                return 1;
            }
            const std::filesystem::path file = outDir / (table.name() + ".csv");
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << tableToCsv(table);
            // Closing flushes the buffer, so the check below also sees errors that appear only
            // then, such as a full disk. A file that could not be opened fails the same check.
            out.close();
            if (!out) {
                std::cerr << "vexadata dump: cannot write " << file.string() << '\n';
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "vexadata dump: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vexadata
