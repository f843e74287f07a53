#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace jet {

// Any failure to read or convert a stored value: a NULL, a missing column, a value
// out of range. Callers catch it where their step is guarded.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A value of one field as the data store holds it, carrying its own type.
struct Value {
    enum class Kind { Null, Integer, Real, Text, Boolean };

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  // Byte, Integer and Long Integer columns
    double real = 0.0;         // Single (widened exactly) and Double columns
    std::string text;          // Text and Memo columns, UTF-8
    bool boolean = false;      // Yes/No columns

    static Value null() { return {}; }
    static Value ofInteger(std::int64_t v);
    static Value ofReal(double v);
    static Value ofText(std::string v);
    static Value ofBoolean(bool v);

    bool isNull() const { return kind == Kind::Null; }
    bool operator==(const Value&) const = default;
};

// The conversions a field goes through on its way into a record. Each throws
// DataError for a NULL and for a value it cannot convert.

// Integers unchanged; reals rounded to nearest with ties to even; outside the 32-bit
// range an error. A Yes/No value gives -1 or 0; a text must hold a decimal number.
std::int32_t toInteger(const Value& v);
// The number unchanged (a text must hold a decimal number; Yes/No gives -1 or 0).
double toDouble(const Value& v);
// toDouble rounded to single precision, nearest with ties to even.
float toSingle(const Value& v);
// A text unchanged; a number as decimal text; Yes/No as "True" or "False".
std::string toText(const Value& v);
// Yes/No unchanged; a number is true when it is not zero.
bool toBoolean(const Value& v);

}  // namespace jet
