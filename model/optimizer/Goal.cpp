/*
 * Turns the text of a goal into weighted figures and back, and values a computed build by them.
 * weightedGoal cuts its text at commas, resolves each key, reads each weight through parseWeight
 * and throws at the first part that fails, while singleFigureGoal answers an unknown key with an
 * empty optional. Both leave the goal's context at its default, so a caller that needs another one
 * must set it before goalValue passes it to the figures.
 */
#include "model/optimizer/Goal.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace optimizer {

namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one, so a stray comma
// reaches weightedGoal as a part without an equals sign and is refused there. The parts are views
// and must not outlive the text.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A weight in the C locale's notation, whatever the user's locale.
double parseWeight(std::string_view key, std::string_view text) {
    double weight = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), weight);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "4x"
    // reads as 4 and is refused. A NaN fails both comparisons of the range and is refused through
    // the negation.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !(weight >= 0.0 && weight <= kMaxWeight)) {
        throw std::invalid_argument("the weight of " + std::string(key) + " must be a number " +
                                    "from 0 to 1e100, not \"" + std::string(text) + "\"");
    }
    return weight;
}

}  // namespace

std::optional<extended::Real> goalValue(const Goal& goal, const builds::BuildStats& stats) {
    extended::Real sum = 0;
    for (const GoalTerm& term : goal.terms) {
        // Skipped before the figure is computed, so that a figure undefined for this build does
        // not rule the build out at weight 0.
        if (term.weight == 0.0) {
            continue;
        }
        const auto value = builds::figureValue(stats, term.figure, goal.context);
        if (!value) {
            return std::nullopt;
        }
        const extended::Real weighted = term.weight * *value;
        sum = sum + weighted;
    }
    return sum;
}

std::optional<Goal> singleFigureGoal(std::string_view key) {
    const auto figure = builds::goalFigureByKey(key);
    if (!figure) {
        return std::nullopt;
    }
    return Goal{{GoalTerm{*figure, 1.0}}, {}};
}

Goal weightedGoal(std::string_view text) {
    Goal goal;
    bool anyPositive = false;
    for (const std::string_view part : splitOn(text, ',')) {
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            throw std::invalid_argument("a weight is written FIGURE=WEIGHT, not \"" +
                                        std::string(part) + "\"");
        }
        const std::string_view key = part.substr(0, equals);
        const auto figure = builds::goalFigureByKey(key);
        if (!figure) {
            throw std::invalid_argument("unknown figure \"" + std::string(key) + "\"");
        }
        for (const GoalTerm& term : goal.terms) {
            if (term.figure == *figure) {
                throw std::invalid_argument("the figure " + std::string(key) +
                                            " is weighted twice");
            }
        }
        const double weight = parseWeight(key, part.substr(equals + 1));
        // A weight of 0 still becomes a term: "dps=0,hp=1" gives two terms, and only a goal with
        // nothing above 0 is refused.
        anyPositive = anyPositive || weight > 0.0;
        goal.terms.push_back({*figure, weight});
    }
    if (!anyPositive) {
        throw std::invalid_argument("at least one weight must be above 0");
    }
    return goal;
}

std::string goalText(const Goal& goal) {
    // A lone term of weight 1 becomes the bare key that singleFigureGoal reads; a lone term of
    // weight 2 keeps the KEY=2 form.
    if (goal.terms.size() == 1 && goal.terms.front().weight == 1.0) {
        return std::string(builds::figureInfo(goal.terms.front().figure).key);
    }
    std::string text;
    for (const GoalTerm& term : goal.terms) {
        char weight[64];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, which fits well within 64 characters.
        const auto result =
            std::to_chars(weight, weight + sizeof weight, static_cast<double>(term.weight));
        text += (text.empty() ? "" : ",") + std::string(builds::figureInfo(term.figure).key) + "=" +
                std::string(weight, result.ptr);
    }
    return text;
}

}  // namespace optimizer
