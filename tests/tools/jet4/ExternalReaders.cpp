/*
 * Runs outside programs through the shell and turns their standard output into values that tests
 * can compare. The node script prints one record per line, led by a word for its kind, with names
 * and texts in hex so that spaces and line breaks survive the splitting into words. A table line
 * opens a table, and the column and row lines after it belong to that table. A non-zero exit
 * status becomes a std::runtime_error.
 */
#include "ExternalReaders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/ShellCommand.h"
#include "tools/vexadata/Csv.h"

namespace test_support {

namespace {

std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Takes two digits per byte, so "4142" gives "AB". The loop condition leaves out a single digit at
// the end.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// The first letter gives the kind: N is NULL, B1 and B0 are booleans, T is text in hex and R is a
// double given as the hex of its bits. A bare T is the empty text and so stays distinct from NULL.
jet::Value parseCell(const std::string& cell) {
    if (cell == "N")
        return jet::Value::null();
    if (cell == "B1")
        return jet::Value::ofBoolean(true);
    if (cell == "B0")
        return jet::Value::ofBoolean(false);
    if (cell[0] == 'T')
        return jet::Value::ofText(fromHex(cell.substr(1)));
    if (cell[0] == 'R') {
        // Passing the bits instead of decimal digits keeps the double exact, including the sign of
        // -0.0. For example, R3ff0000000000000 gives 1.0.
        const std::uint64_t bits = std::stoull(cell.substr(1), nullptr, 16);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return jet::Value::ofReal(d);
    }
    throw std::runtime_error("unexpected cell " + cell);
}

}  // namespace

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jetwriter-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the path of the new folder.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::string writeFile(const std::string& dir, const std::string& name,
                      const std::vector<jet4::TableContents>& tables,
                      const jet4::WriteOptions& options) {
    const std::string path = dir + "/" + name;
    jet4::writeDatabase(path, tables, options);
    return path;
}

bool haveProgram(const std::string& name) {
    return runShellCommand("command -v " + name + " >/dev/null 2>&1").status == 0;
}

// The pointer leads into tables, so it is valid only while this ReadFile lives and the vector is
// not changed.
const ReadTable* ReadFile::table(const std::string& name) const {
    for (const ReadTable& t : tables) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

std::optional<std::string> mdbReaderScript() {
    const char* script = std::getenv("VEXA_MDB_READER_SCRIPT");
    if (!script || !std::filesystem::exists(script) || !haveProgram("node"))
        return std::nullopt;
    // The package is looked for beside the script, not in the working directory.
    const auto modules =
        std::filesystem::path(script).parent_path() / "node_modules" / "mdb-reader";
    if (!std::filesystem::exists(modules))
        return std::nullopt;
    return std::string(script);
}

ReadFile readWithMdbReader(const std::string& script, const std::string& path) {
    const CommandRun run = runShellCommand("node " + quoted(script) + " " + quoted(path));
    if (run.status != 0)
        throw std::runtime_error("mdb-reader failed on " + path);
    ReadFile file;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "password") {
            std::string p;
            words >> p;
            // A lone dash means no password, which leaves the optional unset.
            if (p != "-")
                file.password = fromHex(p);
        } else if (kind == "table") {
            ReadTable t;
            std::string name;
            // This count is a separate figure from the row lines that follow, so a caller can
            // check one against the other.
            words >> name >> t.rowCount;
            t.name = fromHex(name);
            file.tables.push_back(std::move(t));
        } else if (kind == "column") {
            ReadColumn c;
            words >> c.name >> c.type;
            c.name = fromHex(c.name);
            // back() needs an earlier table line; the same holds for rows below.
            file.tables.back().columns.push_back(std::move(c));
        } else if (kind == "row") {
            std::vector<jet::Value> row;
            std::string cell;
            while (words >> cell)
                row.push_back(parseCell(cell));
            file.tables.back().rows.push_back(std::move(row));
        }
    }
    return file;
}

std::vector<std::vector<std::string>> readWithMdbExport(const std::string& path,
                                                        const std::string& table) {
    const CommandRun run = runShellCommand("mdb-export " + quoted(path) + " " + quoted(table));
    if (run.status != 0)
        throw std::runtime_error("mdb-export failed on " + path);
    std::vector<std::vector<std::string>> rows;
    for (const auto& record : vexadata::parseCsv(run.out, "mdb-export")) {
        std::vector<std::string> cells;
        for (const auto& cell : record.cells)
            cells.push_back(cell.text);
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace test_support
