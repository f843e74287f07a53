#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/jet/Table.h"

// The two tables of the data store, the columns the program reads from them and the
// type each is stored as.
namespace vexadata {

inline constexpr const char* kHeroTable = "HeroData";
inline constexpr const char* kItemTable = "ItemData";
inline constexpr const char* kHeroKey = "HeroSN";
inline constexpr const char* kItemKey = "ItemSN";

// A known column of a known table, under its proper spelling.
struct KnownColumn {
    std::string name;
    jet::ColumnType type;
};

// Every known column of `table` (ASCII letter case ignored) in the order the data
// store holds them; empty for an unknown table.
const std::vector<KnownColumn>& knownColumns(std::string_view table);

// The column of `table` named `name` (ASCII letter case ignored), or nothing.
std::optional<KnownColumn> knownColumn(std::string_view table, std::string_view name);

// Type suffixes of header cells ("initialDef:double").
std::optional<jet::ColumnType> typeFromSuffix(std::string_view suffix);
std::string suffixOf(jet::ColumnType type);

}  // namespace vexadata
