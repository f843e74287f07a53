#include "model/optimizer/GoalBound.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "model/BuildEvaluation.h"
#include "model/TotalArmour.h"

namespace optimizer {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Every sum the bound reaches stays far from the 32-bit limits of the formulas.
bool moderate(long double value) {
    return std::fabs(value) < 1.0e7L;
}

bool moderateItem(const CItem& item) {
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (!moderate(fieldOf(item, Field(f)))) {
            return false;
        }
    }
    return moderate(item.intItemMoveSpedAddA) && moderate(item.intItemMoveSpedAddB);
}

bool moderateHero(const CHero& hero) {
    const std::int32_t fields[] = {
        hero.intHeroLvl,       hero.intHeroStre0,     hero.intHeroAgil0,     hero.intHeroInte0,
        hero.intHeroHP0,       hero.intHeroMP0,       hero.intHeroDef,       hero.intHeroAtak0,
        hero.intHeroAtak1,     hero.intHeroMoveSped,  hero.intHeroExtraStre, hero.intHeroExtraAgil,
        hero.intHeroExtraInte, hero.intHeroExtraArmr, hero.intHeroExtraAtak, hero.intHeroExtraAtakB,
    };
    const double reals[] = {hero.dblHeroStreG, hero.dblHeroAgilG, hero.dblHeroInteG};
    return std::all_of(std::begin(fields), std::end(fields),
                       [](std::int32_t v) { return std::abs(v) < 1000000; }) &&
           std::all_of(std::begin(reals), std::end(reals),
                       [](double v) { return std::fabs(v) < 10000.0; });
}

// The corners of the least concave nondecreasing function above (0, 0) and the
// (price, most one copy adds) of the items from `from` on, in ascending price.
std::vector<std::pair<long double, long double>> upperCorners(const std::vector<PoolItem>& pool,
                                                              std::size_t from, Field field) {
    std::vector<std::pair<long double, long double>> points = {{0.0L, 0.0L}};
    for (std::size_t i = from; i < pool.size(); ++i) {
        if (pool[i].upper[field] > 0.0L) {
            points.push_back({std::max<long double>(0.0L, pool[i].price), pool[i].upper[field]});
        }
    }
    std::sort(points.begin(), points.end());
    std::vector<std::pair<long double, long double>> hull;
    for (const auto& point : points) {
        // A dearer point that adds no more is never a corner; a point at the price of
        // the last corner adds more than it (the points come in ascending gain too).
        if (!hull.empty() && point.second <= hull.back().second) {
            continue;
        }
        if (!hull.empty() && hull.back().first == point.first) {
            hull.pop_back();
        }
        // A corner on or below the line from the one before it to this point is none.
        while (hull.size() >= 2) {
            const auto& [x1, y1] = hull[hull.size() - 2];
            const auto& [x2, y2] = hull.back();
            const long double cross =
                (x2 - x1) * (point.second - y1) - (y2 - y1) * (point.first - x1);
            if (cross < 0.0L) {
                break;
            }
            hull.pop_back();
        }
        hull.push_back(point);
    }
    return hull;
}

}  // namespace

