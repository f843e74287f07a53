#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Build.h"
#include "model/optimizer/Goal.h"

// The parts of a search as the command line and the scripted mode write them. Each
// parser throws std::invalid_argument with a message for the user that names `what`.
namespace optimizer::text {

// A whole number from `low` to `high`, in plain decimal digits with an optional sign.
std::int64_t whole(std::string_view text, std::string_view what, std::int64_t low,
                   std::int64_t high);

// A finite real number in the C locale's notation.
double real(std::string_view text, std::string_view what);

// Item serial numbers separated by commas: "98,102"; an empty text is no item.
std::vector<std::int32_t> serials(std::string_view text, std::string_view what);

// The six extras separated by commas, in the order strength, agility, intelligence,
// armour, percentage of base damage, flat damage: "0,0,0,0,0,0".
std::array<std::int32_t, builds::kExtraCount> extras(std::string_view text);

// The goal from a figure key, weights "KEY=WEIGHT,..." or both (the figure then
// weighs 1 unless the weights name it).
Goal goal(const std::optional<std::string>& figure, const std::optional<std::string>& weights);

}  // namespace optimizer::text
