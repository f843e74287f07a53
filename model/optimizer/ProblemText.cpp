/*
 * Turns typed search options into the goal, constraints and limits of a build search. Text is
 * gathered in a SearchTexts, either one option at a time through setOption or from a whole command
 * line through scriptedSearch; searchParts then reads all of it, and problemOf joins the outcome
 * with the current build's hero, level and extras. Nothing is parsed while options are being
 * collected, so a malformed number shows up only in searchParts. The checks here report bad input
 * by throwing std::invalid_argument with a message for the user. No state is kept between calls.
 */
#include "model/optimizer/ProblemText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "model/TargetArmour.h"
#include "platform/jet/Value.h"

namespace optimizer::text {

namespace {

// Splits at every comma and keeps empty pieces: "3,,5" gives "3", "" and "5", and an empty text
// gives one empty piece, so callers wanting an empty list must test for that first. The pieces are
// views into `text` and must not outlive it.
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

// The options of SearchTexts: each names a text or a flag.
struct Option {
    // Exactly one of the two member pointers is set in each row; optionKind and setOption test
    // `flag` and otherwise take `text` to be there.
    std::string_view name;
    std::optional<std::string> SearchTexts::*text = nullptr;
    bool SearchTexts::*flag = nullptr;
};

constexpr Option kOptions[] = {
    {"weights", &SearchTexts::weights},
    {"target-armour", &SearchTexts::targetArmour},
    {"budget", &SearchTexts::budget},
    {"keep", &SearchTexts::keep},
    {"exclude", &SearchTexts::exclude},
    {"top", &SearchTexts::top},
    {"time-limit", &SearchTexts::timeLimit},
    {"unique", nullptr, &SearchTexts::unique},
    {"all-items", nullptr, &SearchTexts::allItems},
};

// The result points into the constant table, so it stays valid; null means the name is unknown.
const Option* optionNamed(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Runs of spaces and tabs count as one separator, and those at either end yield no empty words.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // The last word has no separator after it, so find_first_of gives npos; the minimum turns
        // that into the text's length, which also ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        out.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

std::invalid_argument bad(std::string_view what, std::string_view text, const std::string& need) {
    return std::invalid_argument(std::string(what) + " must be " + need + ", not \"" +
                                 std::string(text) + "\"");
}

}  // namespace

// Reads the entire text as one number within low to high, both included. "+5" gives 5 because the
// plus is skipped, while a lone "+" is left for from_chars to refuse.
std::int64_t whole(std::string_view text, std::string_view what, std::int64_t low,
                   std::int64_t high) {
    std::int64_t value = 0;
    const char* begin = text.data();
    // A plus sign stands alone: from_chars would read the minus of "+-5".
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    const std::string range =
        "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    // Comparing `end` with the end of the text refuses trailing characters, as in "12x" or "5 "; a
    // number too large for 64 bits arrives here as an error from from_chars.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        throw bad(what, text, range);
    }
    return value;
}

// Unlike whole, this takes no leading plus, since from_chars does not accept one. The finiteness
// test is needed because from_chars does read "inf" and "nan".
double real(std::string_view text, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        throw bad(what, text, "a number");
    }
    return value;
}

// An empty text means no serials, and has to be caught before parts, whose single empty piece
// whole would refuse.
std::vector<std::int32_t> serials(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> out;
    if (text.empty()) {
        return out;
    }
    for (const std::string_view part : parts(text)) {
        // The upper bound of INT32_MAX is what keeps the narrowing cast from changing the value.
        out.push_back(static_cast<std::int32_t>(whole(part, what, 1, INT32_MAX)));
    }
    return out;
}

