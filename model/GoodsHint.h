#pragma once

#include <string>

#include "platform/jet/Table.h"

namespace model {

// The hint of a goods picture in a shop, from the item row the cursor is on, in
// five lines: the name with its hot key, the English name, the price, the function
// and the recipe. A missing or NULL field is a jet::DataError.
std::string goodsHint(const jet::Cursor& items);

}  // namespace model
