#include "model/optimizer/ProblemText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace optimizer::text {

namespace {

std::vector<std::string_view> parts(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return out;
        }
        start = comma + 1;
    }
}

std::invalid_argument bad(std::string_view what, std::string_view text, const std::string& need) {
    return std::invalid_argument(std::string(what) + " must be " + need + ", not \"" +
                                 std::string(text) + "\"");
}

}  // namespace

std::int64_t whole(std::string_view text, std::string_view what, std::int64_t low,
                   std::int64_t high) {
    std::int64_t value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    const std::string range =
        "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw bad(what, text, range);
    }
    return value;
}

double real(std::string_view text, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        throw bad(what, text, "a number");
    }
    return value;
}

std::vector<std::int32_t> serials(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> out;
    if (text.empty()) {
        return out;
    }
    for (const std::string_view part : parts(text)) {
        out.push_back(static_cast<std::int32_t>(whole(part, what, 1, INT32_MAX)));
    }
    return out;
}

std::array<std::int32_t, builds::kExtraCount> extras(std::string_view text) {
    const auto values = parts(text);
    if (values.size() != builds::kExtraCount) {
        throw bad("the extras", text, "six whole numbers separated by commas");
    }
    std::array<std::int32_t, builds::kExtraCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int32_t>(whole(values[i], "each extra", -99999, 99999));
    }
    return out;
}

Goal goal(const std::optional<std::string>& figure, const std::optional<std::string>& weights) {
    if (!figure && !weights) {
        throw std::invalid_argument("a goal is needed: a figure or weights");
    }
    std::optional<Goal> single;
    if (figure) {
        single = singleFigureGoal(*figure);
        if (!single) {
            std::string keys;
            for (const auto& info : builds::allFigures()) {
                keys += (keys.empty() ? "" : ", ") + std::string(info.key);
            }
            throw std::invalid_argument("unknown goal \"" + *figure + "\"; the goals are " + keys);
        }
        if (!weights) {
            return *single;
        }
    }
    Goal weighted = weightedGoal(*weights);
    if (single) {
        const builds::Figure named = single->terms.front().figure;
        const bool weighed =
            std::any_of(weighted.terms.begin(), weighted.terms.end(),
                        [&](const GoalTerm& term) { return term.figure == named; });
        if (!weighed) {
            weighted.terms.insert(weighted.terms.begin(), GoalTerm{named, 1.0});
        }
    }
    return weighted;
}

SearchParts searchParts(const SearchTexts& texts, std::string_view topName) {
    SearchParts parts;
    parts.goal = goal(texts.figure, texts.weights);
    if (texts.targetArmour) {
        parts.goal.context.targetArmour = real(*texts.targetArmour, "the target armour");
    }
    if (texts.budget) {
        parts.constraints.budget = whole(*texts.budget, "the budget", 0, INT32_MAX);
    }
    parts.constraints.keep = serials(texts.keep.value_or(""), "each kept item");
    parts.constraints.exclude = serials(texts.exclude.value_or(""), "each excluded item");
    parts.constraints.unique = texts.unique;
    parts.constraints.availableOnly = !texts.allItems;
    parts.top = static_cast<int>(whole(texts.top.value_or("5"), topName, 1, 100));
    return parts;
}

}  // namespace optimizer::text
