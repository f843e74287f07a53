#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/FixedText.h"

namespace builds {

// The armour of the target that damage per second is measured against, as the
// workbench's box and the scripted mode take it: from -100 to 1000 with at most two
// decimals, so that every value taken is one the box shows and keeps as it is.
inline constexpr double kLowestTargetArmour = -100.0;
inline constexpr double kHighestTargetArmour = 1000.0;
inline constexpr int kTargetArmourDecimals = 2;

// A target armour written as decimal digits with an optional leading minus sign and
// at most kTargetArmourDecimals digits after a full stop ("5", "-2.25"), within the
// range; nothing for any other text ("nan", "inf", "1e2", "2.125", "5000").
std::optional<double> readTargetArmour(std::string_view text);

// Why a text is not a target armour, for messages of the command line and the scripted
// mode, which are English.
std::string targetArmourRule();

// The same, for the interface to say in its language.
model::FixedText targetArmourProblem();

}  // namespace builds
