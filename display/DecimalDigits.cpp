#include "display/DecimalDigits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/ExtendedHost.h"

namespace display::detail {

namespace {

// |value| = significand x 2^(exponent - 64) with the significand's top bit set,
// the form frexp gives (fraction in [0.5, 1) times 2^exponent).
struct Binary {
    std::uint64_t significand;
    int exponent;
};

Binary binaryOf(extended::Real value) {
    const extended::Bits bits = extended::bitsOf(value);
    const int stored = bits.signExponent & 0x7FFF;
    const int shift = std::countl_zero(bits.significand);
    return {bits.significand << shift, (stored == 0 ? 1 : stored) - 16383 + 1 - shift};
}

// How many digits after the first one "%.*Le" needs to print |value| exactly.
// |value| = m x 2^e with m odd: a whole number when e >= 0, otherwise
// m x 5^-e / 10^-e, whose digits are those of m x 5^-e.
int exactPrecision(Binary magnitude) {
    const int trailingZeros = std::countr_zero(magnitude.significand);
    const int binaryExponent = magnitude.exponent - 64 + trailingZeros;
    const int significantBits = 64 - trailingZeros;
    if (binaryExponent >= 0) {
        return static_cast<int>(std::ceil(magnitude.exponent * 0.30103)) + 1;
    }
    const int fives = -binaryExponent;
    return static_cast<int>(std::ceil(significantBits * 0.30103 + fives * 0.69898)) + 1;
}

void stripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
}

__extension__ using Wide = unsigned __int128;

// 5^27 < 2^63: an odd significand (below 2^64) times it stays below 2^127.
constexpr int kMaxFives = 27;

// The digits of a whole number below 2^127.
std::string wholeDigits(Wide whole) {
    constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000u;
    char buffer[48];
    char* end = buffer;
    if (whole > UINT64_MAX) {
        end = std::to_chars(end, buffer + sizeof buffer, static_cast<std::uint64_t>(whole / kTen19))
                  .ptr;
        const auto low = static_cast<std::uint64_t>(whole % kTen19);
        char lowDigits[20];
        char* lowEnd = std::to_chars(lowDigits, lowDigits + sizeof lowDigits, low).ptr;
        const auto lowLength = static_cast<std::size_t>(lowEnd - lowDigits);
        for (std::size_t i = lowLength; i < 19; ++i) {
            *end++ = '0';
        }
        for (const char* c = lowDigits; c != lowEnd; ++c) {
            *end++ = *c;
        }
    } else {
        end = std::to_chars(end, buffer + sizeof buffer, static_cast<std::uint64_t>(whole)).ptr;
    }
    return std::string(buffer, end);
}

// The exact digits of a non-zero magnitude that is a whole number below 2^127 or has
// at most 27 binary places, as most figures of the panels are, in integer arithmetic:
// m x 2^-k = m x 5^k / 10^k. Printf takes many times as long for the same digits.
// False for any other magnitude.
bool exactDecimalOfFewPlaces(Binary magnitude, DecimalDigits& result) {
    const std::uint64_t significand = magnitude.significand;
    const int exponent = magnitude.exponent;
    const int trailingZeros = std::countr_zero(significand);
    const int binaryExponent = exponent - 64 + trailingZeros;
    Wide whole = significand >> trailingZeros;
    int places = 0;
    if (binaryExponent >= 0) {
        if (64 - trailingZeros + binaryExponent > 127) {
            return false;
        }
        whole <<= binaryExponent;
    } else {
        places = -binaryExponent;
        if (places > kMaxFives) {
            return false;
        }
        for (int i = 0; i < places; ++i) {
            whole *= 5;
        }
    }
    result.digits = wholeDigits(whole);
    result.pointPosition = static_cast<int>(result.digits.size()) - places;
    stripTrailingZeros(result.digits);
    return true;
}

}  // namespace

DecimalDigits exactDecimal(extended::Real value) {
    DecimalDigits result;
    result.negative = extended::signBit(value);
    if (value == 0) {
        return result;
    }
    const Binary magnitude = binaryOf(value);
    if (exactDecimalOfFewPlaces(magnitude, result)) {
        return result;
    }
    // glibc prints the exact binary value when given enough digits.
    const int precision = exactPrecision(magnitude);
    std::string text(static_cast<std::size_t>(precision) + 32, '\0');
    const int length = std::snprintf(text.data(), text.size(), "%.*Le", precision,
                                     std::fabs(extended::toLongDouble(value)));
    text.resize(static_cast<std::size_t>(length));

    // The decimal point printf writes follows the program's locale: keep digits only.
    const std::size_t e = text.find('e');
    result.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            result.digits.push_back(text[i]);
        }
    }
    stripTrailingZeros(result.digits);
    result.pointPosition = std::atoi(text.c_str() + e + 1) + 1;
    return result;
}

void roundToDigits(DecimalDigits& number, int keep) {
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carry through trailing nines; all nines (or nothing kept) becomes a
        // single 1 one place further left.
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        if (number.digits.empty()) {
            number.digits.assign(1, '1');
            ++number.pointPosition;
            return;
        }
        ++number.digits.back();
    }
    stripTrailingZeros(number.digits);
}

}  // namespace display::detail
