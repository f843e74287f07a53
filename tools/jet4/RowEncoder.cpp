#include "tools/jet4/RowEncoder.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "tools/jet4/Utf16.h"

namespace jet4::detail {

namespace {

constexpr std::size_t kLongValueHeader = 12;
constexpr std::size_t kMaxSingleLongValueRow = 4076;  // one long value in one page row
constexpr std::size_t kMaxChainChunk = 4072;          // a chain row also holds a 4-byte link
constexpr std::uint8_t kInline = 0x80;
constexpr std::uint8_t kSingleRow = 0x40;
constexpr std::uint8_t kChain = 0x00;
constexpr std::size_t kMaxTextUnits = 255;

Bytes longValueHeader(std::size_t length, std::uint8_t kind, std::uint32_t pointer) {
    Bytes header;
    append32(header, static_cast<std::uint32_t>(length) | (static_cast<std::uint32_t>(kind) << 24));
    append32(header, pointer);
    append32(header, 0);
    return header;
}

std::int64_t wholeNumber(const jet::Value& v, std::int64_t low, std::int64_t high) {
    if (v.kind != jet::Value::Kind::Integer) {
        throw ValueError("expected a whole number");
    }
    if (v.integer < low || v.integer > high) {
        throw ValueError("value " + std::to_string(v.integer) + " outside the range " +
                         std::to_string(low) + " to " + std::to_string(high));
    }
    return v.integer;
}

double realNumber(const jet::Value& v) {
    double d = 0;
    if (v.kind == jet::Value::Kind::Real) {
        d = v.real;
    } else if (v.kind == jet::Value::Kind::Integer) {
        d = static_cast<double>(v.integer);
        // Beyond 2^53 not every integer has a double; refuse to round silently.
        if (d >= 0x1p63 || static_cast<std::int64_t>(d) != v.integer) {
            throw ValueError("whole number " + std::to_string(v.integer) +
                             " has no exact real value");
        }
    } else {
        throw ValueError("expected a number");
    }
    if (!std::isfinite(d)) {
        throw ValueError("not a finite number");
    }
    return d;
}

// Text as stored: UTF-16LE without compression. A leading U+FEFF would read back as the
// mark of compressed text, so such a value cannot be stored faithfully.
Bytes textBytes(const jet::Value& v, std::optional<std::size_t> maxUnits) {
    if (v.kind != jet::Value::Kind::Text) {
        throw ValueError("expected a text");
    }
    std::u16string units;
    try {
        units = utf8ToUtf16(v.text);
    } catch (const std::invalid_argument&) {
        throw ValueError("text is not valid UTF-8");
    }
    if (maxUnits && units.size() > *maxUnits) {
        throw ValueError("text of " + std::to_string(units.size()) + " characters, longer than " +
                         std::to_string(*maxUnits));
    }
    if (!units.empty() && units.front() == 0xFEFF) {
        throw ValueError("text starts with U+FEFF, which cannot be stored");
    }
    return utf16LeBytes(units);
}

struct Field {
    bool present = false;
    Bytes bytes;  // fixed: the value; variable: the data (memo: before placement)
};

}  // namespace

std::vector<std::uint32_t> LongValueStore::pages(std::uint16_t column) const {
    auto it = pages_.find(column);
    return it == pages_.end() ? std::vector<std::uint32_t>{} : it->second;
}

std::uint32_t LongValueStore::newPage(std::uint16_t column) {
    const std::uint32_t page = file_.allocate();
    initDataPage(file_[page], kLongValueOwner);
    pages_[column].push_back(page);
    return page;
}

std::uint32_t LongValueStore::pageWithRoom(std::uint16_t column, std::size_t length) {
    // Only the newest page is tried: earlier ones were left because they were full enough.
    auto it = pages_.find(column);
    if (it != pages_.end() && !it->second.empty() && fits(file_[it->second.back()], length)) {
        return it->second.back();
    }
    return newPage(column);
}

std::uint32_t LongValueStore::put(std::uint32_t page, const Bytes& row) {
    const std::size_t number = addRow(file_[page], row);
    return rowPointer(page, static_cast<std::uint32_t>(number));
}

Bytes LongValueStore::store(std::uint16_t column, const Bytes& data) {
    if (data.size() <= kMaxSingleLongValueRow) {
        const std::uint32_t pointer = put(pageWithRoom(column, data.size()), data);
        return longValueHeader(data.size(), kSingleRow, pointer);
    }
    // Chain rows are written last chunk first, so each one knows the row of its successor.
    // Every chunk is full except the last, which carries exactly the remainder: readers
    // stop at the declared length and drop a chunk that would overshoot it.
    std::uint32_t next = 0;
    const std::size_t chunks = (data.size() + kMaxChainChunk - 1) / kMaxChainChunk;
    for (std::size_t k = chunks; k-- > 0;) {
        const std::size_t begin = k * kMaxChainChunk;
        const std::size_t end = std::min(begin + kMaxChainChunk, data.size());
        Bytes row;
        append32(row, next);
        row.insert(row.end(), data.begin() + static_cast<std::ptrdiff_t>(begin),
                   data.begin() + static_cast<std::ptrdiff_t>(end));
        next = put(pageWithRoom(column, row.size()), row);
    }
    return longValueHeader(data.size(), kChain, next);
}

namespace {

// One value as its column stores it. A Yes/No value is only its presence bit.
Field encodeField(const ColumnLayout& c, const jet::Value& v) {
    Field f;
    if (c.type == TypeCode::Boolean) {
        if (v.kind != jet::Value::Kind::Boolean) {
            throw ValueError(v.isNull() ? "a Yes/No column cannot hold NULL" : "expected Yes/No");
        }
        f.present = v.boolean;
        return f;
    }
    if (v.isNull()) {
        return f;
    }
    f.present = true;
    f.bytes.resize(c.fixedSize);
    switch (c.type) {
        case TypeCode::Byte:
            f.bytes[0] = static_cast<std::uint8_t>(wholeNumber(v, 0, 255));
            break;
        case TypeCode::Integer:
            put16(f.bytes.data(), static_cast<std::uint16_t>(wholeNumber(v, -32768, 32767)));
            break;
        case TypeCode::Long:
            put32(f.bytes.data(), static_cast<std::uint32_t>(
                                      wholeNumber(v, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max())));
            break;
        case TypeCode::Single: {
            const double d = realNumber(v);
            const auto single = static_cast<float>(d);
            if (!std::isfinite(single)) {
                throw ValueError("number too large for single precision");
            }
            putFloat(f.bytes.data(), single);
            break;
        }
        case TypeCode::Double:
        case TypeCode::DateTime:
            putDouble(f.bytes.data(), realNumber(v));
            break;
        case TypeCode::Text:
            f.bytes = textBytes(v, kMaxTextUnits);
            break;
        case TypeCode::Memo:
            f.bytes = textBytes(v, std::nullopt);
            if (f.bytes.size() > kMaxLongValue) {
                throw ValueError("memo too long");
            }
            break;
        default:
            throw ValueError("this column type cannot be written");
    }
    return f;
}

// The length of the row with every long value as a header only; a row longer than
// a page allows is a ValueError.
std::size_t lengthWithHeaders(const TableLayout& table, const std::vector<Field>& fields) {
    const std::size_t nullMaskLength = (table.columns.size() + 7) / 8;
    std::size_t length = 2 + table.fixedSize + nullMaskLength;
    if (table.varCount > 0) {
        length += 2 + 2 * table.varCount + 2;
    }
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (!fields[i].present || !table.columns[i].variable) {
            continue;
        }
        length += table.columns[i].longValue ? kLongValueHeader : fields[i].bytes.size();
    }
    if (length > kMaxRowLength) {
        throw ValueError("row of " + std::to_string(length) +
                         " bytes, longer than a page allows (" + std::to_string(kMaxRowLength) +
                         ")");
    }
    return length;
}

// Short memos stay in the row while the row still fits a page; the rest go to
// long-value pages, leaving a header in the row. Returns the row's final length.
std::size_t placeLongValues(const TableLayout& table, std::vector<Field>& fields,
                            std::size_t length, LongValueStore& longValues) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        Field& f = fields[i];
        if (!f.present || !table.columns[i].longValue) {
            continue;
        }
        if (f.bytes.size() <= kMaxInlineLongValue && length + f.bytes.size() <= kMaxRowLength) {
            length += f.bytes.size();
            Bytes placed = longValueHeader(f.bytes.size(), kInline, 0);
            placed.insert(placed.end(), f.bytes.begin(), f.bytes.end());
            f.bytes = std::move(placed);
        } else {
            f.bytes = longValues.store(table.columns[i].number, f.bytes);
        }
    }
    return length;
}

