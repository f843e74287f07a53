#pragma once

#include <string>
#include <vector>

#include "platform/jet/Table.h"
#include "tools/jet4/Jet4Writer.h"
#include "tools/vexadata/Csv.h"

namespace vexadata {

// A table from CSV records: the header row names the columns, each with the type the
// program reads it as, or the type its suffix gives ("initialDef:double"). Unknown
// columns need a suffix. An empty bare cell is NULL, a quoted empty cell the empty
// text. Every row needs a value in the `key` column, unique in the table. Throws
// CsvError naming the file, line and column.
jet4::TableContents tableFromCsv(const std::vector<CsvRecord>& records, const std::string& source,
                                 const std::string& tableName, const std::string& key);

// The table as CSV text in the same convention: texts quoted, NULL as an empty bare
// cell, reals with 17 significant digits, Yes/No as 1 or 0, and a type suffix on every
// header cell whose type differs from the one the column would get without it.
std::string tableToCsv(const jet::Table& table);

}  // namespace vexadata
