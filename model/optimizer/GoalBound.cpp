/*
 * Bounds from above the goal that a partly filled build can still reach with a number of free
 * slots, the pool's items from a given index on and a limited amount of gold. The constructor
 * prepares what each suffix of the pool can add and take away, and decides once whether the bound
 * may be used at all. For each query, upper() widens the carried sums into a box, evaluates the
 * goal over that box, and takes the smaller of this value and the formula bound. Indexes into the
 * pool mean the same item in every table, so the pool's order must match between construction and
 * queries.
 */
#include "model/optimizer/GoalBound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/BuildEvaluation.h"

namespace optimizer {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Every sum the bound reaches stays far from the 32-bit limits of the formulas.
bool moderate(long double value) {
    // The comparison is false for a NaN, so an undefined sum counts as not moderate.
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

// A single field out of range makes the whole bound unsound, and upper() then answers infinity for
// this hero.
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

}  // namespace

// The order of the steps matters: widenedInLongDouble() reads the fields, gains, losses and
// suffixes, so it can run only once they are filled, and the comparison of neighbouring suffixes
// comes last because it also asks the formula bound.
GoalBound::GoalBound(const CHero& hero, const Goal& goal, const std::vector<PoolItem>& pool,
                     bool unique, const CItem& start, int freeSlots, const FieldValues& room)
    : hero_(hero),
      goal_(goal),
      unique_(unique),
      room_(room),
      box_(hero),
      suffixes_(pool.size() + 1) {
    const auto relevant = fieldsOfGoal(goal, hero.intHeroAttr);
    std::vector<long double> prices;
    for (const PoolItem& item : pool) {
        prices.push_back(static_cast<long double>(item.price));
    }
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        for (const PoolItem& item : pool) {
            // Taken over the whole pool rather than per suffix: one number then serves every
            // starting index, at the cost of a looser lower end for late ones.
            losses_[f] = std::min(losses_[f], item.lower[f]);
        }
        if (relevant[f]) {
            // fields_, gains_, roomUp_ and lossesDown_ run in parallel and are indexed by position
            // among the relevant fields, whereas losses_ and room_ are indexed by the field
            // itself. Mixing the two would read another field's values.
            fields_.push_back(Field(f));
            std::vector<long double> gains;
            for (const PoolItem& item : pool) {
                gains.push_back(item.upper[f]);
            }
            gains_.emplace_back(gains, prices);
        }
    }
    // Filled from the back: each entry copies the next one and then takes in its own item, so
    // entry i covers items i to the end. Percentages 10, 40, 20 give 40, 40, 20. The extra last
    // entry covers no item and answers a start index equal to the pool's size.
    for (std::size_t i = pool.size(); i-- > 0;) {
        const PoolItem& item = pool[i];
        Suffix& suffix = suffixes_[i];
        suffix = suffixes_[i + 1];
        suffix.attackPercent = std::max(suffix.attackPercent, item.alone.intItemAtakQ);
        suffix.moveFlat = std::max(suffix.moveFlat, item.alone.intItemMoveSpedAddA);
        suffix.movePercent = std::max(suffix.movePercent, item.alone.intItemMoveSpedAddB);
        suffix.manaRegenFlat = std::max(suffix.manaRegenFlat, item.alone.sngItemMpRegnB);
    }

    for (const Field field : fields_) {
        double room = static_cast<double>(room_[field]);
        // The conversion to double rounds to nearest and may land below the room; one step up
        // keeps it an upper limit.
        if (room < room_[field]) {
            room = std::nextafter(room, std::numeric_limits<double>::infinity());
        }
        roomUp_.push_back(room);
        // The loss of 0 to 6 items, each rounded down so that the lower end never lies too high.
        // Its last index, 6, is the slot limit widened() checks before taking the double path.
        std::array<double, 7> losses{};
        for (std::size_t k = 0; k < losses.size(); ++k) {
            const long double loss = losses_[field] * static_cast<int>(k);
            losses[k] = static_cast<double>(loss);
            if (losses[k] > loss) {
                losses[k] = std::nextafter(losses[k], -std::numeric_limits<double>::infinity());
            }
        }
        lossesDown_.push_back(losses);
    }

    const CItem low = lowest(start, pool, freeSlots);
    // The highest sums: every free slot, the whole pool and no gold limit. Passing false for item
    // 73 keeps the percentage of base damage in, which is the larger case.
    const CItem high = widenedInLongDouble({start, start}, false, 0, freeSlots, std::nullopt).most;
    sound_ = moderateHero(hero_) && moderateItem(low) && moderateItem(high);
    // The short circuit matters: nondecreasing() runs the hero's formulas on the lowest sums,
    // which is done only once these are known to be moderate.
    monotone_ = sound_ && nondecreasing(low);
    if (sound_) {
        formula_ = FormulaBound::of(hero_, goal_, pool, unique_, start, low, freeSlots);
    }

