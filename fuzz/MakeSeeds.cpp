// Writes the seed corpus of the reader fuzzer: small databases made by our writer
// with every column type, NULLs, empty texts and memos of each storage form.
//
//   mdbdump_fuzz_seeds OUTPUT_FOLDER

#include <cstdio>
#include <optional>
#include <string>

#include "tools/jet4/Jet4Writer.h"

namespace {

using jet::ColumnType;
using jet::Value;

// Joins n copies of a null-terminated text; zero or a negative n gives the empty text.
std::string repeat(const char* s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

}  // namespace

// Needs exactly one argument and returns 2 with a usage line otherwise, before argv[1] is read.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mdbdump_fuzz_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<jet::Column> all = {
        {"ID", ColumnType::Long},      {"Flag", ColumnType::Boolean},
        {"Small", ColumnType::Byte},   {"Medium", ColumnType::Integer},
        {"Ratio", ColumnType::Single}, {"Score", ColumnType::Double},
        {"Name", ColumnType::Text},    {"Notes", ColumnType::Memo}};
    // Each row lists its values in the column order of `all`. The second row keeps NULL and the
    // empty text apart: Name is empty while Notes is NULL. The third holds a memo of 1800
    // characters, against a single one in the first.
    const std::vector<std::vector<Value>> rows = {
        {Value::ofInteger(1), Value::ofBoolean(true), Value::ofInteger(7), Value::ofInteger(-3),
         Value::ofReal(1.5), Value::ofReal(0.1), Value::ofText("英雄"), Value::ofText("短")},
        {Value::ofInteger(2), Value::ofBoolean(false), Value::null(), Value::null(), Value::null(),
         Value::null(), Value::ofText(""), Value::null()},
        {Value::ofInteger(3), Value::ofBoolean(true), Value::ofInteger(1), Value::ofInteger(2),
         Value::ofReal(2.0), Value::ofReal(-7.5), Value::ofText("Long memo"),
         Value::ofText(repeat("长文本", 600))},
    };
    // 10000 characters take 20000 bytes as UTF-16, more than one 4096-byte Jet 4 page can hold, so
    // this memo has to spread over several pages.
    const std::vector<std::vector<Value>> chained = {
        {Value::ofInteger(1), Value::ofText(repeat("三国演义", 2500))}};
    struct Seed {
        const char* name;
        std::vector<jet4::TableContents> tables;
        std::optional<std::string> password;
    };
    // The first and last seeds share the same rows. The last adds a table with a column but no
    // rows, and is the only one with a password; nullopt means none.
    const Seed seeds[] = {
        {"all-types.mdb", {{"Things", all, rows}}, std::nullopt},
        {"chained-memo.mdb",
         {{"Lore", {{"ID", ColumnType::Long}, {"Body", ColumnType::Memo}}, chained}},
         std::nullopt},
        {"two-tables.mdb",
         {{"HeroData", all, rows}, {"ItemData", {{"ItemSN", ColumnType::Long}}, {}}},
         std::string("quorbinake")},
    };
    // Each seed becomes its own file, named by appending a slash and the seed's name to the folder
    // as given.
    for (const Seed& seed : seeds) {
        jet4::writeDatabase(folder + "/" + seed.name, seed.tables,
                            jet4::WriteOptions{seed.password, 45418.25});
    }
    return 0;
}
