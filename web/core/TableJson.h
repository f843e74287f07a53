#pragma once

#include <emscripten/val.h>

#include "platform/jet/Table.h"

namespace web {

// A table from the object the page parsed from the exported JSON:
// {"name": ..., "columns": [{"name": ..., "type": "long"}, ...], "rows": [[...], ...]}.
// Throws std::invalid_argument, with the reason, for an object that is no such table.
jet::Table tableOf(const emscripten::val& object);

}  // namespace web
