#pragma once

#include <cstdint>
#include <vector>

#include "tools/jet4/Bytes.h"
#include "tools/jet4/PageFile.h"

namespace jet4::detail {

// A usage map row lists a set of pages. Every map row is 69 bytes: an inline bitmap of
// 512 pages from a start page, or, for sets spread wider, references to bitmap pages.
inline constexpr std::size_t kMapRowLength = 69;
inline constexpr std::uint32_t kInlineMapPages = 8 * (kMapRowLength - 5);

// The inline form: type 0, start page, bitmap. Every page must lie in [start, start+512).
Bytes inlineMap(std::uint32_t start, const std::vector<std::uint32_t>& pages);

// The maps of a file being built. A map's row is placed first (its row pointer goes into
// a table definition) and its pages are filled in once known.
class UsageMaps {
  public:
    explicit UsageMaps(PageFile& file) : file_(file) {}

    // Places an empty map row and returns its row pointer.
    std::uint32_t reserve();
    void assign(std::uint32_t pointer, std::vector<std::uint32_t> pages);
    // Writes every map row; sets wider than an inline map get bitmap pages of their own,
    // allocated at the end of the file.
    void writeAll();

  private:
    struct Slot {
        std::uint32_t pointer;
        std::size_t offset;
        std::vector<std::uint32_t> pages;
    };

    Bytes referenceMap(const std::vector<std::uint32_t>& pages);

    PageFile& file_;
    std::uint32_t currentPage_ = 0;
    bool havePage_ = false;
    std::vector<Slot> slots_;
};

}  // namespace jet4::detail
