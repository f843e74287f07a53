#pragma once
// The parts of the C++20 library that the libc++ of Debian's emscripten (libc++ 13)
// lacks and the libraries use: std::bit_cast, and std::to_chars and std::from_chars
// on real numbers. The web build includes this header in every source; with a
// library that has them it adds nothing. The results are those the standard asks
// for: the shortest text that reads back as the same number, f or e form, whichever
// is shorter (f on a tie); a fixed number of decimals or of significant digits; and
// reading a decimal number with nothing around it.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace vexa_gaps {

inline to_chars_result copyOut(char* first, char* last, const string& text) {
    if (text.size() > static_cast<size_t>(last - first)) {
        return {last, errc::value_too_large};
    }
    memcpy(first, text.data(), text.size());
    return {first + text.size(), errc{}};
}

template <class Real>
Real readBack(const char* text) {
    if constexpr (is_same_v<Real, float>) {
        return strtof(text, nullptr);
    } else {
        return strtod(text, nullptr);
    }
}

template <class Real>
to_chars_result shortest(char* first, char* last, Real value) {
    if (isnan(value) || isinf(value)) {
        return copyOut(first, last,
                       string(signbit(value) ? "-" : "") + (isnan(value) ? "nan" : "inf"));
    }
    const string sign = signbit(value) ? "-" : "";
    if (value == 0) {
        return copyOut(first, last, sign + "0");
    }
    // The fewest significant digits that read back as the same number. More digits
    // than enough still read back (printf rounds correctly), so a binary search finds
    // the fewest.
    char scientific[64];
    const auto write = [&](int digits) {
        snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        return readBack<Real>(scientific) == value;
    };
    int low = 1;
    int high = is_same_v<Real, float> ? 9 : 17;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (write(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    write(low);
    const char* const e = strchr(scientific, 'e');
    const int exponent = atoi(e + 1);
    string significand;
    for (const char* c = scientific; c != e; ++c) {
        if (*c >= '0' && *c <= '9') {
            significand += *c;
        }
    }
    const int count = static_cast<int>(significand.size());
    string fixed;
    if (exponent >= count - 1) {
        fixed = significand + string(static_cast<size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
        fixed = significand.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                significand.substr(static_cast<size_t>(exponent + 1));
    } else {
        fixed = "0." + string(static_cast<size_t>(-exponent - 1), '0') + significand;
    }
    const string exponential(signbit(value) ? scientific + 1 : scientific);
    return copyOut(first, last, sign + (fixed.size() <= exponential.size() ? fixed : exponential));
}

// `pattern` is "%.*Lf" (a fixed number of decimals) or "%.*Lg" (of significant digits).
inline to_chars_result printed(char* first, char* last, const char* pattern, long double value,
                               int precision) {
    char text[512];
    const int length = snprintf(text, sizeof text, pattern, precision, value);
    if (length < 0 || static_cast<size_t>(length) >= sizeof text) {
        return {last, errc::value_too_large};
    }
    return copyOut(first, last, text);
}

template <class Real>
from_chars_result readDecimal(const char* first, const char* last, Real& value) {
    const string text(first, last);
    if (text.empty() || isspace(static_cast<unsigned char>(text[0])) || text[0] == '+') {
        return {first, errc::invalid_argument};
    }
    char* end = nullptr;
    errno = 0;
    const Real read = is_same_v<Real, float> ? strtof(text.c_str(), &end)
                                             : static_cast<Real>(strtod(text.c_str(), &end));
    if (end == text.c_str()) {
        return {first, errc::invalid_argument};
    }
    const char* const stop = first + (end - text.c_str());
    if (errno == ERANGE) {
        return {stop, errc::result_out_of_range};
    }
    value = read;
    return {stop, errc{}};
}

}  // namespace vexa_gaps

inline to_chars_result to_chars(char* first, char* last, float value) {
    return vexa_gaps::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return vexa_gaps::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
    if (format != chars_format::fixed && format != chars_format::general) {
        return {last, errc::invalid_argument};
    }
    return vexa_gaps::printed(first, last, format == chars_format::fixed ? "%.*Lf" : "%.*Lg", value,
                              precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return to_chars(first, last, static_cast<long double>(value), format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return vexa_gaps::readDecimal(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return vexa_gaps::readDecimal(first, last, value);
}

}  // namespace std

#endif
