// Opening the game's data store: 144 heroes and 144 items, with every column the
// program reads, through the header check and the reader process.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/jet/Database.h"
#include "tools/jet4/Jet4Writer.h"

namespace {

using jet::ColumnType;
using jet::Value;

std::vector<jet::Column> columns(const std::vector<std::pair<std::string, ColumnType>>& list) {
    std::vector<jet::Column> out;
    for (const auto& [name, type] : list) {
        out.push_back({name, type});
    }
    return out;
}

jet4::TableSpec heroTable() {
    std::vector<std::pair<std::string, ColumnType>> list = {
        {"HeroSN", ColumnType::Long},
        {"Available", ColumnType::Boolean},
        {"HeroName", ColumnType::Text},
        {"HeroNameEn", ColumnType::Text},
        {"HeroTitleEn", ColumnType::Text},
        {"HeroTitleCN", ColumnType::Text},
        {"HeroQuality", ColumnType::Byte},
        {"HeroStory", ColumnType::Memo},
        {"initialStrength", ColumnType::Long},
        {"initialAgility", ColumnType::Long},
        {"initialIntelligence", ColumnType::Long},
        {"StrengthGrow", ColumnType::Double},
        {"AgilityGrow", ColumnType::Double},
        {"IntelligenceGrow", ColumnType::Double},
        {"initialHP", ColumnType::Long},
        {"initialMP", ColumnType::Long},
        {"initialArmor", ColumnType::Single},
        {"initialDef", ColumnType::Long},
        {"initialDamage1", ColumnType::Long},
        {"initialDamage2", ColumnType::Long},
        {"MoveSpeed", ColumnType::Long},
        {"BaseAttackTime", ColumnType::Single},
        {"AttackRange", ColumnType::Long},
        {"MissileSpeed", ColumnType::Long},
        {"AttackAnimation", ColumnType::Text},
        {"CastingAnimation", ColumnType::Text},
        {"SightRange", ColumnType::Text},
        {"basicHpRegain", ColumnType::Single},
        {"basicMpRegain", ColumnType::Single}};
    for (int s = 1; s <= 4; ++s) {
        const std::string p = "Skill" + std::to_string(s);
        list.emplace_back(p + "Name", ColumnType::Text);
        list.emplace_back(p + "Introduce", ColumnType::Memo);
        list.emplace_back(p + "Note", ColumnType::Text);
        for (int l = 1; l <= (s == 4 ? 3 : 4); ++l) {
            list.emplace_back(p + "Level" + std::to_string(l), ColumnType::Text);
        }
    }
    jet4::TableSpec t{"HeroData", columns(list), {}};
    for (int sn = 1; sn <= 144; ++sn) {
        std::vector<Value> row;
        for (const jet::Column& c : t.columns) {
            switch (c.type) {
                case ColumnType::Boolean:
                    row.push_back(Value::ofBoolean(true));
                    break;
                case ColumnType::Single:
                    row.push_back(Value::ofReal(1.5));
                    break;
                case ColumnType::Double:
                    row.push_back(Value::ofReal(2.35));
                    break;
                case ColumnType::Text:
                    row.push_back(Value::ofText("英雄的名字与称号"));
                    break;
                case ColumnType::Memo: {
                    std::string story;
                    for (int i = 0; i < 40; ++i) {
                        story += "很久以前，";
                    }
                    row.push_back(Value::ofText(story));
                    break;
                }
                default:
                    row.push_back(Value::ofInteger(sn));
            }
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

jet4::TableSpec itemTable() {
    jet4::TableSpec t{"ItemData",
                      columns({{"ItemSN", ColumnType::Long},
                               {"ItemAvailable", ColumnType::Boolean},
                               {"ItenNameCN", ColumnType::Text},
                               {"ItemSKey", ColumnType::Text},
                               {"ItemNameEN", ColumnType::Text},
                               {"ItemPrice", ColumnType::Long},
                               {"ItemFunction", ColumnType::Memo},
                               {"ItemBuilt", ColumnType::Text},
                               {"ItemStrengthAdd", ColumnType::Long},
                               {"ItemAgilityAdd", ColumnType::Long},
                               {"ItemIntelligenceAdd", ColumnType::Long},
                               {"ItemAttackAddA", ColumnType::Long},
                               {"ItemHPAdd", ColumnType::Long},
                               {"ItemMPAdd", ColumnType::Long},
                               {"ItemAttackSpeedAdd", ColumnType::Long},
                               {"ItemArmorAdd", ColumnType::Double},
                               {"ItemHPRegainA", ColumnType::Double},
                               {"ItemHPRegainB", ColumnType::Double},
                               {"ItemMPRegainA", ColumnType::Double}}),
                      {}};
    for (int sn = 1; sn <= 144; ++sn) {
        t.rows.push_back({Value::ofInteger(sn), Value::ofBoolean(true), Value::ofText("物品"),
                          Value::ofText("Q"), Value::ofText("Item"), Value::ofInteger(500),
                          Value::ofText("增加力量和敏捷。"), Value::ofText("配方"),
                          Value::ofInteger(3), Value::ofInteger(3), Value::ofInteger(3),
                          Value::ofInteger(10), Value::ofInteger(100), Value::ofInteger(50),
                          Value::ofInteger(15), Value::ofReal(2.0), Value::ofReal(0.5),
                          Value::ofReal(0.0), Value::ofReal(25.0)});
    }
    return t;
}

void OpenGameDatabase(benchmark::State& state) {
    char folder[] = "/tmp/vexa-jet-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::string path = std::string(folder) + "/hsdata.mdb";
    jet4::writeDatabase(path, {heroTable(), itemTable()}, jet4::WriteOptions{"quorbinake", 45000});
    jet::OpenOptions options;
    options.password = "quorbinake";
    options.tables = {"HeroData", "ItemData"};
    for (auto _ : state) {
        jet::Database db = jet::openDatabase(path, options);
        benchmark::DoNotOptimize(db.tables.data());
    }
    state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(OpenGameDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