GoalBound::GoalBound(const CHero& hero, const Goal& goal, const std::vector<PoolItem>& pool,
                     bool unique, const CItem& start, int freeSlots, bool exactSums)
    : hero_(hero), goal_(goal), unique_(unique), suffixes_(pool.size() + 1) {
    const auto relevant = fieldsOfGoal(goal, hero.intHeroAttr);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (relevant[f]) {
            fields_.push_back(Field(f));
        }
    }
    for (std::size_t i = pool.size(); i-- > 0;) {
        const PoolItem& item = pool[i];
        Suffix& suffix = suffixes_[i];
        suffix = suffixes_[i + 1];
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            const long double gain = std::max(0.0L, item.upper[f]);
            suffix.largest[f] = std::max(suffix.largest[f], gain);
            // The best sums of 0 to 6 distinct items: insert this item's gain.
            std::array<long double, 7> gains{};
            for (std::size_t k = 1; k < 7; ++k) {
                gains[k] = suffix.bestSums[f][k] - suffix.bestSums[f][k - 1];
            }
            std::array<long double, 7> merged{};
            std::size_t taken = 1;
            bool inserted = false;
            for (std::size_t k = 1; k < 7; ++k) {
                if (!inserted && gain > gains[taken]) {
                    merged[k] = gain;
                    inserted = true;
                } else {
                    merged[k] = gains[taken++];
                }
            }
            for (std::size_t k = 1; k < 7; ++k) {
                suffix.bestSums[f][k] = suffix.bestSums[f][k - 1] + merged[k];
            }
        }
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            suffix.byPrice[f] = upperCorners(pool, i, Field(f));
        }
        suffix.attackPercent = std::max(suffix.attackPercent, item.alone.intItemAtakQ);
        suffix.moveFlat = std::max(suffix.moveFlat, item.alone.intItemMoveSpedAddA);
        suffix.movePercent = std::max(suffix.movePercent, item.alone.intItemMoveSpedAddB);
        suffix.manaRegenFlat = std::max(suffix.manaRegenFlat, item.alone.sngItemMpRegnB);
    }

    sameAsBefore_.resize(suffixes_.size());
    for (std::size_t i = 1; i < suffixes_.size(); ++i) {
        sameAsBefore_[i] = sameBounds(suffixes_[i], suffixes_[i - 1]);
    }

    const bool pricesNotNegative =
        std::all_of(pool.begin(), pool.end(), [](const PoolItem& item) { return item.price >= 0; });
    const CItem low = lowest(start, pool, freeSlots);
    const CItem high = raised(start, false, 0, freeSlots, std::nullopt);
    sound_ = exactSums && pricesNotNegative && moderateHero(hero_) && moderateItem(low) &&
             moderateItem(high) && nondecreasing(low);
}

bool GoalBound::sameBounds(const Suffix& a, const Suffix& b) const {
    for (const Field f : fields_) {
        if (a.largest[f] != b.largest[f] || a.bestSums[f] != b.bestSums[f] ||
            a.byPrice[f] != b.byPrice[f]) {
            return false;
        }
    }
    return a.attackPercent == b.attackPercent && a.moveFlat == b.moveFlat &&
           a.movePercent == b.movePercent && a.manaRegenFlat == b.manaRegenFlat;
}

long double GoalBound::averageGain(const std::vector<std::pair<long double, long double>>& corners,
                                   long double price) {
    const auto after =
        std::upper_bound(corners.begin(), corners.end(), price,
                         [](long double x, const std::pair<long double, long double>& corner) {
                             return x < corner.first;
                         });
    if (after == corners.end()) {
        return corners.back().second;
    }
    const auto& [x1, y1] = *(after - 1);
    const auto& [x2, y2] = *after;
    return y1 + (y2 - y1) * ((price - x1) / (x2 - x1));
}

long double GoalBound::increment(const Suffix& suffix, std::size_t field, int slots,
                                 std::optional<std::int64_t> goldLeft) const {
    long double most = unique_ ? suffix.bestSums[field][static_cast<std::size_t>(slots)]
                               : static_cast<long double>(slots) * suffix.largest[field];
    if (goldLeft && *goldLeft >= 0) {
        // Slots that spend the gold left on average each add at most the function's
        // value there; a little above, so that rounding never cuts a sum.
        const long double average = static_cast<long double>(*goldLeft) / slots;
        const long double affordable =
            slots * averageGain(suffix.byPrice[field], average) * (1.0L + 1.0e-12L) + 1.0e-9L;
        most = std::min(most, affordable);
    }
    return most;
}

