/*
 * Decodes the byte stream in one forward pass: a position over the bytes hands out bounded pieces,
 * a table is built from them column by column and then row by row, and the top level repeats this
 * until the end tag. Reads go through a single bounds check, and a violation ends in an OpenError,
 * so a caller gets the complete list of tables or none. The row and table counts that follow the
 * data are compared with what was decoded, which exposes lost or repeated records.
 */
#include "platform/jet/RecordStream.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/jet/OpenError.h"
#include "platform/jet/StreamFormat.h"

namespace jet {

namespace {

using stream::ValueTag;

[[noreturn]] void malformed(const std::string& why) {
    throw OpenError("malformed data from the database reader: " + why);
}

class Source {
  public:
    explicit Source(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ == bytes_.size(); }

    const char* take(std::size_t n) {
        // pos_ stays within the size, so this subtraction cannot wrap, whereas pos_ + n could
        // overflow for a huge n.
        if (bytes_.size() - pos_ < n) {
            malformed("stream ends early");
        }
        const char* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

    unsigned char u8() { return static_cast<unsigned char>(*take(1)); }

    std::uint64_t uint(std::size_t n) {
        const auto* p = reinterpret_cast<const unsigned char*>(take(n));
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Shifting byte by byte gives the same result on any host: 0x34 0x12 becomes 0x1234. n
            // must be at most 8, the width of v.
            v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        }
        return v;
    }

    std::string text() {
        const auto length = static_cast<std::size_t>(uint(4));
        // The length is compared with the remaining bytes before the string is allocated, so a
        // false length of 4 GB fails without claiming memory.
        const char* p = take(length);
        return std::string(p, length);
    }

  private:
    // Only a view: the caller's bytes must outlive the Source. Texts are copied out, so the
    // finished tables do not depend on them.
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The wire kind is broader than the column type, so the range is narrowed here: Integer 256 is
// refused for a Byte column and accepted for an Integer one.
bool fits(ColumnType type, const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null:
            return type != ColumnType::Boolean;  // a Yes/No field is never NULL
        case Value::Kind::Boolean:
            return type == ColumnType::Boolean;
        case Value::Kind::Integer:
            switch (type) {
                case ColumnType::Byte:
                    return v.integer >= 0 && v.integer <= 255;
                case ColumnType::Integer:
                    return v.integer >= -32768 && v.integer <= 32767;
                case ColumnType::Long:
                    return v.integer >= INT32_MIN && v.integer <= INT32_MAX;
                default:
                    return false;
            }
        case Value::Kind::Real:
            if (type == ColumnType::Single) {
                // A Single travels as a double, so it must survive the trip through float: 0.5
                // does, the double nearest 0.1 does not. NaN is tested apart because it does not
                // equal itself.
                return std::isnan(v.real) ||
                       static_cast<double>(static_cast<float>(v.real)) == v.real;
            }
            return type == ColumnType::Double;
        case Value::Kind::Text:
            return type == ColumnType::Text || type == ColumnType::Memo;
    }
    return false;
}

Value readValue(Source& in) {
    switch (static_cast<ValueTag>(in.u8())) {
        case ValueTag::Null:
            return Value::null();
        case ValueTag::Integer:
            // The cast restores the sign: eight 0xFF bytes become -1.
            return Value::ofInteger(static_cast<std::int64_t>(in.uint(8)));
        case ValueTag::Real: {
            const std::uint64_t bits = in.uint(8);
            double d = 0.0;
            std::memcpy(&d, &bits, sizeof d);
            return Value::ofReal(d);
        }
        case ValueTag::Text:
            return Value::ofText(in.text());
        case ValueTag::False:
            return Value::ofBoolean(false);
        case ValueTag::True:
            return Value::ofBoolean(true);
    }
    malformed("unknown value kind");
}

Table readTable(Source& in) {
    std::string name = in.text();
    const auto count = static_cast<std::size_t>(in.uint(2));
    std::vector<Column> columns;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char type = in.u8();
        // Must precede the cast below, which relies on the wire numbers and ColumnType having the
        // same order.
        if (type >= stream::kWireTypeCount) {
            malformed("unknown column type in table " + name);
        }
        columns.push_back(Column{in.text(), static_cast<ColumnType>(type)});
    }
    // columns is copied, not moved, because the row loop still checks values against it.
    Table table(std::move(name), columns);
    std::uint64_t rows = 0;
    for (;;) {
        const unsigned char tag = in.u8();
        if (tag == stream::kTableEndTag) {
            break;
        }
        if (tag != stream::kRowTag) {
            malformed("unexpected record in table " + table.name());
        }
        std::vector<Value> row;
        row.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Value v = readValue(in);
            if (!fits(columns[i].type, v)) {
                malformed("value does not fit column " + columns[i].name + " of table " +
                          table.name());
            }
            row.push_back(std::move(v));
        }
        table.addRow(std::move(row));
        ++rows;
    }
    // The wire count has 32 bits and rows has 64, so the counter cannot wrap round into a false
    // match.
    if (in.uint(4) != rows) {
        malformed("row count mismatch in table " + table.name());
    }
    return table;
}

}  // namespace

std::vector<Table> decodeRecordStream(std::string_view bytes) {
    Source in(bytes);
    if (std::memcmp(in.take(sizeof stream::kMagic), stream::kMagic, sizeof stream::kMagic) != 0) {
        malformed("bad magic");
    }
    if (in.uint(4) != stream::kStreamVersion) {
        malformed("unsupported stream version");
    }
    std::vector<Table> tables;
    for (;;) {
        const unsigned char tag = in.u8();
        if (tag == stream::kStreamEndTag) {
            break;
        }
        if (tag != stream::kTableTag) {
            malformed("unexpected record");
        }
        tables.push_back(readTable(in));
    }
    if (in.uint(4) != tables.size()) {
        malformed("table count mismatch");
    }
    if (!in.atEnd()) {
        malformed("trailing bytes");
    }
    return tables;
}

}  // namespace jet
