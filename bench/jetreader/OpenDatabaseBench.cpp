// Opening the game's data store: 144 heroes and 144 items, with every column the
// program reads stored as the data set stores it, through the header check and the
// reader process.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/jet/Database.h"
#include "tools/jet4/Jet4Writer.h"
#include "tools/vexadata/Schema.h"

namespace {

using jet::ColumnType;
using jet::Value;

// A table of the data store with its known columns and 144 rows of sample values.
jet4::TableContents sampleTable(const char* name) {
    // The columns are filled in before the rows, because each row is made by walking t.columns;
    // that keeps every value at the position of its column.
    jet4::TableContents t{name, {}, {}};
    for (const vexadata::KnownColumn& c : vexadata::knownColumns(name)) {
        t.columns.push_back({c.name, c.type});
    }
    // Forty repeats of five characters make a memo of 200 characters, or 600 bytes in UTF-8.
    std::string story;
    for (int i = 0; i < 40; ++i) {
        story += "很久以前，";
    }
    for (int sn = 1; sn <= 144; ++sn) {
        std::vector<Value> row;
        for (const jet::Column& c : t.columns) {
            switch (c.type) {
                case ColumnType::Boolean:
                    row.push_back(Value::ofBoolean(true));
                    break;
                case ColumnType::Double:
                    row.push_back(Value::ofReal(2.35));
                    break;
                case ColumnType::Text:
                    row.push_back(Value::ofText("英雄的名字与称号"));
                    break;
                case ColumnType::Memo:
                    row.push_back(Value::ofText(story));
                    break;
                // Column types not named above get the row number, so such columns differ from row
                // to row, while the other types repeat one value through the whole table.
                default:
                    row.push_back(Value::ofInteger(sn));
            }
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

void OpenGameDatabase(benchmark::State& state) {
    // An array rather than a pointer to a literal, because mkdtemp writes the name it chose over
    // the six X characters.
    char folder[] = "/tmp/vexa-jet-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::string path = std::string(folder) + "/hsdata.mdb";
    // Writing the file is preparation and stays outside the timed loop. The password given here
    // has to match the one in the open options below, or the benchmark would not open its own
    // file.
    jet4::writeDatabase(path,
                        {sampleTable(vexadata::kHeroTable), sampleTable(vexadata::kItemTable)},
                        jet4::WriteOptions{"quorbinake", 45000});
    jet::OpenOptions options;
    options.password = "quorbinake";
    options.tables = {vexadata::kHeroTable, vexadata::kItemTable};
    for (auto _ : state) {
        // The database is local to the round, so releasing the tables read is timed together with
        // opening them.
        jet::Database db = jet::openDatabase(path, options);
        benchmark::DoNotOptimize(db.tables.data());
    }
    // The size has to be read before the next line removes the folder with the file in it.
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenGameDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