CItem GoalBound::raised(const CItem& item, bool has73, std::size_t from, int slots,
                        std::optional<std::int64_t> goldLeft) const {
    CItem high = item;
    if (slots <= 0) {
        return high;
    }
    const Suffix& suffix = suffixes_[from];
    // The other fields do not change the goal.
    for (const Field f : fields_) {
        const long double gain = increment(suffix, f, slots, goldLeft);
        if (gain > 0.0L) {
            addToField(high, f, gain);
        }
    }
    // Item 73 takes the percentage of base damage away from any build it is in.
    high.intItemAtakQ = has73 ? 0 : std::max(item.intItemAtakQ, suffix.attackPercent);
    // A maximum plus one fixed bonus (item 87, item 107): never more than two items' worth.
    const std::int32_t bonusItems = std::min(slots, 2);
    high.intItemMoveSpedAddA = item.intItemMoveSpedAddA + bonusItems * suffix.moveFlat;
    high.intItemMoveSpedAddB = item.intItemMoveSpedAddB + bonusItems * suffix.movePercent;
    high.sngItemMpRegnB = std::max(item.sngItemMpRegnB, suffix.manaRegenFlat);
    return high;
}

CItem GoalBound::lowest(const CItem& start, const std::vector<PoolItem>& pool,
                        int freeSlots) const {
    CItem low = start;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        long double least = 0.0L;
        for (const PoolItem& item : pool) {
            least = std::min(least, item.lower[f]);
        }
        if (least < 0.0L) {
            // Rounded down: the lowest sum, never above what a build reaches.
            addToField(low, Field(f), std::floor(least * freeSlots) - 1.0L);
        }
    }
    low.intItemAtakQ = 0;
    return low;
}

bool GoalBound::nondecreasing(const CItem& lowest) const {
    CHero low = hero_;
    HeroCalcData(low, lowest);
    const std::int32_t attribute = hero_.intHeroAttr;
    const bool hasAttack = attribute >= 1 && attribute <= 3;
    // The attack bonus grows with the primary attribute's bonus and the percentage
    // while the percentage and the base it applies to are not negative.
    const auto attackGrows = [&]() {
        if (!hasAttack) {
            return true;
        }
        const std::int32_t bonus = attribute == 1   ? low.intHeroStreE
                                   : attribute == 2 ? low.intHeroAgilE
                                                    : low.intHeroInteE;
        const long double base =
            (static_cast<long double>(low.intHeroAtakX) + low.intHeroAtakY) * 0.5L + bonus;
        return hero_.intHeroExtraAtak >= 0 && base >= 0.0L;
    };
    for (const GoalTerm& term : goal_.terms) {
        if (term.weight == 0.0L) {
            continue;
        }
        bool grows = true;
        switch (term.figure) {
            case builds::Figure::EffectiveHp:
                grows = low.intHeroHPX >= 0;
                break;
            case builds::Figure::Dps:
                grows = attackGrows() && builds::averageAttack(low) >= 0.0L &&
                        hero_.sngHeroAtakTime > 0.0f;
                break;
            case builds::Figure::AttackDamage:
                grows = attackGrows();
                break;
            case builds::Figure::MpRegen:
                grows = lowest.intItemMpRegnA >= -100.0f &&
                        static_cast<long double>(low.intHeroInteX) + low.intHeroInteE >= 0.0L;
                break;
            case builds::Figure::MoveSpeed:
                grows =
                    static_cast<long double>(hero_.intHeroMoveSped) + lowest.intItemMoveSpedAddA >=
                    0.0L;
                break;
            default:
                break;
        }
        if (!grows) {
            return false;
        }
    }
    return true;
}

long double GoalBound::value(const CItem& item, builds::BuildStats& scratch) const {
    // HeroCalcData writes every field it computes from the record's stored fields and
    // the item sums alone, so the scratch copy needs no reset between calls.
    scratch.item = item;
    HeroCalcData(scratch.hero, scratch.item);
    scratch.totalArmour = totalArmour(scratch.hero, scratch.item);
    const auto value = goalValue(goal_, scratch);
    return value ? *value : -kInfinity;
}

long double GoalBound::upper(const CItem& item, bool has73, std::size_t from, int slots,
                             std::optional<std::int64_t> goldLeft,
                             builds::BuildStats& scratch) const {
    if (!sound_) {
        return kInfinity;
    }
    return value(raised(item, has73, from, slots, goldLeft), scratch);
}

}  // namespace optimizer