    sameAsBefore_.resize(suffixes_.size());
    // Entry i tells whether starting at i bounds the same as starting at i - 1, which needs every
    // ingredient of the bound to agree. Entry 0 has no predecessor and is not set here.
    for (std::size_t i = 1; i < suffixes_.size(); ++i) {
        sameAsBefore_[i] =
            suffixes_[i] == suffixes_[i - 1] && (!formula_ || formula_->sameAsBefore(i)) &&
            std::all_of(gains_.begin(), gains_.end(),
                        [i](const SuffixGains& gains) { return gains.sameAsBefore(i); });
    }
}

ItemBox GoalBound::widened(const ItemBox& sums, bool has73, std::size_t from, int slots,
                           std::optional<std::int64_t> goldLeft) const {
    // The double path is used only where ProductReal has fewer digits than long double, and only
    // for slot counts its loss table covers; otherwise the long double path gives the box.
    if constexpr (std::numeric_limits<ProductReal>::digits <
                  std::numeric_limits<long double>::digits) {
        if (slots <= 6) {
            return widenedInDouble(sums, has73, from, slots, goldLeft);
        }
    }
    return widenedInLongDouble(sums, has73, from, slots, goldLeft);
}

ItemBox GoalBound::widenedInDouble(const ItemBox& sums, bool has73, std::size_t from, int slots,
                                   std::optional<std::int64_t> goldLeft) const {
    ItemBox box = sums;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        if (isRealField(fields_[k]) && roomUp_[k] > 0.0) {
            addToFieldInDouble(box.most, fields_[k], roomUp_[k], true);
            addToFieldInDouble(box.least, fields_[k], -roomUp_[k], false);
        }
    }
    // The room has been added by now even when no slot is left.
    if (slots <= 0) {
        return box;
    }
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        const auto gain =
            static_cast<double>(gains_[k].mostInProductReal(from, slots, unique_, goldLeft));
        // Slots may stay empty, so a gain that is not positive leaves the upper end where it is.
        if (gain > 0.0) {
            addToFieldInDouble(box.most, fields_[k], gain, true);
        }
        const double loss = lossesDown_[k][static_cast<std::size_t>(slots)];
        if (loss < 0.0) {
            addToFieldInDouble(box.least, fields_[k], loss, false);
        }
    }
    widenRuled(box, sums, has73, from, slots);
    return box;
}

ItemBox GoalBound::widenedInLongDouble(const ItemBox& sums, bool has73, std::size_t from, int slots,
                                       std::optional<std::int64_t> goldLeft) const {
    ItemBox box = sums;
    // The real sums of the items carried may lie off their exact sums by the room.
    for (const Field field : fields_) {
        if (isRealField(field) && room_[field] > 0.0L) {
            addToField(box.most, field, room_[field], true);
            addToField(box.least, field, -room_[field], false);
        }
    }
    if (slots <= 0) {
        return box;
    }
    // The other fields do not change the goal.
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        const long double gain = gains_[k].most(from, slots, unique_, goldLeft);
        if (gain > 0.0L) {
            addToField(box.most, fields_[k], gain, true);
        }
        // Every slot is assumed to hold the worst item, whatever it costs: a loss of -3 over 4
        // slots lowers the least sum by 12.
        const long double loss = losses_[fields_[k]] * slots;
        if (loss < 0.0L) {
            addToField(box.least, fields_[k], loss, false);
        }
    }
    widenRuled(box, sums, has73, from, slots);
    return box;
}

// Sets the fields that do not simply add up per item. The values are computed from the carried
// sums and assigned, replacing whatever the per-field steps wrote there, so this must run after
// them.
void GoalBound::widenRuled(ItemBox& box, const ItemBox& sums, bool has73, std::size_t from,
                           int slots) const {
    const Suffix& suffix = suffixes_[from];
    // Item 73 takes the percentage of base damage away from any build it is in.
    box.most.intItemAtakQ = has73 ? 0 : std::max(sums.most.intItemAtakQ, suffix.attackPercent);
    // An item 73 added later could still remove the percentage, so the lower end cannot keep the
    // carried value.
    box.least.intItemAtakQ = 0;
    // A maximum plus one fixed bonus (item 87, item 107): never more than two items' worth.
    const std::int32_t bonusItems = std::min(slots, 2);
    // With a largest flat bonus of 60 in the suffix and 3 free slots, min(3, 2) x 60 = 120 is
    // added to the carried sum.
    box.most.intItemMoveSpedAddA = sums.most.intItemMoveSpedAddA + bonusItems * suffix.moveFlat;
    box.most.intItemMoveSpedAddB = sums.most.intItemMoveSpedAddB + bonusItems * suffix.movePercent;
    // Only the strongest value counts, so the number of slots does not multiply it.
    box.most.sngItemMpRegnB = std::max(sums.most.sngItemMpRegnB, suffix.manaRegenFlat);
}

