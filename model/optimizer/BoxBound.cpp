#include "model/optimizer/BoxBound.h"

#include <algorithm>
#include <limits>

#include "model/ExtendedArithmetic.h"
#include "model/ExtendedHost.h"
#include "model/TotalArmour.h"

namespace optimizer {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// A figure's exact value as the bound computes with it: the same number in the host's
// long double.
std::optional<long double> onHost(const std::optional<extended::Real>& value) {
    return value ? std::optional<long double>(extended::toLongDouble(*value)) : std::nullopt;
}

// The primary attribute's bonus of a computed hero; 0 without a primary attribute.
std::int32_t primaryBonus(const CHero& hero) {
    switch (hero.intHeroAttr) {
        case 1:
            return hero.intHeroStreE;
        case 2:
            return hero.intHeroAgilE;
        case 3:
            return hero.intHeroInteE;
        default:
            return 0;
    }
}

// What a corner takes from the least sums.
void takeAttributes(CItem& to, const CItem& from) {
    to.intItemStreP = from.intItemStreP;
    to.intItemAgilP = from.intItemAgilP;
    to.intItemInteP = from.intItemInteP;
}
void takeDamagePercent(CItem& to, const CItem& from) {
    to.intItemAtakQ = from.intItemAtakQ;
}
void takeIntelligence(CItem& to, const CItem& from) {
    to.intItemInteP = from.intItemInteP;
}
void takeManaRaise(CItem& to, const CItem& from) {
    to.intItemMpRegnA = from.intItemMpRegnA;
}
void takeMoveFlat(CItem& to, const CItem& from) {
    to.intItemMoveSpedAddA = from.intItemMoveSpedAddA;
}
void takeMovePercent(CItem& to, const CItem& from) {
    to.intItemMoveSpedAddB = from.intItemMoveSpedAddB;
}

// The corner of `box` that takes what `first` (where `mask` & 1) and `second` (where
// `mask` & 2) copy from the least sums, the rest from the most.
CItem cornerOf(const ItemBox& box, int mask, void (*first)(CItem&, const CItem&),
               void (*second)(CItem&, const CItem&)) {
    CItem corner = box.most;
    if (mask & 1) {
        first(corner, box.least);
    }
    if (mask & 2) {
        second(corner, box.least);
    }
    return corner;
}

}  // namespace

BoxScratch BoxBound::scratchOf() const {
    return {{hero_, CItem{}, 0.0}, {hero_, CItem{}, 0.0}, {hero_, CItem{}, 0.0}};
}

void BoxBound::compute(const CItem& item, builds::BuildStats& stats) const {
    // HeroCalcData writes every field it computes from the record's stored fields and
    // the item sums alone, so a scratch record needs no reset between calls.
    stats.item = item;
    HeroCalcData(stats.hero, stats.item);
    stats.totalArmour = model::totalArmour(stats.hero, stats.item);
}

void BoxBound::computeCorners(const ItemBox& box, BoxScratch& scratch) const {
    compute(box.least, scratch.least);
    compute(box.most, scratch.most);
}

long double BoxBound::atMost(const Goal& goal, const ItemBox& box, BoxScratch& scratch) const {
    // The goal's own sum, term by term, of values at least the terms'.
    long double sum = 0.0L;
    for (const GoalTerm& term : goal.terms) {
        if (term.weight == 0.0L) {
            continue;
        }
        const auto value = figureAtMost(term.figure, goal.context, box, scratch);
        if (!value) {
            return -kInfinity;
        }
        const long double weighted = term.weight * *value;
        sum = sum + weighted;
    }
    return sum;
}

