#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/optimizer/BoxBound.h"
#include "model/optimizer/FormulaBound.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ItemPool.h"
#include "model/optimizer/SuffixGains.h"

namespace optimizer {

// Upper bounds of the goal over every way of adding up to `slots` more items, chosen
// from the pool from position `from` on, to a build whose item sums lie in a box.
//
// The bound widens the box by what the remaining slots can add and take away: each
// additive field raised by the most that many copies can add within the gold left and
// lowered by the most they can take away, the percentage of base damage, the flat
// mana regeneration and the movement speed bonuses raised to the most their ruled
// items give; the real fields widened as well by the room their single-precision
// sums leave (roundingRoom()). BoxBound then gives the most the goal reaches over that
// box, for every sign of the data and the extras. Where the goal's figures have
// formulas linear in the item sums, or products of two (FormulaBound), which count
// each item once for every field, the bound is the lesser of the two. Only where a sum
// could reach the 32-bit limits of the formulas is no bound sound: it is infinite.
class GoalBound {
  public:
    // `hero` carries the level and extras; `start` is the item sums of the kept items;
    // `freeSlots` how many slots are left for the pool; `room` is roundingRoom() of
    // every item of the data.
    GoalBound(const CHero& hero, const Goal& goal, const std::vector<PoolItem>& pool, bool unique,
              const CItem& start, int freeSlots, const FieldValues& room);

    bool sound() const { return sound_; }

    // Whether the goal never falls as a field it reads rises, from the lowest sums any
    // build reaches on (withoutDominated() needs it).
    bool monotone() const { return monotone_; }

    // The bound for a build with item sums in `sums` (and item 73 among its items or
    // not), adding up to `slots` items from `from` on for at most `goldLeft` gold.
    // Minus infinity where no such build has a defined goal. `scratch` (from
    // scratchOf()) is what the bound computes on, one per thread.
    long double upper(const ItemBox& sums, bool has73, std::size_t from, int slots,
                      std::optional<std::int64_t> goldLeft, BoxScratch& scratch) const;

    BoxScratch scratchOf() const { return box_.scratchOf(); }

    // Whether the items from `from` on reach the same per-field bounds as those from
    // `from` - 1 on, so that upper() gives the same for both.
    bool sameAsBefore(std::size_t from) const { return from > 0 && sameAsBefore_[from]; }

  private:
    // The bonuses of the ruled items from a pool position on.
    struct Suffix {
        std::int32_t attackPercent = 0;
        std::int32_t moveFlat = 0;
        std::int32_t movePercent = 0;
        float manaRegenFlat = 0.0f;

        bool operator==(const Suffix&) const = default;
    };

    ItemBox widened(const ItemBox& sums, bool has73, std::size_t from, int slots,
                    std::optional<std::int64_t> goldLeft) const;
    ItemBox widenedInLongDouble(const ItemBox& sums, bool has73, std::size_t from, int slots,
                                std::optional<std::int64_t> goldLeft) const;
    // Where ProductReal is narrower than long double: the same box from the gains in it,
    // at least long double's, and the room and the losses rounded outward.
    ItemBox widenedInDouble(const ItemBox& sums, bool has73, std::size_t from, int slots,
                            std::optional<std::int64_t> goldLeft) const;
    // The movement, damage percentage and mana bonuses, the same for both.
    void widenRuled(ItemBox& box, const ItemBox& sums, bool has73, std::size_t from,
                    int slots) const;
    CItem lowest(const CItem& start, const std::vector<PoolItem>& pool, int freeSlots) const;
    bool nondecreasing(const CItem& lowest) const;

    CHero hero_;
    Goal goal_;
    bool unique_;
    FieldValues room_;
    BoxBound box_;
    std::vector<Field> fields_;       // the fields the goal reads
    std::vector<SuffixGains> gains_;  // what the items add to each of them
    // For widenedInDouble(), per field the goal reads: the room rounded up, and 0 to 6
    // times the loss rounded down.
    std::vector<double> roomUp_;
    std::vector<std::array<double, 7>> lossesDown_;
    FieldValues losses_{};                 // the most one item takes from each field, <= 0
    std::vector<Suffix> suffixes_;         // one per pool position, and an empty one at the end
    std::optional<FormulaBound> formula_;  // where the goal's figures have formulas
    std::vector<bool> sameAsBefore_;
    bool sound_ = false;
    bool monotone_ = false;
};

}  // namespace optimizer
