#pragma once

#include <string>
#include <string_view>

#include "display/BuildSheet.h"
#include "model/Build.h"
#include "model/BuildEvaluation.h"
#include "model/CommonHero.h"

namespace display {

// A build in words, to share beside its code: the hero and level, the items by name,
// the extras that are not zero, the key figures in the live panel's texts and the
// code, one line each, lines ended by "\n".
std::string buildSummary(const CHero& base, const builds::Build& build, const jet::Table& items,
                         const SheetRow& row, std::string_view separator = ".");

}  // namespace display
