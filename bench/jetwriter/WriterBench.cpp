// Speed of building a data store the size of the game's: 144 heroes with their long
// texts and 144 items, from rows in memory and from CSV text.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/jet4/Jet4Writer.h"
#include "tools/vexadata/CsvTable.h"

namespace {

using jet::ColumnType;
using jet::Value;

// Zero or fewer times gives an empty text.
std::string repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// Rows shaped like the hero table: numbers, short texts and memos of a few hundred bytes.
jet4::TableContents heroLikeTable() {
    jet4::TableContents t{
        "HeroData", {{"HeroSN", ColumnType::Long}, {"Available", ColumnType::Boolean}}, {}};
    // The rows below push their values in this same order: 2 leading columns, 20 numbers, 8 texts
    // and 26 memos, 56 in all. A change to one of these counts needs the same change in the
    // matching loop there.
    for (int c = 0; c < 20; ++c)
        t.columns.push_back({"N" + std::to_string(c), ColumnType::Double});
    for (int c = 0; c < 8; ++c)
        t.columns.push_back({"T" + std::to_string(c), ColumnType::Text});
    for (int c = 0; c < 26; ++c)
        t.columns.push_back({"M" + std::to_string(c), ColumnType::Memo});
    for (int sn = 1; sn <= 144; ++sn) {
        // Every fifth hero is marked unavailable, 28 of the 144, so the boolean column holds both
        // values.
        std::vector<Value> row = {Value::ofInteger(sn), Value::ofBoolean(sn % 5 != 0)};
        for (int c = 0; c < 20; ++c)
            row.push_back(Value::ofReal(sn * 0.1 + c));
        for (int c = 0; c < 8; ++c)
            row.push_back(Value::ofText(repeat("名", 6)));
        // The length cycles with the column through 10, 15, 20 and 25 repeats of four characters:
        // 40 to 100 characters, or 120 to 300 bytes in UTF-8.
        for (int c = 0; c < 26; ++c)
            row.push_back(Value::ofText(repeat("技能说明", 10 + 5 * (c % 4))));
        t.rows.push_back(std::move(row));
    }
    return t;
}

void BuildHeroSizedDatabase(benchmark::State& state) {
    const std::vector<jet4::TableContents> tables = {heroLikeTable()};
    const jet4::WriteOptions options{"quorbinake", 45000.5};
    for (auto _ : state) {
        // The result is a block of bytes in memory, so no disk access enters the time.
        auto bytes = jet4::buildDatabase(tables, options);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BuildHeroSizedDatabase);

void ParseItemCsv(benchmark::State& state) {
    std::string csv = "ItemSN,ItemAvailable,ItenNameCN,ItemPrice,ItemFunction,ItemArmorAdd\n";
    for (int sn = 1; sn <= 144; ++sn) {
        // Row 4 reads 4,1,"物品4",100, then the quoted effect text of 60 characters, then 1.000000,
        // since to_string writes a real number with six decimals. The comma inside the effect text
        // is the full-width one, not the separator.
        csv += std::to_string(sn) + ",1,\"物品" + std::to_string(sn) + "\"," +
               std::to_string(sn * 25) + ",\"" + repeat("效果，", 20) + "\"," +
               std::to_string(sn * 0.25) + "\n";
    }
    for (auto _ : state) {
        // Splitting the text and turning it into a typed table are timed together; the text itself
        // is made once beforehand.
        auto table = vexadata::tableFromCsv(vexadata::parseCsv(csv, "items.csv"), "items.csv",
                                            "ItemData", "ItemSN");
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(ParseItemCsv);

}  // namespace