// Covers every indexed field, not just those relevant to the goal, because the result is fed to
// the hero's full calculation.
CItem GoalBound::lowest(const CItem& start, const std::vector<PoolItem>& pool,
                        int freeSlots) const {
    CItem low = start;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        long double least = 0.0L;
        for (const PoolItem& item : pool) {
            least = std::min(least, item.lower[f]);
        }
        // Rounded down, and below the room of the real sums: the lowest sum, never
        // above what a build reaches.
        if (least < 0.0L || room_[f] > 0.0L) {
            // A lowest value of -2.5 over 3 slots without room gives floor(-7.5) - 1 = -9.
            addToField(low, Field(f), std::floor(least * freeSlots - room_[f]) - 1.0L, false);
        }
    }
    low.intItemAtakQ = 0;
    return low;
}

// Tests, for each weighted figure, the conditions under which it cannot fall when an item sum
// rises. They are checked at the lowest sums, where they are hardest to meet, and one failing term
// fails the whole goal. The calculation works on a copy, so hero_ keeps its own values.
bool GoalBound::nondecreasing(const CItem& lowest) const {
    CHero low = hero_;
    HeroCalcData(low, lowest);
    const std::int32_t attribute = hero_.intHeroAttr;
    const bool hasAttack = attribute >= 1 && attribute <= 3;
    // The attack bonus grows with the primary attribute's bonus while the percentage
    // stays above -100 (its rounded share then falls by less than the bonus rises),
    // and with the percentage while the base it applies to is not negative.
    const auto attackGrows = [&]() {
        // Outside 1 to 3 there is no primary attribute whose bonus could be tested, and the
        // condition counts as met.
        if (!hasAttack) {
            return true;
        }
        const std::int32_t bonus = attribute == 1   ? low.intHeroStreE
                                   : attribute == 2 ? low.intHeroAgilE
                                                    : low.intHeroInteE;
        // The average of the two base values plus the attribute bonus, in long double to keep the
        // half: 10 and 15 with a bonus of -12 give 0.5, which passes.
        const long double base =
            (static_cast<long double>(low.intHeroAtakX) + low.intHeroAtakY) * 0.5L + bonus;
        return hero_.intHeroExtraAtak > -100 && base >= 0.0L;
    };
    for (const GoalTerm& term : goal_.terms) {
        if (term.weight == 0.0L) {
            continue;
        }
        bool grows = true;
        switch (term.figure) {
            case builds::Figure::EffectiveHp:
                // Effective hit points are a product with the armour factor; with negative hit
                // points, more armour would lower it.
                grows = low.intHeroHPX >= 0;
                break;
            case builds::Figure::Dps:
            case builds::Figure::DpsTarget:
                // Damage is multiplied by attack speed and divided by the attack time, so a
                // negative average or a time not above 0 would turn a gain into a loss.
                grows = attackGrows() && builds::averageAttack(low) >= 0 &&
                        hero_.sngHeroAtakTime > 0.0f;
                break;
            case builds::Figure::AttackDamage:
                grows = attackGrows();
                break;
            case builds::Figure::MpRegen:
                // Both factors, the one from the percentage and the total intelligence, must not
                // be negative for their product to grow with each.
                grows = lowest.intItemMpRegnA >= -100.0f &&
                        static_cast<long double>(low.intHeroInteX) + low.intHeroInteE >= 0.0L;
                break;
            case builds::Figure::MoveSpeed:
                // The percentage raises the speed only while the flat speed it applies to is not
                // negative.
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

long double GoalBound::upper(const ItemBox& sums, bool has73, std::size_t from, int slots,
                             std::optional<std::int64_t> goldLeft, BoxScratch& scratch) const {
    // Infinity is at least any goal value, so an unsound bound excludes no build.
    if (!sound_) {
        return kInfinity;
    }
    const ItemBox box = widened(sums, has73, from, slots, goldLeft);
    // Fills the scratch that both atMost() calls below read, so it must come first and use the
    // same box.
    box_.computeCorners(box, scratch);
    const long double fieldByField = box_.atMost(goal_, box, scratch);
    // Minus infinity cannot be lowered, so the formula bound is not worth computing.
    if (!formula_ || fieldByField == -kInfinity) {
        return fieldByField;
    }
    // The terms without a formula over the same box; they are defined where the whole
    // goal is. The formula's sums start from the carried items' most sums.
    const long double others = box_.atMost(formula_->others(), box, scratch);
    // Zero slots add only the room for rounding. The formula bound counts the further items
    // itself, and starting it from the widened box would count their gains twice.
    const ItemBox carried = widened(sums, has73, from, 0, goldLeft);
    // Both values are upper bounds, so the smaller is one too: 500 and 470 give 470.
    return std::min(fieldByField, formula_->upper(carried.most, from, slots, goldLeft, others));
}

}  // namespace optimizer
