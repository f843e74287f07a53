#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/Build.h"
#include "model/optimizer/Goal.h"

namespace optimizer {

// What limits the builds searched.
struct Constraints {
    std::optional<std::int64_t> budget;  // total price at most this many gold
    std::vector<std::int32_t> keep;      // items every build carries, a copy per entry
    std::vector<std::int32_t> exclude;   // items no build carries beyond the kept ones
    bool unique = false;                 // at most one copy of each item
    bool availableOnly = true;           // only items the shop offers (ItemAvailable)
};

// A search: the hero, level and extras of `start` (its slots are not read), the goal,
// the constraints, and how many builds to return.
struct Problem {
    builds::Build start;
    Goal goal;
    Constraints constraints;
    int top = 5;
};

// A problem that cannot be searched (an unknown hero or item, a level out of range,
// kept items beyond six slots or the budget, ...); the message is for the user.
class ProblemError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// One build found, with its slots in ascending order of serial number, free slots
// last.
struct Candidate {
    builds::Build build;
    extended::Real value = 0;
    std::int64_t price = 0;
};

// The best builds, best first: by value, then the cheaper, then the smaller serial
// numbers slot by slot. `proven` says the search ran to its end, so that no build
// outside the list is better than the last one in it; a cancelled search, or one its
// time limit ended (`timedOut`), returns the best found so far with proven false.
struct Result {
    std::vector<Candidate> best;
    bool proven = false;
    bool timedOut = false;
    std::uint64_t considered = 0;  // builds the search reached, bounded or computed
    std::uint64_t evaluated = 0;   // builds computed through the recalculation chain
    std::uint64_t poolSize = 0;    // items left to choose from after the pruning
};

}  // namespace optimizer
