#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Build.h"
#include "model/optimizer/Problem.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"

namespace ui {

// The scripted action `optimize GOAL [key=value ...]`, run on the main window's
// current hero, level and extras. GOAL is a figure key ("ehp") or "weighted"; the
// keys are budget=GOLD, top=K, keep=LIST, exclude=LIST, weights=FIGURE=WEIGHT,...,
// target-armour=A, and the words unique and all-items:
// `optimize ehp budget=5000 top=3 unique keep=98,102 exclude=1,2 weights=dps=40`.
using OptimizeArguments = optimizer::text::SearchParts;

// Reads the action's arguments (the text after "optimize"). Throws
// std::invalid_argument with a message for the user.
OptimizeArguments parseOptimizeArguments(std::string_view text);

// The search for `arguments` on the hero, level and extras of `current`.
optimizer::Problem problemOf(const OptimizeArguments& arguments, const builds::Build& current);

// The state JSON's "optimizer" member: the report of the last search as `vexadata
// optimize --format json` prints it, or null before any search.
std::string optimizerJson(const std::optional<optimizer::Report>& report);

}  // namespace ui
