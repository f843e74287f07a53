/*
 * Builds an in-memory hero table from rows keyed by column name. heroRow fills one map for a
 * serial, taking the names of its text columns from textColumns, and heroTable turns a list of
 * such maps into a jet::Table. The first row alone decides the column names and types, so the
 * later rows must hold at least its columns.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/jet/table.h"

// An in-memory HeroData table with every column the hero record reads.
namespace hero_fixture {

// The list is a function-local static, built on the first call and then shared, so the returned
// reference stays valid between calls. The fourth skill has three level columns where the others
// have four.
inline const std::vector<std::string>& textColumns() {
    static const std::vector<std::string> names = {
        "HeroName",        "HeroNameEn",       "HeroTitleEn",  "HeroTitleCN",     "HeroStory",
        "AttackAnimation", "CastingAnimation", "SightRange",   "Skill1Name",      "Skill1Introduce",
        "Skill1Note",      "Skill1Level1",     "Skill1Level2", "Skill1Level3",    "Skill1Level4",
        "Skill2Name",      "Skill2Introduce",  "Skill2Note",   "Skill2Level1",    "Skill2Level2",
        "Skill2Level3",    "Skill2Level4",     "Skill3Name",   "Skill3Introduce", "Skill3Note",
        "Skill3Level1",    "Skill3Level2",     "Skill3Level3", "Skill3Level4",    "Skill4Name",
        "Skill4Introduce", "Skill4Note",       "Skill4Level1", "Skill4Level2",    "Skill4Level3"};
    return names;
}

using Row = std::map<std::string, jet::Value>;

// A row whose texts are "<column>/<serial>" and whose numbers grow with the serial.
inline Row heroRow(std::int64_t serial) {
    Row row;
    row["HeroSN"] = jet::Value::ofInteger(serial);
    row["Available"] = jet::Value::ofBoolean(true);
    // SightRange is in this list, so it is a text here too: serial 5 gives "SightRange/5".
    for (const auto& name : textColumns()) {
        row[name] = jet::Value::ofText(name + "/" + std::to_string(serial));
    }
    row["HeroQuality"] = jet::Value::ofInteger(2);
    row["initialStrength"] = jet::Value::ofInteger(10 + serial);
    row["initialAgility"] = jet::Value::ofInteger(20 + serial);
    row["initialIntelligence"] = jet::Value::ofInteger(30 + serial);
    // The fractions here are sums of powers of two, so small serials give reals that single and
    // double precision both hold exactly.
    row["StrengthGrow"] = jet::Value::ofReal(1.5 + serial);
    row["AgilityGrow"] = jet::Value::ofReal(2.25 + serial);
    row["IntelligenceGrow"] = jet::Value::ofReal(3.125 + serial);
    row["initialHP"] = jet::Value::ofInteger(400 + serial);
    row["initialMP"] = jet::Value::ofInteger(200 + serial);
    row["initialArmor"] = jet::Value::ofReal(0.5 + serial);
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

// The table's columns: the key, Available, then the read columns in any order the
// table cares to hold them (the reads go by name).
inline jet::Table heroTable(const std::vector<Row>& rows) {
    std::vector<jet::Column> columns;
    // The map iterates in name order, which becomes the column order. The list must not be empty,
    // because front() is read without a check. Texts and nulls keep the Memo type.
    for (const auto& [name, value] : rows.front()) {
        jet::ColumnType type = jet::ColumnType::Memo;
        if (value.kind == jet::Value::Kind::Integer) {
            type = jet::ColumnType::Long;
        } else if (value.kind == jet::Value::Kind::Real) {
            type = jet::ColumnType::Double;
        } else if (value.kind == jet::Value::Kind::Boolean) {
            type = jet::ColumnType::Boolean;
        }
        columns.push_back({name, type});
    }
    jet::Table table("HeroData", columns);
    for (const Row& row : rows) {
        std::vector<jet::Value> values;
        for (const auto& column : columns) {
            // at() throws std::out_of_range when a row lacks one of the first row's columns; a
            // column found only in a later row is dropped silently.
            values.push_back(row.at(column.name));
        }
        table.addRow(std::move(values));
    }
    return table;
}

}  // namespace hero_fixture
