/*
 * Gives a table's columns their numbers, offsets and slots, then serializes that layout into the
 * pages of a Jet 4 table definition. layOutTable comes first; from its result definitionPageCount
 * tells how many pages to allocate, and writeDefinition builds the definition as one byte stream
 * and cuts it across those pages. The stream's length is worked out twice, by arithmetic in
 * definitionLength and by building it in definitionStream, so a change to one needs the same
 * change in the other.
 */
#include "tools/jet4/TableDefinition.h"

#include <algorithm>
#include <stdexcept>

#include "tools/jet4/Utf16.h"

namespace jet4::detail {

namespace {

constexpr std::uint32_t kJetMagic = 1625;  // found at TDEF 0x0C and in every column descriptor
constexpr std::size_t kHeaderLength = 63;
constexpr std::size_t kDescriptorLength = 25;
constexpr std::size_t kLongValueEntryLength = 10;
constexpr std::size_t kContinuationHeader = 8;

// Zero means no space in the row's fixed area: the variable-length types, and also Boolean, whose
// value lives only in the null mask.
std::uint16_t fixedSizeOf(TypeCode type) {
    switch (type) {
        case TypeCode::Byte:
            return 1;
        case TypeCode::Integer:
            return 2;
        case TypeCode::Long:
        case TypeCode::Single:
            return 4;
        case TypeCode::Double:
        case TypeCode::DateTime:
            return 8;
        default:
            return 0;
    }
}

// The length field of a descriptor: fixed size, twice the characters for texts.
std::uint16_t declaredLength(TypeCode type) {
    switch (type) {
        case TypeCode::Boolean:
            return 1;
        case TypeCode::Text:
        case TypeCode::Binary:
            // 255 UTF-16 units at two bytes each, the same limit the row encoder puts on Text
            // values.
            return 510;
        case TypeCode::Memo:
        case TypeCode::Ole:
            return 0;
        default:
            return fixedSizeOf(type);
    }
}

Bytes definitionStream(const TableLayout& table, std::uint32_t rowCount,
                       const DefinitionMaps& maps) {
    Bytes b(kHeaderLength, 0);
    b[0] = 0x02;
    b[1] = 0x01;
    put32(&b[0x0C], kJetMagic);
    put32(&b[0x10], rowCount);
    b[0x18] = 0x01;
    b[0x28] = table.system ? 0x53 : 0x4E;
    const auto columnCount = static_cast<std::uint16_t>(table.columns.size());
    put16(&b[0x29], columnCount);
    put16(&b[0x2B], table.varCount);
    put16(&b[0x2D], columnCount);
    put32(&b[0x37], maps.owned);
    put32(&b[0x3B], maps.free);

    for (const ColumnLayout& c : table.columns) {
        std::uint8_t d[kDescriptorLength] = {};
        d[0] = static_cast<std::uint8_t>(c.type);
        put32(&d[1], kJetMagic);
        put16(&d[5], c.number);
        put16(&d[7], c.varIndex);
        put16(&d[9], c.number);
        if (c.type == TypeCode::Text || c.type == TypeCode::Memo) {
            put32(&d[11], 0x0409);
        }
        // A user table gets 0x03 for a fixed column and 0x02 for a variable one; a system table
        // gets 0x13 and 0x12.
        d[15] = static_cast<std::uint8_t>((c.variable ? 0x00 : 0x01) | 0x02 |
                                          (table.system ? 0x10 : 0x00));
        put16(&d[21], c.fixedOffset);
        put16(&d[23], declaredLength(c.type));
        b.insert(b.end(), std::begin(d), std::end(d));
    }
    for (const ColumnLayout& c : table.columns) {
        const Bytes name = utf16LeBytes(c.name16);
        append16(b, static_cast<std::uint16_t>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
    }
    // definitionLength counts one ten-byte entry per long-value column, so a missing or extra
    // entry here makes writeDefinition throw.
    for (const LongValueMaps& lv : maps.longValues) {
        append16(b, lv.column);
        append32(b, lv.owned);
        append32(b, lv.free);
    }
    append16(b, 0xFFFF);
    // Filled in last because the full size, end marker included, is known only now.
    put32(&b[0x08], static_cast<std::uint32_t>(b.size()));
    return b;
}

}  // namespace

TypeCode typeCodeOf(jet::ColumnType type) {
    switch (type) {
        case jet::ColumnType::Boolean:
            return TypeCode::Boolean;
        case jet::ColumnType::Byte:
            return TypeCode::Byte;
        case jet::ColumnType::Integer:
            return TypeCode::Integer;
        case jet::ColumnType::Long:
            return TypeCode::Long;
        case jet::ColumnType::Single:
            return TypeCode::Single;
        case jet::ColumnType::Double:
            return TypeCode::Double;
        case jet::ColumnType::Text:
            return TypeCode::Text;
        case jet::ColumnType::Memo:
            return TypeCode::Memo;
    }
    throw std::invalid_argument("unknown column type");
}

// For Long, Text, Boolean, Double the fixed offsets are 0 for Long, 0 for Boolean and 4 for
// Double, in a fixed area of 12 bytes; Text takes slot 0.
TableLayout layOutTable(const std::string& name,
                        const std::vector<std::pair<std::string, TypeCode>>& columns, bool system) {
    TableLayout table;
    table.name = name;
    table.name16 = utf8ToUtf16(name);
    table.system = system;
    for (const auto& [columnName, type] : columns) {
        ColumnLayout c;
        c.name = columnName;
        c.name16 = utf8ToUtf16(columnName);
        c.type = type;
        // Taken before the push, so the number equals the column's index; the row encoder relies
        // on that when it sets null mask bits.
        c.number = static_cast<std::uint16_t>(table.columns.size());
        c.variable = type == TypeCode::Text || type == TypeCode::Memo || type == TypeCode::Binary ||
                     type == TypeCode::Ole;
        c.longValue = type == TypeCode::Memo || type == TypeCode::Ole;
        if (c.variable) {
            c.varIndex = table.varCount++;
        } else {
            c.fixedSize = fixedSizeOf(type);
            c.fixedOffset = c.fixedSize == 0 ? 0 : table.fixedSize;
            table.fixedSize = static_cast<std::uint16_t>(table.fixedSize + c.fixedSize);
        }
        table.columns.push_back(std::move(c));
    }
    return table;
}

// A table with one Long column named "Id" takes 63 + 2 + 25 + 2 + 4 = 96 bytes, the first 2 being
// the end marker.
std::size_t definitionLength(const TableLayout& table) {
    std::size_t length = kHeaderLength + 2;
    for (const ColumnLayout& c : table.columns) {
        length += kDescriptorLength + 2 + 2 * c.name16.size();
        if (c.longValue) {
            length += kLongValueEntryLength;
        }
    }
    return length;
}

std::size_t definitionPageCount(const TableLayout& table) {
    const std::size_t length = definitionLength(table);
    if (length <= kPageSize) {
        return 1;
    }
    const std::size_t perContinuation = kPageSize - kContinuationHeader;
    // Rounds up: one byte beyond the first page already needs a second page, which then serves
    // until its kPageSize - 8 bytes are full.
    return 1 + (length - kPageSize + perContinuation - 1) / perContinuation;
}

void writeDefinition(PageFile& file, const std::vector<std::uint32_t>& pages,
                     const TableLayout& table, std::uint32_t rowCount, const DefinitionMaps& maps) {
    const Bytes stream = definitionStream(table, rowCount, maps);
    if (pages.size() != definitionPageCount(table) || stream.size() != definitionLength(table)) {
        throw std::logic_error("table definition pages miscounted");
    }
    // The first page holds the stream from its start; every further page holds the next
    // part after a header of its own, so the stream reads on at offset 8.
    std::size_t done = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        Page& page = file[pages[k]];
        const std::size_t start = k == 0 ? 0 : kContinuationHeader;
        const std::size_t take = std::min(kPageSize - start, stream.size() - done);
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(done), take,
                    page.begin() + static_cast<std::ptrdiff_t>(start));
        done += take;
        // The page header goes in after the copy, because on the first page the copy covers these
        // eight bytes too. The stream holds only zeros at offsets 2 to 7, so nothing is lost
        // there.
        page[0] = 0x02;
        page[1] = 0x01;
        const std::size_t used = start + take;
        // Clamped to 0, since the unsigned subtraction would wrap on a page with fewer than 8
        // bytes left.
        put16(&page[2],
              static_cast<std::uint16_t>(used + 8 <= kPageSize ? kPageSize - used - 8 : 0));
        put32(&page[4], k + 1 < pages.size() ? pages[k + 1] : 0);
    }
}

}  // namespace jet4::detail
