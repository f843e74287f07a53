#pragma once

#include <string>

#include "platform/jet/Table.h"

// The sample data set's tables as the data store holds them, read from its CSV files
// with the column types of the store, without the reader process.
namespace test_support {

jet::Table sampleHeroes();
jet::Table sampleItems();

}  // namespace test_support
