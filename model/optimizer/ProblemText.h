#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Build.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/Problem.h"
#include "platform/jet/Table.h"

// The parts of a search as the command line and the scripted mode write them. Each
// parser throws std::invalid_argument with a message for the user that names `what`.
namespace optimizer::text {

// A whole number from `low` to `high`, in plain decimal digits with an optional sign
// ("+5", "-5"; not "+-5").
std::int64_t whole(std::string_view text, std::string_view what, std::int64_t low,
                   std::int64_t high);

// A finite real number in the C locale's notation.
double real(std::string_view text, std::string_view what);

// Item serial numbers separated by commas: "98,102"; an empty text is no item.
std::vector<std::int32_t> serials(std::string_view text, std::string_view what);

// Items separated by commas, each a serial number or the name of one item of `items`
// (its ItenNameCN or its ItemNameEN, exactly): "98,微光圣徽". Without `items` (a check
// of the words before the tables are open) a name is not looked up and adds nothing to
// the list.
std::vector<std::int32_t> itemSerials(std::string_view text, std::string_view what,
                                      const jet::Table* items);

// The six extras separated by commas, in the order strength, agility, intelligence,
// armour, percentage of base damage, flat damage: "0,0,0,0,0,0".
std::array<std::int32_t, builds::kExtraCount> extras(std::string_view text);

// The goal from a figure key, weights "KEY=WEIGHT,..." or both (the figure then
// weighs 1 unless the weights name it).
Goal goal(const std::optional<std::string>& figure, const std::optional<std::string>& weights);

// The seconds a search runs at most unless told otherwise, before it ends with the best
// builds found so far, not proven.
inline constexpr double kDefaultTimeLimit = 60.0;

// The parts of a search that the command line (`--budget 5000`) and the scripted
// mode (`budget=5000`) both name, as the texts given; a part not given is empty.
struct SearchTexts {
    std::optional<std::string> figure;  // the goal's figure key
    std::optional<std::string> weights;
    std::optional<std::string> targetArmour;
    std::optional<std::string> budget;
    std::optional<std::string> keep;
    std::optional<std::string> exclude;
    std::optional<std::string> top;
    std::optional<std::string> timeLimit;  // seconds
    bool unique = false;
    bool allItems = false;
};

// The goal, the constraints and the number of results of a search.
struct SearchParts {
    Goal goal;
    Constraints constraints;
    int top = 5;
    double timeLimit = kDefaultTimeLimit;  // seconds, for the searches that have no cancel
};

// Reads `texts` in the order of SearchTexts, so the first bad part is the one
// reported; the number of results is 5 and the time limit kDefaultTimeLimit unless
// given, and the messages call the number `topName` ("--top" on the command line,
// "top" in a script). The kept and excluded items are read by itemSerials on `items`.
SearchParts searchParts(const SearchTexts& texts, std::string_view topName,
                        const jet::Table* items = nullptr);

// The options of SearchTexts by the name both callers give them: "budget" is
// `--budget 5000` on the command line and `budget=5000` in a script, "unique" is
// `--unique` and `unique`. The goal's figure is not among them: each caller places it
// its own way.
enum class OptionKind { Unknown, Flag, Valued };
OptionKind optionKind(std::string_view name);

// Sets the option `name` of `texts` (a flag takes no value). Throws
// std::invalid_argument when the option was given before.
void setOption(SearchTexts& texts, std::string_view name, const std::string& value = {});

// The scripted action `optimize GOAL [key=value ...]`, the text after "optimize":
// GOAL is a figure key ("ehp") or "weighted" (the weights alone), then the options
// as key=value and the flags as words:
// `optimize ehp budget=5000 top=3 unique keep=98,微光圣徽 exclude=1,2 weights=dps=40`.
SearchParts scriptedSearch(std::string_view text, const jet::Table* items = nullptr);

// The search for `parts` on the hero, level and extras of `current` (its slots are
// not read).
Problem problemOf(const SearchParts& parts, const builds::Build& current);

}  // namespace optimizer::text
