#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/jet/Table.h"
#include "platform/jet/Value.h"

// Writes new Access (Jet 4) database files: a system catalog and the given user tables,
// without indexes. The files read back through libmdb and through other Jet 4 readers.
namespace jet4 {

// One table as the writer lays it out: its name, its columns in order and its rows.
struct TableContents {
    std::string name;
    std::vector<jet::Column> columns;  // Text columns are Text(255)
    std::vector<std::vector<jet::Value>> rows;
};

struct WriteOptions {
    std::optional<std::string> password;  // nothing: no database password
    double creationDate = 0;              // OLE date; 0 means "now"
};

// Any table, column or value the file cannot hold as given: a text over 255 characters,
// an integer out of its column's range, a NULL in a Yes/No column, a duplicate name.
// The message names the table, the row (1-based) and the column.
class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole file in memory, a whole number of 4096-byte pages. Throws WriteError.
std::vector<std::uint8_t> buildDatabase(const std::vector<TableContents>& tables,
                                        const WriteOptions& options);

// Builds the file and puts it at `path` atomically: written beside it under a temporary
// name, flushed, then renamed over it. Throws WriteError, or std::runtime_error for a
// file system failure; `path` is then left as it was.
void writeDatabase(const std::string& path, const std::vector<TableContents>& tables,
                   const WriteOptions& options);

}  // namespace jet4
