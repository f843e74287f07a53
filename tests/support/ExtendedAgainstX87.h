#pragma once

// Every operation of the integer extended type (model/SoftExtended.h) beside the
// same operation of the x87, for the bit-for-bit test and its fuzz target. Only on
// x86, where long double is the x87's 80-bit format.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/SoftExtended.h"

namespace test_support {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "compares with the x87");

struct X87Layout {
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::uint16_t padding[3];
};

inline long double x87Of(extended::SoftReal x) {
    return std::bit_cast<long double>(X87Layout{x.significand(), x.signExponent(), {0, 0, 0}});
}
inline extended::SoftReal softOf(long double x) {
    const auto layout = std::bit_cast<X87Layout>(x);
    return extended::SoftReal::fromBits(layout.signExponent, layout.significand);
}

// An operand in the form arithmetic produces: the integer bit set exactly when the
// exponent is not 0. (The x87 treats other encodings as invalid operands; nothing
// in the program makes them.)
inline extended::SoftReal canonical(std::uint16_t signExponent, std::uint64_t significand) {
    constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    if ((signExponent & 0x7FFF) == 0) {
        significand &= ~integerBit;
    } else {
        significand |= integerBit;
    }
    return extended::SoftReal::fromBits(signExponent, significand);
}

inline std::string hexOf(extended::SoftReal x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

// The first operation on which the two differ, described; empty when all agree.
// The compiler must not fold or contract the x87 side: the operands arrive at run
// time and the build uses -ffp-contract=off.
inline std::string firstDifference(extended::SoftReal a, extended::SoftReal b) {
    using extended::SoftReal;
    const long double x = x87Of(a);
    const long double y = x87Of(b);
    const auto operands = [&] { return hexOf(a) + " " + hexOf(b); };
    const auto same = [](SoftReal soft, long double hard) {
        return soft.signExponent() == softOf(hard).signExponent() &&
               soft.significand() == softOf(hard).significand();
    };
    const struct {
        const char* name;
        SoftReal soft;
        long double hard;
    } results[] = {
        {"+", a + b, x + y},
        {"-", a - b, x - y},
        {"*", a * b, x * y},
        {"/", a / b, x / y},
        {"neg", -a, -x},
        {"rint", a.roundedToIntegral(), std::rint(x)},
        {"trunc", a.truncated(), std::trunc(x)},
        {"from double", SoftReal(static_cast<double>(x)), static_cast<double>(x)},
        {"from float", SoftReal(static_cast<float>(x)), static_cast<float>(x)},
    };
    for (const auto& r : results) {
        if (!same(r.soft, r.hard)) {
            return std::string(r.name) + " of " + operands() + ": soft " + hexOf(r.soft) +
                   ", x87 " + hexOf(softOf(r.hard));
        }
    }
    const struct {
        const char* name;
        bool soft;
        bool hard;
    } comparisons[] = {
        {"==", a == b, x == y}, {"!=", a != b, x != y}, {"<", a < b, x < y},
        {"<=", a <= b, x <= y}, {">", a > b, x > y},    {">=", a >= b, x >= y},
    };
    for (const auto& c : comparisons) {
        if (c.soft != c.hard) {
            return std::string(c.name) + " of " + operands();
        }
    }
    const auto doubleBits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const auto floatBits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    if (doubleBits(static_cast<double>(a)) != doubleBits(static_cast<double>(x)) ||
        floatBits(static_cast<float>(a)) != floatBits(static_cast<float>(x))) {
        return "to double or float of " + hexOf(a);
    }
    const long double limit = 9223372036854775808.0L;
    if (x >= -limit && x < limit && static_cast<std::int64_t>(a) != static_cast<std::int64_t>(x)) {
        return "to int64 of " + hexOf(a);
    }
    // The whole number as a 64-bit integer, as the x87's conversion stores it (the
    // "integer indefinite" where none holds it).
    const auto wholeBits = [](long double whole) {
        std::int64_t bits = 0;
        asm("fistpll %0" : "=m"(bits) : "t"(whole) : "st");
        return static_cast<std::uint64_t>(bits);
    };
    if (a.wholeBits(true) != wholeBits(std::rint(x)) ||
        a.wholeBits(false) != wholeBits(std::trunc(x))) {
        return "to a whole 64-bit integer of " + hexOf(a);
    }
#ifdef __SIZEOF_FLOAT128__
    // The compiler's quadruple type is the IEEE format of WebAssembly's long double.
    __extension__ using Quadruple = __float128;
    if (std::isfinite(x) &&
        a.quadrupleBits() != std::bit_cast<extended::Wide>(static_cast<Quadruple>(x))) {
        return "to quadruple of " + hexOf(a);
    }
#endif
    return {};
}

// Whole numbers of up to 64 bits convert alike.
inline std::string integerDifference(std::int64_t n) {
    const auto same = [](extended::SoftReal soft, long double hard) {
        return soft.signExponent() == softOf(hard).signExponent() &&
               soft.significand() == softOf(hard).significand();
    };
    if (!same(extended::SoftReal(n), static_cast<long double>(n)) ||
        !same(extended::SoftReal(static_cast<std::int32_t>(n)),
              static_cast<long double>(static_cast<std::int32_t>(n))) ||
        !same(extended::SoftReal(static_cast<std::uint64_t>(n)),
              static_cast<long double>(static_cast<std::uint64_t>(n)))) {
        return "from integer " + std::to_string(n);
    }
    return {};
}

}  // namespace test_support
