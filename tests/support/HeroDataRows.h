#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/jet/Table.h"

// In-memory data store tables built from rows given as column name -> value, for
// the tests that feed the program its hero and item records.
namespace test_support {

using Row = std::map<std::string, jet::Value>;

// The text columns of HeroData the hero record reads.
inline const std::vector<std::string>& heroTextColumns() {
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

// A table named `name` whose columns are those of the first row, typed by its values
// (integers Long, reals Double, texts Memo); the reads go by name, so the order the
// map gives them in is as good as any.
inline jet::Table tableOf(const char* name, const std::vector<Row>& rows) {
    std::vector<jet::Column> columns;
    for (const auto& [column, value] : rows.front()) {
        jet::ColumnType type = jet::ColumnType::Memo;
        if (value.kind == jet::Value::Kind::Integer) {
            type = jet::ColumnType::Long;
        } else if (value.kind == jet::Value::Kind::Real) {
            type = jet::ColumnType::Double;
        } else if (value.kind == jet::Value::Kind::Boolean) {
            type = jet::ColumnType::Boolean;
        }
        columns.push_back({column, type});
    }
    jet::Table table(name, columns);
    for (const Row& row : rows) {
        std::vector<jet::Value> values;
        for (const auto& column : columns) {
            values.push_back(row.at(column.name));
        }
        table.addRow(std::move(values));
    }
    return table;
}

}  // namespace test_support
