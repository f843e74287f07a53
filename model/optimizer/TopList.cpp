/*
 * Keeps a bounded, sorted list of the best candidates for several threads. Every access to the
 * list and its threshold takes the same mutex, and both leave only as copies. Once the list is
 * full, offer() refreshes the threshold from its last entry, and mightEnter() tests a value and
 * price against such a copy without locking.
 */
#include "model/optimizer/TopList.h"

#include <algorithm>

#include "model/ExtendedHost.h"

namespace optimizer {

bool rankedBefore(const Candidate& a, const Candidate& b) {
    if (a.value != b.value) {
        return a.value > b.value;
    }
    if (a.price != b.price) {
        return a.price < b.price;
    }
    // Free slots (0) come last in a build's slots, so they compare as the largest.
    for (std::size_t i = 0; i < a.build.slots.size(); ++i) {
        const auto key = [](std::int32_t serial) {
            // 2^40 exceeds every 32-bit serial, so {5, 0} ranks after {5, 9}.
            return serial == 0 ? std::int64_t{1} << 40 : std::int64_t{serial};
        };
        if (a.build.slots[i] != b.build.slots[i]) {
            return key(a.build.slots[i]) < key(b.build.slots[i]);
        }
    }
    return false;
}

bool mightEnter(const Threshold& threshold, long double value, std::int64_t price) {
    if (!threshold.full) {
        return true;
    }
    const long double least = extended::toLongDouble(threshold.value);
    return value > least || (value == least && price <= threshold.price);
}

void TopList::offer(const Candidate& candidate) {
    std::lock_guard lock(mutex_);
    if (best_.size() == size_ && !rankedBefore(candidate, best_.back())) {
        return;
    }
    // upper_bound puts a candidate after its equals; equal builds are not merged, so each takes a
    // place.
    best_.insert(std::upper_bound(best_.begin(), best_.end(), candidate, rankedBefore), candidate);
    if (best_.size() > size_) {
        best_.pop_back();
    }
    if (best_.size() == size_) {
        threshold_ = {true, best_.back().value, best_.back().price};
    }
}

Threshold TopList::threshold() const {
    std::lock_guard lock(mutex_);
    return threshold_;
}

std::vector<Candidate> TopList::best() const {
    std::lock_guard lock(mutex_);
    return best_;
}

}  // namespace optimizer
