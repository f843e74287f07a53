#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/jet/Value.h"
#include "tools/jet4/Jet4Writer.h"

// Runs independent readers of Jet 4 files over what our writer produced: libmdb's own
// command-line tools and the npm package mdb-reader.
namespace test_support {

// A fresh folder for one test's files.
std::string makeTempDir();

// Writes the tables to DIR/NAME and returns the path.
std::string writeFile(const std::string& dir, const std::string& name,
                      const std::vector<jet4::TableContents>& tables,
                      const jet4::WriteOptions& options);

// Whether a program is on the PATH.
bool haveProgram(const std::string& name);

struct ReadColumn {
    std::string name;
    std::string type;
};

struct ReadTable {
    std::string name;
    std::uint32_t rowCount = 0;
    std::vector<ReadColumn> columns;
    // Numbers (integers included) come back as Real values holding the exact double.
    std::vector<std::vector<jet::Value>> rows;
};

struct ReadFile {
    std::optional<std::string> password;
    std::vector<ReadTable> tables;
    const ReadTable* table(const std::string& name) const;
};

// The path of the mdb-reader script set up by the test fixture, or nothing when node or
// the package are not available.
std::optional<std::string> mdbReaderScript();

// The file as mdb-reader reads it. Throws std::runtime_error when it cannot read it.
ReadFile readWithMdbReader(const std::string& script, const std::string& path);

// mdb-export's CSV of one table, parsed: the header row first. NULL and the empty text
// both come out as an empty field, which libmdb does not tell apart.
std::vector<std::vector<std::string>> readWithMdbExport(const std::string& path,
                                                        const std::string& table);

}  // namespace test_support
