#pragma once

// Small helpers shared by the data store tests: a scratch folder, database files
// built with our writer, and byte surgery on them to make damaged files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/jet/Database.h"
#include "tests/support/TempDir.h"
#include "tools/jet4/Jet4Writer.h"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

void writeFile(const std::string& path, const Bytes& bytes);
Bytes readFile(const std::string& path);

// A database of the given tables; `password` empty means none.
Bytes build(const std::vector<jet4::TableContents>& tables, const std::string& password = {});

// Options for tests: the given password and a short wall-time limit.
jet::OpenOptions options(const std::string& password = {}, unsigned wallMs = 5000);

// Writes `bytes` to a file in `dir` and opens it.
jet::Database openBytes(const TempDir& dir, const Bytes& bytes, const jet::OpenOptions& opts);

// Little-endian access and searching inside a file image.
std::uint16_t get16(const Bytes& b, std::size_t at);
std::uint32_t get32(const Bytes& b, std::size_t at);
void put16(Bytes& b, std::size_t at, std::uint16_t v);
void put32(Bytes& b, std::size_t at, std::uint32_t v);
std::size_t find(const Bytes& b, const Bytes& needle, std::size_t from = 0);  // npos if none
Bytes utf16(std::string_view ascii);

// Where row `row` of data page `page` starts and ends in the image.
struct RowSpan {
    std::size_t start;
    std::size_t end;
};
RowSpan rowSpan(const Bytes& b, std::uint32_t page, unsigned row);
// The row that a row pointer (page << 8 | row) names.
RowSpan rowAt(const Bytes& b, std::uint32_t pointer);

// The first table-definition page whose text holds the UTF-16 name `columnName`.
std::uint32_t tdefPageWithColumn(const Bytes& b, std::string_view columnName);

}  // namespace test_support
