#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BuildFigures.h"

namespace optimizer {

// One figure of a goal and what a unit of it is worth (a weight is read as a Double).
struct GoalTerm {
    builds::Figure figure = builds::Figure::EffectiveHp;
    double weight = 1.0;
};

// The largest weight. Every figure of a build lies below 1e80 in size (the largest
// single-precision value, or a whole number over the shortest interval and the
// smallest armour divisor), so that weights up to this keep every goal's value and
// every difference of two far inside the range of a double.
inline constexpr double kMaxWeight = 1.0e100;

// What the optimizer maximises: the sum of weight x figure over the terms. A single
// figure is one term of weight 1; weights are given per unit of the figure, so that
// "dps=40,ehp=1" values one damage per second like 40 effective hit points (or 40
// gold, when every weight is read as gold per unit). Weights are not negative.
struct Goal {
    std::vector<GoalTerm> terms;
    builds::FigureContext context;  // the target armour of damage per second
};

// The goal's value for a computed build; none where a weighted figure is not defined
// (effective hit points with 1 + 0.06 x armour not above 0), such a build never ranks.
std::optional<extended::Real> goalValue(const Goal& goal, const builds::BuildStats& stats);

// A goal of one figure, from its key ("ehp"), or none for an unknown key.
std::optional<Goal> singleFigureGoal(std::string_view key);

// A weighted goal from "KEY=WEIGHT,KEY=WEIGHT" ("dps=40,hp=1"). Throws
// std::invalid_argument with a message for the user on an unknown key, a repeated
// key, a weight that is not a number from 0 to kMaxWeight, or no positive weight.
Goal weightedGoal(std::string_view text);

// "ehp" or "dps=40,hp=1", as the goal is written on the command line.
std::string goalText(const Goal& goal);

}  // namespace optimizer
