#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/jet4/Bytes.h"

namespace jet4::detail {

// The pages of a file being built, numbered from 0 in allocation order.
class PageFile {
  public:
    std::uint32_t allocate();
    Page& operator[](std::uint32_t number) { return pages_.at(number); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(pages_.size()); }
    Bytes bytes() const;

  private:
    std::vector<Page> pages_;
};

// Data pages (type 0x01) hold rows packed downwards from the page end, found through an
// offset table after the 14-byte header. Table rows, long values and usage maps all live
// in such pages; only the owner field differs.
inline constexpr std::size_t kDataPageHeader = 14;
inline constexpr std::size_t kMaxRowsPerPage = 255;  // row numbers are one byte

// `owner` is the table's definition page, kLongValueOwner, or 0 for usage-map pages.
inline constexpr std::uint32_t kLongValueOwner = 0x4C41564C;  // "LVAL" read little-endian
void initDataPage(Page& page, std::uint32_t owner);
std::size_t freeSpace(const Page& page);
std::size_t rowCount(const Page& page);
// Whether a row of `length` bytes still fits, with its offset table entry.
bool fits(const Page& page, std::size_t length);
// Appends a row that fits; returns its row number and the page offset of its first byte.
std::size_t addRow(Page& page, std::span<const std::uint8_t> row, std::size_t* offset = nullptr);

// The largest row a data page can take: the whole page less header and one offset entry.
inline constexpr std::size_t kMaxRowLength = kPageSize - kDataPageHeader - 2;

}  // namespace jet4::detail
