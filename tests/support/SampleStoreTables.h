#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/jet/Table.h"

// The sample data set's tables as the data store holds them, read from its CSV files
// with the column types of the store, without the reader process; each is read once.
namespace test_support {

const jet::Table& sampleHeroes();
const jet::Table& sampleItems();

// The rows of the item table `all` with the given serial numbers (ItemSN) only.
jet::Table itemsOnly(const jet::Table& all, const std::set<std::int64_t>& serials);

}  // namespace test_support
