#pragma once

#include <string_view>
#include <vector>

#include "platform/jet/Table.h"

namespace jet {

// Decodes the reader process's record stream (StreamFormat.h). A stream that is
// short, malformed, or whose values do not fit their column types is an OpenError.
std::vector<Table> decodeRecordStream(std::string_view bytes);

}  // namespace jet
