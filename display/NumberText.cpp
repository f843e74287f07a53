/*
 * Writes numbers as text by way of DecimalDigits, a string of decimal digits with a sign and the
 * position of the point. Both real formats expand the value exactly, round the digits and only
 * then lay them out, so no binary rounding slips in between. generalRealText picks positional or
 * scientific form by size, while fixedText keeps positional form and pads. The pattern version
 * only parses its two numbers and calls the other fixedText.
 */
#include "display/NumberText.h"

#include <stdexcept>

#include "display/DecimalDigits.h"
#include "platform/LocaleText.h"

namespace display {

namespace {

using detail::DecimalDigits;

constexpr int generalDigits = 15;
constexpr int fixedSignificantDigits = 18;

// Plain texts for the values without digits.
std::string nonFiniteText(extended::Real value) {
    // Tested first because a comparison with not-a-number is false, which would make it read
    // "INF".
    if (extended::isNaN(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

// The digits of a rounded number in positional form, trailing zeros dropped.
std::string positional(const DecimalDigits& number, std::string_view separator) {
    const int count = static_cast<int>(number.digits.size());
    const int point = number.pointPosition;
    // The point lies before the digits: digits "15" with point -1 read 0.015, one zero being
    // filled in.
    if (point <= 0) {
        return "0" + std::string(separator) + std::string(static_cast<std::size_t>(-point), '0') +
               number.digits;
    }
    // A whole number gets back the zeros that were dropped: digits "12" with point 4 read 1200,
    // with no separator.
    if (point >= count) {
        return number.digits + std::string(static_cast<std::size_t>(point - count), '0');
    }
    const auto split = static_cast<std::size_t>(point);
    return number.digits.substr(0, split) + std::string(separator) + number.digits.substr(split);
}

std::string scientific(const DecimalDigits& number, std::string_view separator) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) {
        text += separator;
        text += number.digits.substr(1);
    }
    // One digit stands before the separator, so the exponent is one less than the point position:
    // digits "15" with point -4 give "1.5E-5".
    return text + "E" + std::to_string(number.pointPosition - 1);
}

}  // namespace

std::string userDecimalSeparator() {
    return ".";
}

std::string decimalText(std::int64_t value) {
    return std::to_string(value);
}

std::string generalRealText(extended::Real value, std::string_view separator) {
    if (!extended::isFinite(value)) {
        return nonFiniteText(value);
    }
    DecimalDigits number = detail::exactDecimal(value);
    detail::roundToDigits(number, generalDigits);
    if (number.isZero()) {
        return "0";
    }
    // Taken after the rounding, so a value just under 10^15 that rounds up to it is written
    // "1E15". An exponent of -4 is still positional: 0.0001.
    const int exponent = number.pointPosition - 1;
    const bool useScientific = exponent < -4 || exponent >= generalDigits;
    const std::string body =
        useScientific ? scientific(number, separator) : positional(number, separator);
    return number.negative ? "-" + body : body;
}

std::string fixedText(extended::Real value, int width, int decimals, std::string_view separator) {
    std::string text;
    int extraBytes = 0;  // the separator shows as one character, whatever its bytes
    if (!extended::isFinite(value)) {
        text = nonFiniteText(value);
    } else {
        DecimalDigits number = detail::exactDecimal(value);
        detail::roundToDigits(number, fixedSignificantDigits);
        // Digits before the point plus decimals: 3.14159 with two decimals keeps 1 + 2 = 3 digits.
        // For tiny values the count can fall to zero or below.
        detail::roundToDigits(number, number.pointPosition + decimals);

        // Read only after both roundings, because a carry can move the point, as when 9.96 becomes
        // 10.0.
        const int point = number.pointPosition;
        // Places outside the stored digits read as 0. For 0.05 with two decimals the digits are
        // "5" and the point is -1, so the places -1 and 0 give "05".
        const auto digitAt = [&](int i) {
            const bool present = i >= 0 && i < static_cast<int>(number.digits.size());
            return present ? number.digits[static_cast<std::size_t>(i)] : '0';
        };
        if (number.negative && !number.isZero()) {
            text = "-";
        }
        // A value below 1 has no whole digits of its own, and a zero skips the loop below, so the
        // leading 0 is written here.
        if (number.isZero() || point <= 0) {
            text += '0';
        }
        for (int i = 0; i < point && !number.isZero(); ++i) {
            text += digitAt(i);
        }
        if (decimals > 0) {
            text += separator;
            extraBytes = static_cast<int>(separator.size()) - 1;
            for (int i = point; i < point + decimals; ++i) {
                text += digitAt(i);
            }
        }
    }
    const int shown = static_cast<int>(text.size()) - extraBytes;
    // Width is a minimum: a longer text is never cut.
    if (shown < width) {
        text.insert(0, static_cast<std::size_t>(width - shown), ' ');
    }
    return text;
}

std::string fixedText(std::string_view pattern, extended::Real value, std::string_view separator) {
    // "%W.Df" with W and D non-empty runs of digits.
    const auto bad = [&] {
        return std::invalid_argument("not a fixed-text pattern: " + std::string(pattern));
    };
    // The shortest valid pattern, "%1.2f", has five characters.
    if (pattern.size() < 5 || pattern.front() != '%' || pattern.back() != 'f') {
        throw bad();
    }
    const std::string_view body = pattern.substr(1, pattern.size() - 2);
    const std::size_t dot = body.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == body.size()) {
        throw bad();
    }
    const auto number = [&](std::string_view digits) {
        int n = 0;
        for (const char c : digits) {
            // The limit is tested before a further digit is taken in, so n cannot overflow. A
            // second dot is refused here too, being no digit.
            if (c < '0' || c > '9' || n > 1000) {
                throw bad();
            }
            n = n * 10 + (c - '0');
        }
        return n;
    };
    return fixedText(value, number(body.substr(0, dot)), number(body.substr(dot + 1)), separator);
}

}  // namespace display
