/*
 * Makes hero rows whose values follow from the serial number and turns them into a table, so a
 * test can work out what a read should give without a data file. Rows are plain maps, and single
 * cells can be changed between heroRow() and heroTable().
 */
#pragma once

#include <string>
#include <vector>

#include "tests/support/HeroDataRows.h"

// An in-memory HeroData table with every column the hero record reads.
namespace test_support {

// A row whose texts are "<column>/<serial>" and whose numbers grow with the serial.
inline Row heroRow(std::int64_t serial) {
    Row row;
    row["HeroSN"] = jet::Value::ofInteger(serial);
    row["Available"] = jet::Value::ofBoolean(true);
    for (const auto& name : test_support::heroTextColumns()) {
        row[name] = jet::Value::ofText(name + "/" + std::to_string(serial));
    }
    row["HeroQuality"] = jet::Value::ofInteger(2);
    row["initialStrength"] = jet::Value::ofInteger(10 + serial);
    row["initialAgility"] = jet::Value::ofInteger(20 + serial);
    row["initialIntelligence"] = jet::Value::ofInteger(30 + serial);
    // The fractions are sums of powers of two, so they are held exactly in binary: serial 3 gives
    // 4.5, 5.25 and 6.125.
    row["StrengthGrow"] = jet::Value::ofReal(1.5 + serial);
    row["AgilityGrow"] = jet::Value::ofReal(2.25 + serial);
    row["IntelligenceGrow"] = jet::Value::ofReal(3.125 + serial);
    row["initialHP"] = jet::Value::ofInteger(400 + serial);
    row["initialMP"] = jet::Value::ofInteger(200 + serial);
    row["initialArmor"] = jet::Value::ofReal(0.5 + serial);
    // Cycles through 0, 1 and 2 instead of growing: serial 4 gives 1.
    row["initialDef"] = jet::Value::ofInteger(serial % 3);
    row["initialDamage1"] = jet::Value::ofInteger(40 + serial);
    row["initialDamage2"] = jet::Value::ofInteger(50 + serial);
    row["MoveSpeed"] = jet::Value::ofInteger(280 + serial);
    row["BaseAttackTime"] = jet::Value::ofReal(1.75);
    row["AttackRange"] = jet::Value::ofInteger(100 + serial);
    row["MissileSpeed"] = jet::Value::ofInteger(900 + serial);
    row["basicHpRegain"] = jet::Value::ofReal(0.25 + serial);
    row["basicMpRegain"] = jet::Value::ofReal(0.125 + serial);
    return row;
}

// Needs at least one row, since tableOf() takes the columns from the first; a later row that lacks
// one of them makes it throw.
inline jet::Table heroTable(const std::vector<Row>& rows) {
    return test_support::tableOf("HeroData", rows);
}

}  // namespace test_support