// Reads a list that may mix serial numbers and names, keeping its order and its repeats: "7,7"
// gives two entries, which for kept items means two copies. With `items` null, names are passed
// over, so the list can be shorter than the text. Serial numbers are checked for range only, not
// looked up in the table.
std::vector<std::int32_t> itemSerials(std::string_view text, std::string_view what,
                                      const jet::Table* items) {
    std::vector<std::int32_t> out;
    if (text.empty()) {
        return out;
    }
    const auto serialColumn = items ? items->columnIndex("ItemSN") : std::nullopt;
    const auto nameColumn = items ? items->columnIndex("ItenNameCN") : std::nullopt;
    // An optional column: the English interface names the items by it.
    const auto englishColumn = items ? items->columnIndex("ItemNameEN") : std::nullopt;
    // Names must match exactly, case and spaces included. A row whose two names are equal still
    // counts once, so it is not mistaken for an ambiguous name.
    const auto namedAs = [&](const std::vector<jet::Value>& row, std::string_view name) {
        return (nameColumn && jet::toText(row[*nameColumn]) == name) ||
               (englishColumn && !row[*englishColumn].isNull() &&
                jet::toText(row[*englishColumn]) == name);
    };
    for (const std::string_view part : parts(text)) {
        // The first character decides: a digit or sign makes the piece a serial number, never a
        // name. An empty piece is sent the same way so that whole refuses it.
        if (part.empty() ||
            std::string_view("+-0123456789").find(part.front()) != std::string_view::npos) {
            out.push_back(static_cast<std::int32_t>(whole(part, what, 1, INT32_MAX)));
            continue;
        }
        if (!items) {
            continue;  // a name, looked up when the tables are there
        }
        std::vector<std::int32_t> named;
        for (const std::vector<jet::Value>& row : items->rows()) {
            if (serialColumn && namedAs(row, part)) {
                named.push_back(static_cast<std::int32_t>(jet::toInteger(row[*serialColumn])));
            }
        }
        if (named.empty()) {
            throw std::invalid_argument(std::string(what) + " must be an item's serial number or " +
                                        "name, and no item is named \"" + std::string(part) + "\"");
        }
        // Every matching row was collected rather than the first alone, so that a shared name is
        // refused with the serial numbers to choose from.
        if (named.size() > 1) {
            std::string list;
            for (const std::int32_t serial : named) {
                list += (list.empty() ? "" : ", ") + std::to_string(serial);
            }
            throw std::invalid_argument("several items are named \"" + std::string(part) + "\" (" +
                                        list + "): give " + std::string(what) +
                                        " by its serial number");
        }
        out.push_back(named.front());
    }
    return out;
}

// All the extras must be written out, zeros too: "0,0,5,0,0,0" is read, whereas "0,0,5" fails on
// the count and ",,5,,," on its empty pieces.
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

