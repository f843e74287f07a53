/*
 * Turns the hero and item tables of the data store into JSON files for a web client and copies the
 * image folder beside them. runExportWeb reads the arguments, opens the database with its
 * password, and passes each table through tableJson, which calls valueJson for every cell. Each
 * JSON file is written atomically, but the export as a whole is not: a failure part way leaves the
 * output already written in place.
 */
#include "tools/vexadata/ExportWeb.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/AtomicFile.h"
#include "platform/CasePath.h"
#include "platform/JsonText.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tools/vexadata/DataArgument.h"
#include "tools/vexadata/Schema.h"

namespace vexadata {
namespace {

constexpr const char* kUsage = "usage: vexadata export-web [--data DIR] --out DIR\n";

// Reals use the shortest digits that read back as the same double, so 0.1 comes out as 0.1 and not
// with 17 digits. Such text is at most 24 characters long, so the 40-byte buffer cannot run out.
std::string valueJson(const jet::Value& value) {
    switch (value.kind) {
        case jet::Value::Kind::Null:
            return "null";
        case jet::Value::Kind::Integer:
            return std::to_string(value.integer);
        case jet::Value::Kind::Boolean:
            return value.boolean ? "true" : "false";
        case jet::Value::Kind::Text:
            return platform::jsonQuoted(value.text);
        case jet::Value::Kind::Real: {
            char digits[40];
            const auto written = std::to_chars(digits, digits + sizeof digits, value.real);
            return platform::jsonNumber(
                std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
        }
    }
    return "null";
}

}  // namespace

// Rows are bare arrays without column names, so a reader matches cell k to entry k of "columns";
// both must keep the table's order.
std::string tableJson(const jet::Table& table) {
    std::string out = "{\"name\":" + platform::jsonQuoted(table.name()) + ",\"columns\":[";
    for (std::size_t c = 0; c < table.columns().size(); ++c) {
        const jet::Column& column = table.columns()[c];
        out += (c == 0 ? "" : ",") + std::string("{\"name\":") + platform::jsonQuoted(column.name) +
               ",\"type\":" + platform::jsonQuoted(suffixOf(column.type)) + "}";
    }
    out += "],\"rows\":[";
    // Each row starts on its own line, with the comma put before every row but the first; a table
    // without rows gives "rows":[ followed directly by the closing line.
    for (std::size_t r = 0; r < table.rows().size(); ++r) {
        out += r == 0 ? "\n[" : ",\n[";
        const std::vector<jet::Value>& row = table.rows()[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            out += (c == 0 ? "" : ",") + valueJson(row[c]);
        }
        out += "]";
    }
    return out + "\n]}\n";
}

int runExportWeb(const std::vector<std::string>& args) {
    std::string data;
    std::string out;
    // Arguments are taken in pairs, so an option without its value is refused here; a repeated
    // option keeps its last value. Usage errors return 2, later failures 1.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || (args[i] != "--data" && args[i] != "--out")) {
            std::cerr << "vexadata export-web: unknown or incomplete argument \"" << args[i]
                      << "\"\n"
                      << kUsage;
            return 2;
        }
        (args[i] == "--data" ? data : out) = args[i + 1];
    }
    if (out.empty()) {
        std::cerr << "vexadata export-web: --out is required\n" << kUsage;
        return 2;
    }
    try {
        const std::string folder = dataFolder(data, "export-web");
        jet::OpenOptions open;
        open.password = jet::databasePassword();
        open.tables = {kHeroTable, kItemTable};
        const jet::Database database =
            jet::openDatabase(platform::locateDataFile(folder, "\\hsdata.mdb"), open);
        std::filesystem::create_directories(out);
        for (const char* name : {kHeroTable, kItemTable}) {
            const jet::Table* table = database.table(name);
            if (table == nullptr) {
                std::cerr << "vexadata export-web: the data store lacks " << name << '\n';
                return 1;
            }
            const std::string file = out + "/" + name + ".json";
            const platform::WriteResult written =
                platform::writeFileAtomically(file, tableJson(*table));
            if (written.failed != platform::WriteResult::Step::None) {
                std::cerr << "vexadata export-web: cannot write " << file << ": "
                          << std::strerror(written.error) << '\n';
                return 1;
            }
        }
        // overwrite_existing lets an export run again into the same folder; images there that the
        // source no longer has are not removed.
        const std::filesystem::path images = platform::locateDataFile(folder, "\\Image");
        std::filesystem::copy(images, std::filesystem::path(out) / "Image",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception& error) {
        std::cerr << "vexadata export-web: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vexadata
