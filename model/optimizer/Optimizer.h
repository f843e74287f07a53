#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/optimizer/Problem.h"
#include "platform/jet/Table.h"

namespace optimizer {

// How far a search has come.
struct Progress {
    double fraction = 0.0;         // of the search's parts done, 0 to 1
    std::uint64_t considered = 0;  // builds reached so far
    std::uint64_t evaluated = 0;   // builds computed through the recalculation chain so far
    std::vector<Candidate> best;   // the best builds found so far, best first
};

// How a search runs.
struct Control {
    // Set from any thread to stop the search; it then returns the best builds found
    // so far, not proven.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the calling thread about ten times a second.
    std::function<void(const Progress&)> progress;
    // Searching threads; 0 for one per processor. One searches on the calling thread
    // itself (where there are no threads, as in the web edition's module), which then
    // also calls `progress` and ends the search at the time limit.
    unsigned threads = 0;
    // Seconds after which the search stops, as if cancelled, with Result::timedOut set;
    // none for no limit.
    std::optional<double> timeLimit;
};

// The best `problem.top` builds of up to six items for the goal under the
// constraints, each valued by the recalculation chain (builds::evaluate) with its
// items in ascending order of serial number. A build is computed through the chain
// only where a bound says it might enter the results; the bounds decide the rest, and
// hold for any values of the data and the extras, negative prices included. Every
// multiset of items is a build once, in that order: where the real item values are
// not exact in single precision (multiples of 1/256, as the game's are), another
// order of the same items may give sums that differ in their last digits.
//
// Throws ProblemError for a problem that cannot be searched, builds::EvaluationError
// when the data store fails during the search. The tables are only read; the search
// uses its own copies on its threads.
Result optimize(const jet::Table& heroes, const jet::Table& items, const Problem& problem,
                const Control& control = {});

}  // namespace optimizer
