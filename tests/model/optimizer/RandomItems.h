#pragma once

// Item tables written by hand or drawn at random for the optimizer's tests.
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/support/HeroDataRows.h"

namespace optimizer_test {

// A hand-made item with the given price and table values ("ItemHPAdd" -> 500).
inline test_support::Row itemRow(std::int64_t serial, std::int64_t price,
                                 const std::map<std::string, double>& values = {}) {
    test_support::Row row;
    row["ItemSN"] = jet::Value::ofInteger(serial);
    row["ItemAvailable"] = jet::Value::ofBoolean(true);
    row["ItenNameCN"] = jet::Value::ofText("item " + std::to_string(serial));
    row["ItemPrice"] = jet::Value::ofInteger(price);
    for (const char* whole : {"ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd",
                              "ItemAttackAddA", "ItemHPAdd", "ItemMPAdd", "ItemAttackSpeedAdd"}) {
        const auto it = values.find(whole);
        row[whole] = jet::Value::ofInteger(it == values.end() ? 0 : std::int64_t(it->second));
    }
    for (const char* real : {"ItemArmorAdd", "ItemHPRegainA", "ItemHPRegainB", "ItemMPRegainA"}) {
        const auto it = values.find(real);
        row[real] = jet::Value::ofReal(it == values.end() ? 0.0 : it->second);
    }
    return row;
}

// A random item table as untidy as real game data: the items with rules of their own
// (73, 87, 98, 102, 105, 107) and `plain` others, each field 0 or, as often, a random
// value, negative now and then: whole values, real values with one decimal (9.1,
// -0.7: no sum of them is exact in single precision), prices from -400 to 1500, one
// in five of them negative.
inline jet::Table randomUntidyItems(unsigned seed, int plain) {
    std::mt19937 random(seed);
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::set<std::int64_t> serials = {73, 87, 98, 102, 105, 107};
    while (serials.size() < 6 + static_cast<std::size_t>(plain)) {
        const int serial = between(1, 144);
        if (serial != 18 && serial != 56 && serial != 61 && serial != 69 && serial != 99 &&
            (serial < 109 || serial > 111) && serial != 135 && serial != 136) {
            serials.insert(serial);
        }
    }
    const std::map<std::string, std::pair<int, int>> wholeRanges = {
        {"ItemStrengthAdd", {-4, 25}},     {"ItemAgilityAdd", {-4, 25}},
        {"ItemIntelligenceAdd", {-4, 25}}, {"ItemAttackAddA", {-6, 40}},
        {"ItemHPAdd", {-80, 450}},         {"ItemMPAdd", {-80, 400}},
        {"ItemAttackSpeedAdd", {-15, 40}}};
    // In tenths.
    const std::map<std::string, std::pair<int, int>> realRanges = {{"ItemArmorAdd", {-30, 120}},
                                                                   {"ItemHPRegainA", {-10, 60}},
                                                                   {"ItemHPRegainB", {-10, 60}},
                                                                   {"ItemMPRegainA", {-200, 600}}};
    std::vector<test_support::Row> rows;
    for (const std::int64_t serial : serials) {
        std::map<std::string, double> values;
        for (const auto& [column, range] : wholeRanges) {
            values[column] = chance(0.5) ? between(range.first, range.second) : 0;
        }
        for (const auto& [column, range] : realRanges) {
            values[column] = chance(0.5) ? between(range.first, range.second) / 10.0 : 0.0;
        }
        const int price = chance(0.2) ? between(-400, -1) : between(0, 1500);
        rows.push_back(itemRow(serial, price, values));
    }
    return test_support::tableOf("ItemData", rows);
}

}  // namespace optimizer_test
