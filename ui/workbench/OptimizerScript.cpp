/*
 * Turns the text after a scripted optimize command into search arguments, then into an optimizer
 * problem, and prints the last report as JSON. parseOptimizeArguments() checks only which words
 * and keys appear; the values go on as text to searchParts(), which OptimizerTab uses too, so both
 * ways of starting a search read a value alike. problemOf() then joins the parsed arguments with
 * the current build. Nothing is kept between calls.
 */
#include "ui/workbench/OptimizerScript.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/optimizer/ProblemText.h"

namespace ui {

namespace {

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it, so find_first_of gives npos and min turns that into
        // the text's end: in "ehp top=3" the second word starts at 4 and ends at 9.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        out.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

}  // namespace

OptimizeArguments parseOptimizeArguments(std::string_view text) {
    const std::vector<std::string> all = words(text);
    if (all.empty()) {
        throw std::invalid_argument("optimize needs a goal: optimize GOAL [key=value ...]");
    }
    std::map<std::string, std::string> values;
    bool unique = false;
    bool allItems = false;
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string& word = all[i];
        // The split is at the first '=', so weights=dps=40 gives the key weights and the value
        // dps=40.
        const std::size_t equals = word.find('=');
        if (word == "unique") {
            unique = true;
        } else if (word == "all-items") {
            allItems = true;
        } else if (equals == std::string::npos) {
            throw std::invalid_argument("unknown word \"" + word + "\" after optimize");
        } else {
            const std::string key = word.substr(0, equals);
            static const char* const kKeys[] = {"budget",  "top",     "keep",
                                                "exclude", "weights", "target-armour"};
            // The words unique and all-items are no keys, so unique=1 is refused here, while a
            // repeated unique does no harm.
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
                throw std::invalid_argument("unknown key \"" + key + "\" after optimize");
            }
            if (!values.emplace(key, word.substr(equals + 1)).second) {
                throw std::invalid_argument(key + " is given twice");
            }
        }
    }
    // A key that was not given stays nullopt, which differs from a key with nothing after its '=',
    // whose value is an empty string.
    const auto value = [&](const char* key) -> std::optional<std::string> {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };

    // "weighted" is the goal of the weights alone.
    const std::string& goal = all.front();
    optimizer::text::SearchTexts search;
    search.figure = goal == "weighted" ? std::nullopt : std::optional(goal);
    search.weights = value("weights");
    search.targetArmour = value("target-armour");
    search.budget = value("budget");
    search.keep = value("keep");
    search.exclude = value("exclude");
    search.top = value("top");
    search.unique = unique;
    search.allItems = allItems;
    return optimizer::text::searchParts(search, "top");
}

optimizer::Problem problemOf(const OptimizeArguments& arguments, const builds::Build& current) {
    optimizer::Problem problem;
    problem.start = current;
    // The hero, level and extras stay, but the search starts with empty slots, so the items now
    // worn do not count as chosen.
    problem.start.slots = {};
    problem.goal = arguments.goal;
    problem.constraints = arguments.constraints;
    problem.top = arguments.top;
    return problem;
}

std::string optimizerJson(const std::optional<optimizer::Report>& report) {
    return report ? optimizer::reportJson(*report) : "null";
}

}  // namespace ui