// A figure alone gives its single goal and weights alone give the weighted one. With both, the
// weighted goal is used and the figure joins it at weight 1 unless the weights already name it:
// figure A with weights of 2 for B gives A 1, B 2, while weights of 3 for A leave A at 3. An
// unknown figure is refused even when weights are given.
Goal goal(const std::optional<std::string>& figure, const std::optional<std::string>& weights) {
    if (!figure && !weights) {
        throw std::invalid_argument("a goal is needed: a figure or weights");
    }
    std::optional<Goal> single;
    if (figure) {
        single = singleFigureGoal(*figure);
        if (!single) {
            std::string keys;
            for (const auto& info : builds::goalFigures()) {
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

SearchParts searchParts(const SearchTexts& texts, std::string_view topName,
                        const jet::Table* items) {
    SearchParts parts;
    // This has to come before the armour is set, because assigning the goal replaces its context
    // as well.
    parts.goal = goal(texts.figure, texts.weights);
    if (texts.targetArmour) {
        // The workbench's range and decimals, so that every armour searched is one its
        // box shows as it is.
        const std::optional<double> armour = builds::readTargetArmour(*texts.targetArmour);
        if (!armour) {
            throw std::invalid_argument(builds::targetArmourRule() + ", not \"" +
                                        *texts.targetArmour + "\"");
        }
        parts.goal.context.targetArmour = *armour;
    }
    if (texts.budget) {
        // Without this text the budget stays unset, meaning no limit, which differs from a budget
        // of 0.
        parts.constraints.budget = whole(*texts.budget, "the budget", 0, INT32_MAX);
    }
    parts.constraints.keep = itemSerials(texts.keep.value_or(""), "each kept item", items);
    parts.constraints.exclude =
        itemSerials(texts.exclude.value_or(""), "each excluded item", items);
    parts.constraints.unique = texts.unique;
    // The option is the reverse of the constraint: giving "all-items" lifts the restriction to
    // what the shop offers.
    parts.constraints.availableOnly = !texts.allItems;
    // `topName` only words the error, so that each caller can call the count what its user typed.
    parts.top = static_cast<int>(whole(texts.top.value_or("5"), topName, 1, 100));
    if (texts.timeLimit) {
        parts.timeLimit = real(*texts.timeLimit, "the time limit");
        if (!(parts.timeLimit > 0.0 && parts.timeLimit <= 1.0e6)) {
            throw bad("the time limit", *texts.timeLimit,
                      "a number of seconds above 0 and at most 1000000");
        }
    }
    return parts;
}

OptionKind optionKind(std::string_view name) {
    const Option* option = optionNamed(name);
    return !option ? OptionKind::Unknown : option->flag ? OptionKind::Flag : OptionKind::Valued;
}

// For a flag, `value` is ignored. A valued option given as an empty text still counts as given, so
// repeating it is refused.
void setOption(SearchTexts& texts, std::string_view name, const std::string& value) {
    const Option* option = optionNamed(name);
    if (!option) {
        throw std::invalid_argument("unknown option \"" + std::string(name) + "\"");
    }
    const bool given = option->flag ? texts.*option->flag : (texts.*option->text).has_value();
    if (given) {
        throw std::invalid_argument(std::string(name) + " is given twice");
    }
    if (option->flag) {
        texts.*option->flag = true;
    } else {
        texts.*option->text = value;
    }
}

// Reads a goal followed by options, such as "weighted weights=... budget=3000 unique". The text is
// split at blanks first, so a value cannot contain a space or tab.
SearchParts scriptedSearch(std::string_view text, const jet::Table* items) {
    const std::vector<std::string> all = words(text);
    if (all.empty()) {
        throw std::invalid_argument("optimize needs a goal: optimize GOAL [key=value ...]");
    }
    SearchTexts texts;
    // "weighted" is the goal of the weights alone.
    if (all.front() != "weighted") {
        texts.figure = all.front();
    }
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string& word = all[i];
        const std::size_t equals = word.find('=');
        // Only the first equals sign divides key from value; without one, npos makes the key the
        // whole word.
        const std::string key = word.substr(0, equals);
        const OptionKind kind = optionKind(key);
        // A name must also come in its own form: "unique=1" and a bare "budget" match neither of
        // the first two branches and end in the errors below.
        if (kind == OptionKind::Flag && equals == std::string::npos) {
            setOption(texts, key);
        } else if (kind == OptionKind::Valued && equals != std::string::npos) {
            setOption(texts, key, word.substr(equals + 1));
        } else if (equals == std::string::npos) {
            throw std::invalid_argument("unknown word \"" + word + "\" after optimize");
        } else {
            throw std::invalid_argument("unknown key \"" + key + "\" after optimize");
        }
    }
    return searchParts(texts, "top", items);
}

// Problem has no place for the time limit, so a caller must pass that on separately, through
// Control::timeLimit.
Problem problemOf(const SearchParts& parts, const builds::Build& current) {
    Problem problem;
    problem.start = current;
    // Items in the current build are therefore not carried into the search; only those listed in
    // `keep` are.
    problem.start.slots = {};
    problem.goal = parts.goal;
    problem.constraints = parts.constraints;
    problem.top = parts.top;
    return problem;
}

}  // namespace optimizer::text