std::optional<long double> BoxBound::figureAtMost(builds::Figure figure,
                                                  const builds::FigureContext& context,
                                                  const ItemBox& box, BoxScratch& scratch) const {
    builds::BuildStats& most = scratch.most;
    const CHero& least = scratch.least.hero;
    switch (figure) {
        case builds::Figure::AttackDamage: {
            const std::int32_t computed = most.hero.intHeroAtakE;
            most.hero.intHeroAtakE = bonusDamageAtMost(box, scratch);
            const long double value = extended::toLongDouble(builds::averageAttack(most.hero));
            most.hero.intHeroAtakE = computed;
            return value;
        }
        case builds::Figure::Dps:
        case builds::Figure::DpsTarget: {
            const double armour = figure == builds::Figure::DpsTarget ? context.targetArmour : 0.0;
            const std::int32_t computed = most.hero.intHeroAtakE;
            const float interval = most.hero.sngHeroAtakTimeX;
            most.hero.intHeroAtakE = bonusDamageAtMost(box, scratch);
            // A negative attack does the least harm over the longest interval.
            if (builds::averageAttack(most.hero) < 0) {
                most.hero.sngHeroAtakTimeX = least.sngHeroAtakTimeX;
            }
            const auto value = onHost(builds::damagePerSecond(most, armour));
            most.hero.intHeroAtakE = computed;
            most.hero.sngHeroAtakTimeX = interval;
            return value;
        }
        case builds::Figure::EffectiveHp: {
            // Undefined on the most armour: undefined for every build of the box.
            const auto highest = onHost(builds::effectiveHp(most));
            if (!highest || most.hero.intHeroHPX >= 0) {
                return highest;
            }
            // Negative hit points fall least with the least armour that is defined.
            const double armour = most.totalArmour;
            most.totalArmour = scratch.least.totalArmour;
            const auto value = builds::effectiveHp(most);
            most.totalArmour = armour;
            return value ? extended::toLongDouble(*value) : 0.0L;
        }
        case builds::Figure::MpRegen: {
            const bool grows = box.least.intItemMpRegnA >= -100.0f &&
                               extended::add(least.intHeroInteX, least.intHeroInteE) >= 0;
            return grows ? onHost(builds::figureValue(most, figure))
                         : std::optional<long double>(mostOverCorners(figure, box, takeIntelligence,
                                                                      takeManaRaise, scratch));
        }
        case builds::Figure::MoveSpeed: {
            const bool grows =
                box.least.intItemMoveSpedAddB >= -100 &&
                extended::add(box.least.intItemMoveSpedAddA, hero_.intHeroMoveSped) >= 0;
            return grows ? onHost(builds::figureValue(most, figure))
                         : std::optional<long double>(mostOverCorners(figure, box, takeMoveFlat,
                                                                      takeMovePercent, scratch));
        }
        case builds::Figure::HitPoints:
        case builds::Figure::Mana:
        case builds::Figure::Armour:
        case builds::Figure::AttackSpeed:
        case builds::Figure::HpRegen:
            // Each only grows with the item sums.
            return onHost(builds::figureValue(most, figure, context));
        default:
            break;  // not a goal's figure
    }
    return std::nullopt;
}

std::int32_t BoxBound::bonusDamageAtMost(const ItemBox& box, BoxScratch& scratch) const {
    const CHero& most = scratch.most.hero;
    const CHero& least = scratch.least.hero;
    const std::int32_t attribute = hero_.intHeroAttr;
    if (attribute < 1 || attribute > 3) {
        return most.intHeroAtakE;  // the item sums do not change it
    }
    // The bonus is round(base x percentage) plus the flat bonus, the attribute bonus
    // and the flat extra, where the base is the middle of the attack range plus the
    // attribute bonus. With the base and the percentage not negative it grows with
    // every sum.
    const std::int64_t doubledBase = std::int64_t{least.intHeroAtakX} + least.intHeroAtakY +
                                     2 * std::int64_t{primaryBonus(least)};
    const std::int64_t percent = std::int64_t{box.least.intItemAtakQ} + hero_.intHeroExtraAtak;
    if (doubledBase >= 0 && percent >= 0) {
        return most.intHeroAtakE;
    }
    // Otherwise the percentage's share is bounded over the corners of the attribute
    // bonus and the percentage, apart from the bonuses added to it.
    std::int32_t share = std::numeric_limits<std::int32_t>::min();
    for (int mask = 0; mask < 4; ++mask) {
        compute(cornerOf(box, mask, takeAttributes, takeDamagePercent), scratch.corner);
        const CHero& corner = scratch.corner.hero;
        const std::int32_t added =
            extended::add(extended::add(scratch.corner.item.intItemAtakP, primaryBonus(corner)),
                          hero_.intHeroExtraAtakB);
        share = std::max(share, extended::sub(corner.intHeroAtakE, added));
    }
    return extended::add(
        extended::add(extended::add(share, box.most.intItemAtakP), primaryBonus(most)),
        hero_.intHeroExtraAtakB);
}

long double BoxBound::mostOverCorners(builds::Figure figure, const ItemBox& box,
                                      void (*first)(CItem&, const CItem&),
                                      void (*second)(CItem&, const CItem&),
                                      BoxScratch& scratch) const {
    long double best = -kInfinity;
    for (int mask = 0; mask < 4; ++mask) {
        compute(cornerOf(box, mask, first, second), scratch.corner);
        if (const auto value = builds::figureValue(scratch.corner, figure)) {
            best = std::max(best, extended::toLongDouble(*value));
        }
    }
    return best;
}

}  // namespace optimizer
