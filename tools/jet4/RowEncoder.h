#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/jet/Value.h"
#include "tools/jet4/Bytes.h"
#include "tools/jet4/PageFile.h"
#include "tools/jet4/TableDefinition.h"

namespace jet4::detail {

// A value its column cannot hold; the message says why, without table, row or column.
class ValueError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Long values (memos) too large to sit in their row go to long-value pages: one row of
// such a page when it fits, otherwise a chain of rows across pages. Every column keeps
// pages of its own.
class LongValueStore {
  public:
    explicit LongValueStore(PageFile& file) : file_(file) {}

    // Stores the data and returns the 12-byte header the table row carries.
    Bytes store(std::uint16_t column, const Bytes& data);
    std::vector<std::uint32_t> pages(std::uint16_t column) const;

  private:
    // A page of the column with room for `length` more bytes, allocated when none has.
    std::uint32_t pageWithRoom(std::uint16_t column, std::size_t length);
    std::uint32_t newPage(std::uint16_t column);
    std::uint32_t put(std::uint32_t page, const Bytes& row);

    PageFile& file_;
    std::map<std::uint16_t, std::vector<std::uint32_t>> pages_;
};

// Memo data up to this size stays inside its row; Access misbehaves with longer inline data.
inline constexpr std::size_t kMaxInlineLongValue = 64;
// Long values are at most 2^24 - 1 bytes: the header keeps their length in three bytes.
inline constexpr std::size_t kMaxLongValue = (1u << 24) - 1;

// The bytes of one table row. Throws ValueError (message prefixed with the column name)
// for a value its column cannot hold, or for a row too long for a page.
Bytes encodeRow(const TableLayout& table, const std::vector<jet::Value>& values,
                LongValueStore& longValues);

}  // namespace jet4::detail
