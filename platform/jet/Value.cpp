/*
 * Builds typed values and converts them to plain C++ types. Each conversion switches on the kind
 * the value carries; where a number is wanted from text, one parser decides what counts as a
 * number. A NULL leaves as a DataError rather than as a default value.
 */
#include "platform/jet/Value.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace jet {

Value Value::ofInteger(std::int64_t v) {
    // Only the member that matches the kind is set. The others keep their defaults, which the
    // defaulted operator== relies on, since it compares them too.
    Value r;
    r.kind = Kind::Integer;
    r.integer = v;
    return r;
}

Value Value::ofReal(double v) {
    Value r;
    r.kind = Kind::Real;
    r.real = v;
    return r;
}

Value Value::ofText(std::string v) {
    Value r;
    r.kind = Kind::Text;
    r.text = std::move(v);
    return r;
}

Value Value::ofBoolean(bool v) {
    Value r;
    r.kind = Kind::Boolean;
    r.boolean = v;
    return r;
}

namespace {

[[noreturn]] void nullError() {
    throw DataError("NULL value");
}

// A text that holds a plain decimal number (C locale, surrounding spaces allowed).
double parseNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno only on failure, so an ERANGE left by an earlier call would reject a good
    // number.
    errno = 0;
    double d = std::strtod(begin, &end);
    while (*end == ' ') {
        ++end;
    }
    // end == begin catches text without a number, the empty text included; the next test rejects a
    // tail, as in "12abc". isfinite is needed because strtod accepts "inf" and "nan".
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(d)) {
        throw DataError("text is not a number: " + text);
    }
    return d;
}

}  // namespace

std::int32_t toInteger(const Value& v) {
    double d = 0.0;
    switch (v.kind) {
        case Value::Kind::Null:
            nullError();
        case Value::Kind::Integer:
            if (v.integer < std::numeric_limits<std::int32_t>::min() ||
                v.integer > std::numeric_limits<std::int32_t>::max()) {
                throw DataError("integer out of range: " + std::to_string(v.integer));
            }
            return static_cast<std::int32_t>(v.integer);
        case Value::Kind::Boolean:
            return v.boolean ? -1 : 0;
        case Value::Kind::Real:
            d = v.real;
            break;
        case Value::Kind::Text:
            d = parseNumber(v.text);
            break;
    }
    // NaN would pass the range check below, as both of its comparisons are false.
    if (!std::isfinite(d)) {
        throw DataError("real value is not finite");
    }
    // nearbyint follows the current rounding mode, which is to nearest, ties to even.
    double r = std::nearbyint(d);
    // The range is tested after rounding, so 2147483647.4 still fits, while 2147483647.5 rounds to
    // 2147483648 and is refused.
    if (r < -2147483648.0 || r > 2147483647.0) {
        throw DataError("real value out of the integer range");
    }
    return static_cast<std::int32_t>(r);
}

double toDouble(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null:
            nullError();
        case Value::Kind::Integer:
            return static_cast<double>(v.integer);
        case Value::Kind::Real:
            return v.real;
        case Value::Kind::Boolean:
            return v.boolean ? -1.0 : 0.0;
        case Value::Kind::Text:
            return parseNumber(v.text);
    }
    // Reached only if kind holds none of its enumerators.
    nullError();
}

float toSingle(const Value& v) {
    return static_cast<float>(toDouble(v));
}

std::string toText(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null:
            nullError();
        case Value::Kind::Integer:
            return std::to_string(v.integer);
        case Value::Kind::Real: {
            char buf[64];
            // Fifteen significant digits hide the binary tail of a double: 0.1 gives "0.1", and
            // 2.0 gives "2" without a point.
            std::snprintf(buf, sizeof buf, "%.15g", v.real);
            return buf;
        }
        case Value::Kind::Boolean:
            return v.boolean ? "True" : "False";
        case Value::Kind::Text:
            return v.text;
    }
    nullError();
}

bool toBoolean(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null:
            nullError();
        case Value::Kind::Boolean:
            return v.boolean;
        case Value::Kind::Integer:
            return v.integer != 0;
        case Value::Kind::Real:
            // Negative zero counts as false, NaN as true.
            return v.real != 0.0;
        case Value::Kind::Text:
            // Text is judged as a number: "0" is false and "-1" true, but the word "True" is a
            // DataError, so the output of toText for a Yes/No value does not convert back.
            return parseNumber(v.text) != 0.0;
    }
    nullError();
}

}  // namespace jet