// A Jet 4 row, all integers little-endian:
//
//   u16:columns  fixed data (each column at its fixed offset)  variable data
//   [u16:end of variable data  u16:offset of slot n-1 ... slot 0  u16:n]  null mask
//
// The bracketed part is there only when the table has variable columns (n of
// them); the offsets count from the start of the row. Bit k of the null mask is
// set when column k holds a value (for a Yes/No column: when it is Yes).
Bytes assembleRow(const TableLayout& table, const std::vector<Field>& fields, std::size_t length) {
    const std::size_t columnCount = table.columns.size();
    Bytes row;
    row.reserve(length);
    append16(row, static_cast<std::uint16_t>(columnCount));
    row.resize(2 + table.fixedSize, 0);
    Bytes nullMask((columnCount + 7) / 8, 0);
    for (std::size_t i = 0; i < columnCount; ++i) {
        const ColumnLayout& c = table.columns[i];
        const Field& f = fields[i];
        if (f.present) {
            nullMask[c.number / 8] |= static_cast<std::uint8_t>(1u << (c.number % 8));
        }
        if (!c.variable && f.present) {
            std::copy(f.bytes.begin(), f.bytes.end(), row.begin() + 2 + c.fixedOffset);
        }
    }
    // Variable data in slot order; an absent value keeps an entry of zero length.
    std::vector<const Field*> bySlot(table.varCount, nullptr);
    for (std::size_t i = 0; i < columnCount; ++i) {
        if (table.columns[i].variable) {
            bySlot[table.columns[i].varIndex] = &fields[i];
        }
    }
    std::vector<std::uint16_t> offsets(table.varCount, 0);
    for (std::size_t slot = 0; slot < table.varCount; ++slot) {
        offsets[slot] = static_cast<std::uint16_t>(row.size());
        if (bySlot[slot]->present) {
            row.insert(row.end(), bySlot[slot]->bytes.begin(), bySlot[slot]->bytes.end());
        }
    }
    if (table.varCount > 0) {
        append16(row, static_cast<std::uint16_t>(row.size()));  // end of the variable data
        for (std::size_t slot = table.varCount; slot-- > 0;) {
            append16(row, offsets[slot]);
        }
        append16(row, table.varCount);
    }
    row.insert(row.end(), nullMask.begin(), nullMask.end());
    return row;
}

}  // namespace

Bytes encodeRow(const TableLayout& table, const std::vector<jet::Value>& values,
                LongValueStore& longValues) {
    if (values.size() != table.columns.size()) {
        throw ValueError("row has " + std::to_string(values.size()) + " values for " +
                         std::to_string(table.columns.size()) + " columns");
    }
    std::vector<Field> fields;
    fields.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        try {
            fields.push_back(encodeField(table.columns[i], values[i]));
        } catch (const ValueError& e) {
            throw ValueError("column \"" + table.columns[i].name + "\": " + e.what());
        }
    }
    const std::size_t length =
        placeLongValues(table, fields, lengthWithHeaders(table, fields), longValues);
    return assembleRow(table, fields, length);
}

}  // namespace jet4::detail
