#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "model/optimizer/Problem.h"

namespace optimizer {

// Whether `a` comes before `b` in the results: the larger value, then the lower
// price, then the smaller serial numbers slot by slot.
bool rankedBefore(const Candidate& a, const Candidate& b);

// The value and price a build must beat to enter a full list.
struct Threshold {
    bool full = false;
    extended::Real value = 0;
    std::int64_t price = 0;
};

// The best builds offered so far, shared by the searching threads.
class TopList {
  public:
    explicit TopList(std::size_t size) : size_(size) {}

    void offer(const Candidate& candidate);
    Threshold threshold() const;
    std::vector<Candidate> best() const;  // best first

  private:
    std::size_t size_;
    mutable std::mutex mutex_;
    std::vector<Candidate> best_;  // best first
    Threshold threshold_;
};

// Whether a build of value `value` (or a bound on it) and price `price` would enter a
// list with this threshold (a build that ties on both might still, by its serial
// numbers).
bool mightEnter(const Threshold& threshold, long double value, std::int64_t price);

}  // namespace optimizer
