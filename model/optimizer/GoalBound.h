#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/BuildEvaluation.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ItemPool.h"

namespace optimizer {

// Upper bounds of the goal over every way of adding up to `slots` more items, chosen
// from the pool from position `from` on, to a build whose item sums are known.
//
// The bound runs HeroCalcData and the goal on the most favourable item sums: each
// additive field raised by the most that many copies can add within the gold left,
// the percentage of base damage, the flat mana regeneration and the movement speed
// bonuses raised to the most their ruled items give. It is sound because every step
// from the item sums to the goal is nondecreasing in each field, which `sound()`
// checks once for the whole search: the attack bonus percentage and the base of the
// attack not negative, the hit points not negative for effective hit points, and so
// on, over the lowest sums any build can reach. Where that does not hold, or the
// item sums are not exact in single precision, the bound is infinite.
class GoalBound {
  public:
    // `hero` carries the level and extras; `start` is the item sums of the kept items;
    // `freeSlots` how many slots are left for the pool.
    GoalBound(const CHero& hero, const Goal& goal, const std::vector<PoolItem>& pool, bool unique,
              const CItem& start, int freeSlots, bool exactSums);

    bool sound() const { return sound_; }

    // The bound for a build with item sums `item` (and item 73 among its items or
    // not), adding up to `slots` items from `from` on for at most `goldLeft` gold.
    // Minus infinity where no such build has a defined goal. `scratch` is a copy of
    // the statistics of the hero (from scratchOf()) that the bound computes on, one per
    // thread.
    long double upper(const CItem& item, bool has73, std::size_t from, int slots,
                      std::optional<std::int64_t> goldLeft, builds::BuildStats& scratch) const;

    // The goal for item sums at least as large as a build's: at least its value where
    // the bound is sound, infinite where not.
    long double atMost(const CItem& item, builds::BuildStats& scratch) const {
        return sound_ ? value(item, scratch) : std::numeric_limits<long double>::infinity();
    }

    builds::BuildStats scratchOf() const { return {hero_, CItem{}, 0.0}; }

    // Whether the items from `from` on reach the same per-field bounds as those from
    // `from` - 1 on, so that upper() gives the same for both.
    bool sameAsBefore(std::size_t from) const { return from > 0 && sameAsBefore_[from]; }

  private:
    struct Suffix {
        std::array<long double, kFieldCount> largest{};  // per copy, at least 0
        // Per field, the corners of the least concave nondecreasing function of the
        // price that lies above every item's (price, gain) and (0, 0): the most one
        // slot can add on average when the slots spend that much each on average.
        std::array<std::vector<std::pair<long double, long double>>, kFieldCount> byPrice{};
        std::array<std::array<long double, 7>, kFieldCount> bestSums{};  // of distinct items
        std::int32_t attackPercent = 0;
        std::int32_t moveFlat = 0;
        std::int32_t movePercent = 0;
        float manaRegenFlat = 0.0f;
    };

    // Whether two suffixes give the same bounds on the fields the goal reads.
    bool sameBounds(const Suffix& a, const Suffix& b) const;

    static long double averageGain(const std::vector<std::pair<long double, long double>>& corners,
                                   long double price);
    long double increment(const Suffix& suffix, std::size_t field, int slots,
                          std::optional<std::int64_t> goldLeft) const;
    CItem raised(const CItem& item, bool has73, std::size_t from, int slots,
                 std::optional<std::int64_t> goldLeft) const;
    CItem lowest(const CItem& start, const std::vector<PoolItem>& pool, int freeSlots) const;
    bool nondecreasing(const CItem& lowest) const;
    // The goal for the given item sums, minus infinity where it is not defined.
    long double value(const CItem& item, builds::BuildStats& scratch) const;

    CHero hero_;
    Goal goal_;
    bool unique_;
    std::vector<Field> fields_;     // the fields the goal reads
    std::vector<Suffix> suffixes_;  // one per pool position, and an empty one at the end
    std::vector<bool> sameAsBefore_;
    bool sound_ = false;
};

}  // namespace optimizer
