/*
 * Reads a target armour from text and words the rule it must meet. The spelling is checked by hand
 * first, then the number is converted and its range checked. Both messages share one argument
 * list, so their limits agree.
 */
#include "model/TargetArmour.h"

#include <charconv>

#include "model/TranslationMarker.h"

namespace builds {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, then optionally a full stop and 1 to kTargetArmourDecimals digits.
bool plainDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    // "5" passes here; "", "-" without its sign and ".5" have no leading digit and fail.
    if (i == 0 || i == text.size()) {
        return i > 0;
    }
    if (text[i] != '.') {
        return false;
    }
    const std::string_view decimals = text.substr(i + 1);
    // Refuses "5." as well as "2.125".
    if (decimals.empty() || decimals.size() > static_cast<std::size_t>(kTargetArmourDecimals)) {
        return false;
    }
    for (const char c : decimals) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<double> readTargetArmour(std::string_view text) {
    const std::string_view magnitude = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!plainDecimal(magnitude)) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both limits are included; digits too many for a double give an error here.
    if (error != std::errc() || end != text.data() + text.size() || value < kLowestTargetArmour ||
        value > kHighestTargetArmour) {
        return std::nullopt;
    }
    return value;
}

model::FixedText targetArmourProblem() {
    // The casts make to_string() write "-100", not "-100.000000"; a fractional limit would lose
    // its decimals.
    return {"TargetArmour",
            VEXA_TRANSLATE_NOOP("TargetArmour", "目标护甲须是 %1 到 %2 之间的数,至多 %3 位小数"),
            {std::to_string(static_cast<int>(kLowestTargetArmour)),
             std::to_string(static_cast<int>(kHighestTargetArmour)),
             std::to_string(kTargetArmourDecimals)}};
}

std::string targetArmourRule() {
    return model::fillPlaces("the target armour is a number from %1 to %2 with at most %3 decimals",
                             targetArmourProblem().arguments);
}

}  // namespace builds
