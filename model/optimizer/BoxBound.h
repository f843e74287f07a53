#pragma once

#include <cstdint>
#include <optional>

#include "model/BuildEvaluation.h"
#include "model/BuildFigures.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ItemPool.h"

namespace optimizer {

// The statistics a BoxBound computes on, one set per thread.
struct BoxScratch {
    builds::BuildStats least;   // the chain on the box's least sums
    builds::BuildStats most;    // the chain on the box's most sums
    builds::BuildStats corner;  // the chain on a corner between them
};

// The most a goal reaches over every build whose item sums lie in a box, whatever the
// signs of the data, the extras and the sums.
//
// Each figure comes from HeroCalcData and the figures themselves, run on a corner of
// the box. Every operation of the chain, rounded to extended, double or single
// precision or to a whole number, never falls as its exact operands rise, so where a
// figure only grows with the item sums its value on the most sums is at least its
// value anywhere in the box: no rounding needs redirecting. Where a figure multiplies
// two factors that may be negative (the percentage of base damage times the base, the
// mana regeneration's raise times the intelligence, the movement speed's raise times
// its base, the hit points times the armour divisor, the attack over its interval),
// the corners of the two factors are tried and the largest taken; the percentage's
// share of the bonus damage is bounded apart from the attribute bonus added to it.
class BoxBound {
  public:
    // `hero` carries the level and extras.
    explicit BoxBound(const CHero& hero) : hero_(hero) {}

    BoxScratch scratchOf() const;

    // Runs the chain on the box's least and most sums; atMost() reads them.
    void computeCorners(const ItemBox& box, BoxScratch& scratch) const;

    // At least the goal of every build in the box whose goal is defined; minus
    // infinity where no build in the box has one. Needs computeCorners(box, scratch).
    long double atMost(const Goal& goal, const ItemBox& box, BoxScratch& scratch) const;

  private:
    // At least `figure` of every build in the box where it is defined; none where it
    // is defined for none of them.
    std::optional<long double> figureAtMost(builds::Figure figure,
                                            const builds::FigureContext& context,
                                            const ItemBox& box, BoxScratch& scratch) const;
    // The most bonus damage (intHeroAtakE) over the box.
    std::int32_t bonusDamageAtMost(const ItemBox& box, BoxScratch& scratch) const;
    // The most of `figure` over the four corners where the fields that `first` and
    // `second` copy come from the least or the most sums, the others from the most.
    long double mostOverCorners(builds::Figure figure, const ItemBox& box,
                                void (*first)(CItem&, const CItem&),
                                void (*second)(CItem&, const CItem&), BoxScratch& scratch) const;
    // Runs the chain on `item` into `stats`.
    void compute(const CItem& item, builds::BuildStats& stats) const;

    CHero hero_;
};

}  // namespace optimizer
