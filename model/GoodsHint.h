#pragma once

#include <string>

#include "platform/jet/Table.h"

namespace model {

// The hint of a goods picture in a shop, from the item row the cursor is on, in
// five lines: the name with its hot key, the name in the other language, the price,
// the function and the recipe. The Chinese name leads, or the English one where
// `englishFirst` (the English interface, for an item with an English name). A missing
// or NULL field is a jet::DataError.
std::string goodsHint(const jet::Cursor& items, bool englishFirst);

}  // namespace model
