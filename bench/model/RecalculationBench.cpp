/*
 * Times the recalculation of one hero who carries six items, on an item table built in memory, so
 * that no file is opened. Table, cursor, hero and slots are set up once; each round then clears
 * the item object, fills it from the slots through the table, and derives the hero's figures from
 * it. The same hero and item objects serve all rounds, which makes the order of the three calls
 * matter.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/HeroBuilders.h"

namespace {

// ItemCalc has to be given a shell. This one answers each call by doing nothing, so no window or
// message can hold up or distort the timing.
class SilentShell : public model::AppShell {
  public:
    void hideMainWindow() override {}
    void showMessage(const std::string&) override {}
    void requestEnd() override {}
    void setMainCaption(const std::string&) override {}
};

// A full ItemData table of 144 items with the columns of the real table.
jet::Table fullItemTable() {
    // The order of the names is the order of the values in the rows below, 19 of each; a column
    // added or moved here needs the same change there.
    const char* const names[] = {
        "ItemSN",          "ItemAvailable",  "ItenNameCN",          "ItemSKey",
        "ItemNameEN",      "ItemPrice",      "ItemFunction",        "ItemBuilt",
        "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd", "ItemAttackAddA",
        "ItemHPAdd",       "ItemMPAdd",      "ItemAttackSpeedAdd",  "ItemArmorAdd",
        "ItemHPRegainA",   "ItemHPRegainB",  "ItemMPRegainA"};
    std::vector<jet::Column> columns;
    for (const char* name : names) {
        columns.push_back({name, jet::ColumnType::Long});
    }
    jet::Table table("ItemData", columns);
    for (std::int64_t serial = 1; serial <= 144; ++serial) {
        // The remainders give neighbouring items different bonuses, some of them zero. Item 73,
        // the first one carried, costs 7300 and gets 3 strength, 3 agility, 1 intelligence, 7
        // attack, 146 hit points, 73 mana, 8 attack speed and 0.5 armour.
        std::vector<jet::Value> row = {jet::Value::ofInteger(serial),
                                       jet::Value::ofBoolean(true),
                                       jet::Value::ofText("物品"),
                                       jet::Value::ofText("-"),
                                       jet::Value::ofText("item"),
                                       jet::Value::ofInteger(100 * serial),
                                       jet::Value::ofText("effect"),
                                       jet::Value::ofText("built"),
                                       jet::Value::ofInteger(serial % 7),
                                       jet::Value::ofInteger(serial % 5),
                                       jet::Value::ofInteger(serial % 3),
                                       jet::Value::ofInteger(serial % 11),
                                       jet::Value::ofInteger(serial * 2),
                                       jet::Value::ofInteger(serial),
                                       jet::Value::ofInteger(serial % 13),
                                       jet::Value::ofReal(0.5 * (serial % 4)),
                                       jet::Value::ofReal(0.25),
                                       jet::Value::ofReal(0.125),
                                       jet::Value::ofReal(10.0)};
        table.addRow(std::move(row));
    }
    return table;
}

// ItemClear, ItemCalc and HeroCalcData for six carried items, three with item rules.
void RecalculationChain(benchmark::State& state) {
    const jet::Table table = fullItemTable();
    // Table, cursor and the ItemTable further down are each made from the one before. Declared in
    // this order they are destroyed in reverse, so none goes away while a later one still refers
    // to it.
    jet::Cursor cursor(table);
    SilentShell shell;
    // Serial numbers of the table above, which run from 1 to 144.
    const std::array<std::int32_t, 6> slots = {73, 98, 102, 105, 109, 40};
    CHero hero = test_support::heroOf({.level = 17,
                                       .attribute = 2,
                                       .strength = 18,
                                       .agility = 22,
                                       .intelligence = 15,
                                       .strengthGrowth = 1.9,
                                       .agilityGrowth = 2.7,
                                       .intelligenceGrowth = 1.4,
                                       .damageLow = 30,
                                       .damageHigh = 40,
                                       .moveSpeed = 300,
                                       .attackTime = 1.7f});
    CItem item;
    const model::ItemTable items(&cursor);
    for (auto _ : state) {
        // The item object outlives the round, so it is cleared before ItemCalc works on it again;
        // HeroCalcData comes last because it takes the finished item object as its input.
        item.ItemClear();
        ItemCalc(item, slots, items, shell);
        HeroCalcData(hero, item);
        // Two of the hero's fields are marked as used, so that the compiler cannot treat the
        // chain's results as unneeded.
        benchmark::DoNotOptimize(hero.intHeroAtakE);
        benchmark::DoNotOptimize(hero.sngHeroMpRegnX);
    }
}
BENCHMARK(RecalculationChain);

}  // namespace
