/*
 * Builds the fixed-length map rows that record sets of pages, in two phases. reserve places an
 * empty row so that its pointer can be used at once, assign later attaches the pages to that
 * pointer, and writeAll finally overwrites each row in place, choosing the inline or the reference
 * form by how far the pages spread. This works because both forms have the same length, so a row's
 * offset stays valid.
 */
#include "tools/jet4/UsageMaps.h"

#include <algorithm>
#include <stdexcept>

namespace jet4::detail {

namespace {

// A reference map points to bitmap pages (type 0x05), each covering this many pages.
constexpr std::uint32_t kPagesPerBitmapPage = 8 * (kPageSize - 4);
constexpr std::size_t kBitmapPageReferences = (kMapRowLength - 1) / 4;

}  // namespace

// With start 100, page 109 is bit 9 and sets 0x02 in row[6].
Bytes inlineMap(std::uint32_t start, const std::vector<std::uint32_t>& pages) {
    Bytes row(kMapRowLength, 0);
    put32(&row[1], start);
    for (std::uint32_t page : pages) {
        // The test against start comes first because the unsigned difference would wrap for a
        // smaller page.
        if (page < start || page - start >= kInlineMapPages) {
            throw std::logic_error("page outside an inline usage map");
        }
        const std::uint32_t bit = page - start;
        row[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return row;
}

std::uint32_t UsageMaps::reserve() {
    const Bytes empty = inlineMap(0, {});
    if (!havePage_ || !fits(file_[currentPage_], empty.size())) {
        currentPage_ = file_.allocate();
        initDataPage(file_[currentPage_], 0);
        havePage_ = true;
    }
    std::size_t offset = 0;
    const std::size_t row = addRow(file_[currentPage_], empty, &offset);
    const std::uint32_t pointer = rowPointer(currentPage_, static_cast<std::uint32_t>(row));
    slots_.push_back({pointer, offset, {}});
    return pointer;
}

void UsageMaps::assign(std::uint32_t pointer, std::vector<std::uint32_t> pages) {
    auto slot = std::find_if(slots_.begin(), slots_.end(),
                             [pointer](const Slot& s) { return s.pointer == pointer; });
    if (slot == slots_.end()) {
        throw std::logic_error("unknown usage map");
    }
    // writeAll takes the first and last entries as the smallest and largest page, so the order
    // matters.
    std::sort(pages.begin(), pages.end());
    slot->pages = std::move(pages);
}

Bytes UsageMaps::referenceMap(const std::vector<std::uint32_t>& pages) {
    Bytes row(kMapRowLength, 0);
    row[0] = 0x01;
    std::vector<std::uint32_t> bitmapPages(kBitmapPageReferences, 0);
    for (std::uint32_t page : pages) {
        const std::uint32_t which = page / kPagesPerBitmapPage;
        if (which >= kBitmapPageReferences) {
            throw std::length_error("file too large");
        }
        // Zero marks a range without a bitmap page yet, and is also what the row keeps for a range
        // that holds none of the pages.
        if (bitmapPages[which] == 0) {
            bitmapPages[which] = file_.allocate();
            Page& bitmap = file_[bitmapPages[which]];
            bitmap[0] = 0x05;
            bitmap[1] = 0x01;
        }
        const std::uint32_t bit = page % kPagesPerBitmapPage;
        file_[bitmapPages[which]][4 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    for (std::size_t k = 0; k < kBitmapPageReferences; ++k) {
        put32(&row[1 + 4 * k], bitmapPages[k]);
    }
    return row;
}

void UsageMaps::writeAll() {
    for (const Slot& slot : slots_) {
        const std::uint32_t start = slot.pages.empty() ? 0 : slot.pages.front();
        // Pages 1000 and 1511 still fit inline, 511 apart; 1000 and 1512 need references.
        const bool narrow = slot.pages.empty() || slot.pages.back() - start < kInlineMapPages;
        const Bytes row = narrow ? inlineMap(start, slot.pages) : referenceMap(slot.pages);
        Page& page = file_[slot.pointer >> 8];
        std::copy(row.begin(), row.end(), page.begin() + static_cast<std::ptrdiff_t>(slot.offset));
    }
}

}  // namespace jet4::detail
