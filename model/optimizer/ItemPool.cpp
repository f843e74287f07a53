/*
 * Turns the rows of the item table into records that carry, beside the table values, limits on
 * what one more copy can add to each sum. readItems() builds them: it reads the columns, lets
 * applyRules() adjust the limits of a few serials and runs ItemCalc on each item alone. The search
 * adds those limits to a box of item sums through boxWith(), real fields rounded outward so that
 * the box still encloses the build. roundingRoom() and fieldsOfGoal() supply the margins and the
 * fields by which withoutDominated() drops items before the search.
 */
#include "model/optimizer/ItemPool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/BuildEvaluation.h"
#include "model/ItemColumns.h"
#include "model/optimizer/Problem.h"

namespace optimizer {

namespace {

// Indexed by Field: readItems() takes the column of field f from entry f, so this order must
// follow the enumerators of Field. A mismatch would compile and load values into the wrong sums.
constexpr model::ItemColumn kColumns[kFieldCount] = {
    model::ItemColumn::Strength,  model::ItemColumn::Agility,     model::ItemColumn::Intelligence,
    model::ItemColumn::AttackA,   model::ItemColumn::HP,          model::ItemColumn::MP,
    model::ItemColumn::Armor,     model::ItemColumn::AttackSpeed, model::ItemColumn::HPRegainA,
    model::ItemColumn::MPRegainA,
};

// What one more copy of a ruled item can add at most and at least, beyond its table
// values. Items 73, 98 and 102 replace their table armour by their own (10 per copy of
// 73, 1 per copy of 102) and a shared bonus of at most 5 that never falls; a repeated
// 73 loses 20 attack speed, a repeated 107 loses 5; a repeated 105 adds no
// regeneration.
void applyRules(PoolItem& item) {
    // Expects upper and lower to hold the table values already; only the limits that a rule
    // changes are overwritten.
    switch (item.serial) {
        case 73:
            // 10 of its own plus the whole shared bonus of 5. The lower limit stays 0 because the
            // bonus may already be counted in the sums.
            item.upper[Armour] = 15;
            item.lower[Armour] = 0;
            item.lower[AttackSpeed] = item.table[AttackSpeed] - 20;
            break;
        case 98:
            item.upper[Armour] = 5;
            item.lower[Armour] = 0;
            break;
        case 102:
            item.upper[Armour] = 6;
            item.lower[Armour] = 0;
            break;
        case 105:
            // The limit must hold for a first copy, which adds the table value, and for a repeated
            // one, which adds nothing: a table value of 4 gives 0, one of -2 gives -2.
            item.lower[HpRegen] = std::min(0.0L, item.table[HpRegen]);
            break;
        case 107:
            item.lower[AttackSpeed] = item.table[AttackSpeed] - 5;
            break;
        default:
            break;
    }
}

}  // namespace

bool isRealField(Field field) {
    return field == Armour || field == HpRegen || field == MpRegenPercent;
}

double fieldInDouble(const CItem& item, Field field) {
    switch (field) {
        case Strength:
            return item.intItemStreP;
        case Agility:
            return item.intItemAgilP;
        case Intelligence:
            return item.intItemInteP;
        case AttackFlat:
            return item.intItemAtakP;
        case HitPoints:
            return item.intItemHPP;
        case Mana:
            return item.intItemMPP;
        case Armour:
            return item.sngItemArmrP;
        case AttackSpeed:
            return item.intItemAtakSpedAdd;
        case HpRegen:
            return item.intItemHpRegnA;
        case MpRegenPercent:
            return item.intItemMpRegnA;
        case kFieldCount:
            break;
    }
    return 0.0;
}

long double fieldOf(const CItem& item, Field field) {
    return fieldInDouble(item, field);
}

namespace {

// One switch serves both precisions: the callers differ only in the type of the amount and in
// `rounded`, which returns the new value of a real field.
template <class Amount, class Rounded>
void addToFieldWith(CItem& item, Field field, Amount amount, bool up, Rounded rounded) {
    // Truncated, which rounds down the gains (never negative) and leaves the whole
    // losses the lowest sums add as they are.
    const auto whole = [amount](std::int32_t& target) {
        // The cast drops the fraction towards zero: 7.9 adds 7 and -20 adds -20, but -2.5 would
        // add -2 and end above the true sum, hence the need for whole losses. The sum is formed in
        // 64 bits and must fit 32 bits when it is stored.
        target = static_cast<std::int32_t>(target + static_cast<std::int64_t>(amount));
    };
    // Rounded outward where the sum has no exact single-precision form.
    const auto real = [amount, up, rounded](float& target) {
        target = rounded(target, amount, up);
    };
    switch (field) {
        case Strength:
            whole(item.intItemStreP);
            break;
        case Agility:
            whole(item.intItemAgilP);
            break;
        case Intelligence:
            whole(item.intItemInteP);
            break;
        case AttackFlat:
            whole(item.intItemAtakP);
            break;
        case HitPoints:
            whole(item.intItemHPP);
            break;
        case Mana:
            whole(item.intItemMPP);
            break;
        case Armour:
            real(item.sngItemArmrP);
            break;
        case AttackSpeed:
            whole(item.intItemAtakSpedAdd);
            break;
        case HpRegen:
            real(item.intItemHpRegnA);
            break;
        case MpRegenPercent:
            real(item.intItemMpRegnA);
            break;
        case kFieldCount:
            break;
    }
}

}  // namespace

void addToField(CItem& item, Field field, long double amount, bool up) {
    addToFieldWith(item, field, amount, up, [](float target, long double amount, bool up) {
        const long double sum = target + amount;
        // The conversion picks the nearest Single, which may lie on the wrong side of the sum; one
        // step then corrects it. For 16777217 it gives 16777216, as Singles are 2 apart from there
        // on: upward the result becomes 16777218, downward it stays.
        float rounded = static_cast<float>(sum);
        if (up && rounded < sum) {
            rounded = std::nextafter(rounded, std::numeric_limits<float>::infinity());
        } else if (!up && rounded > sum) {
            rounded = std::nextafter(rounded, -std::numeric_limits<float>::infinity());
        }
        return rounded;
    });
}

void addToFieldInDouble(CItem& item, Field field, double amount, bool up) {
    addToFieldWith(item, field, amount, up, [](float target, double amount, bool up) {
        // The sum rounded to double and its exact error (Knuth's two-sum): the Single
        // nearest the rounded sum is one of the two beside the exact sum, and which side
        // it lies on shows in the rounded sum and the error.
        const double wide = target;
        const double sum = wide + amount;
        const double part = sum - wide;
        // With a target of 1 and an amount of 2^-60, sum is 1, part is 0 and error is 2^-60, so
        // rounding up still steps to the next Single above 1. The operations must run as written:
        // a compiler allowed to reorder floating-point arithmetic could reduce the error to 0 and
        // lose that step.
        const double error = (wide - (sum - part)) + (amount - part);
        float rounded = static_cast<float>(sum);
        if (up && (rounded < sum || (rounded == sum && error > 0))) {
            rounded = std::nextafter(rounded, std::numeric_limits<float>::infinity());
        } else if (!up && (rounded > sum || (rounded == sum && error < 0))) {
            rounded = std::nextafter(rounded, -std::numeric_limits<float>::infinity());
        }
        return rounded;
    });
}

// `carries73` describes the build with the new item included, so adding item 73 itself must pass
// true.
ItemBox boxWith(const ItemBox& sums, const PoolItem& item, bool carries73) {
    ItemBox box = sums;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        addToField(box.most, Field(f), item.upper[f], true);
        addToField(box.least, Field(f), item.lower[f], false);
    }
    // Item 73 takes the percentage of base damage away; the movement speed bonuses are
    // maximums plus fixed bonuses, never more than the sum of both, and never falling;
    // the flat mana regeneration is the largest of those carried.
    box.most.intItemAtakQ =
        carries73 ? 0 : std::max(sums.most.intItemAtakQ, item.alone.intItemAtakQ);
    // Without item 73 the lower corner stays where it was: the new item may raise the percentage,
    // but the box does not count on it.
    box.least.intItemAtakQ = carries73 ? 0 : sums.least.intItemAtakQ;
    // Bonuses of 60 in the sums and 50 on the item give an upper corner of 110, even where only
    // the larger one counts. The lower corner keeps its movement and mana values from the copy of
    // `sums`.
    box.most.intItemMoveSpedAddA = sums.most.intItemMoveSpedAddA + item.alone.intItemMoveSpedAddA;
    box.most.intItemMoveSpedAddB = sums.most.intItemMoveSpedAddB + item.alone.intItemMoveSpedAddB;
    box.most.sngItemMpRegnB = std::max(sums.most.sngItemMpRegnB, item.alone.sngItemMpRegnB);
    return box;
}

// Every serial that applyRules() treats must be listed here too. An item left out counts as
// unruled, and withoutDominated() would then judge it by its table values alone.
bool isRuledItem(std::int32_t serial) {
    static constexpr std::int32_t kRuled[] = {18,  56,  61,  69,  73,  87,  98,  99,
                                              102, 105, 107, 109, 110, 111, 135, 136};
    return std::find(std::begin(kRuled), std::end(kRuled), serial) != std::end(kRuled);
}

std::vector<PoolItem> readItems(const jet::Table& items) {
    const auto serialColumn = items.columnIndex("ItemSN");
    if (!serialColumn) {
        throw ProblemError("the item table has no column ItemSN");
    }
    // Unlike the serial column this one may be absent; every item then counts as available.
    const auto availableColumn = items.columnIndex("ItemAvailable");
    const model::ItemColumns columns(items);
    jet::Cursor cursor(items);
    builds::EvaluationShell shell;
    std::vector<PoolItem> pool;
    try {
        for (const auto& row : items.rows()) {
            PoolItem item;
            item.serial = jet::toInteger(row[*serialColumn]);
            // The address comparison keeps just the row the cursor finds for a serial, so `row`
            // must be a reference into the table and not a copy. The order of the tests matters:
            // the position is read only after locate() succeeded, and the column reads below rely
            // on the cursor standing on this row.
            if (item.serial == 0 || !cursor.locate("ItemSN", item.serial) ||
                &items.rows()[cursor.position()] != &row) {
                continue;  // a free slot's number, or a later row of the same serial
            }
            item.available = !availableColumn || jet::toBoolean(row[*availableColumn]);
            item.price = jet::toInteger(columns.field(cursor, model::ItemColumn::Price));
            for (std::size_t f = 0; f < kFieldCount; ++f) {
                const jet::Value& value = columns.field(cursor, kColumns[f]);
                item.table[f] =
                    isRealField(Field(f)) ? jet::toDouble(value) : jet::toInteger(value);
            }
            // Both limits start at the table values, which are exact for an item without rules,
            // and applyRules() must come after this.
            item.upper = item.table;
            item.lower = item.table;
            item.ruled = isRuledItem(item.serial);
            applyRules(item);
            // One item and five empty slots: this yields the bonuses outside the additive fields,
            // which boxWith() takes from `alone`.
            ItemCalc(item.alone, {item.serial, 0, 0, 0, 0, 0}, model::ItemTable(&cursor), shell);
            pool.push_back(item);
        }
    } catch (const jet::DataError& error) {
        throw ProblemError(std::string("the item table cannot be read: ") + error.what());
    } catch (const builds::EvaluationError&) {
        throw ProblemError("the item table could not be read");
    }
    // Serials are distinct here, as later rows of the same serial were skipped, so the order is
    // fully determined.
    std::sort(pool.begin(), pool.end(),
              [](const PoolItem& a, const PoolItem& b) { return a.serial < b.serial; });
    return pool;
}

bool exactInSinglePrecision(const std::vector<PoolItem>& items) {
    for (const PoolItem& item : items) {
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            // Scaling by a power of two adds no rounding error: 2.5 becomes 640 and passes, 0.1
            // becomes about 25.6 and fails.
            const long double scaled = item.table[f] * 256.0L;
            // Six values below 4096 add up to less than 24576, under 2^15; in steps of 2^-8 that
            // takes 23 bits, within the 24 of a Single.
            if (isRealField(Field(f)) &&
                (std::fabs(item.table[f]) >= 4096.0L || scaled != std::trunc(scaled))) {
                return false;
            }
        }
    }
    return true;
}

FieldValues roundingRoom(const std::vector<PoolItem>& items) {
    FieldValues room{};
    // This decides for all real fields together: one inexact value in any of them gives each of
    // them room, even a field whose values are all 0.
    if (exactInSinglePrecision(items)) {
        return room;
    }
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (!isRealField(Field(f))) {
            continue;
        }
        // Every partial sum of six values and the rules' fixed armour (at most 71) is
        // at most `largest` in size; each of the at most seven roundings of a sum (to
        // double, then to single precision) moves it by at most 2^-23 of that.
        long double value = 0.0L;
        for (const PoolItem& item : items) {
            value = std::max({value, std::fabs(item.table[f]), std::fabs(item.upper[f]),
                              std::fabs(item.lower[f])});
        }
        const long double largest = 6.0L * value + 71.0L;
        // 8388608 is 2^23, and the factor 2 covers two builds that err in opposite directions. A
        // largest value of 10 gives 6 * 10 + 71 = 131 and a room of 14 * 131 / 8388608, about
        // 0.00022.
        room[f] = 2.0L * 7.0L * largest / 8388608.0L;
    }
    return room;
}

std::array<bool, kFieldCount> fieldsOfGoal(const Goal& goal, std::int32_t primaryAttribute) {
    std::array<bool, kFieldCount> relevant{};
    const auto use = [&relevant](std::initializer_list<Field> fields) {
        for (const Field field : fields) {
            relevant[field] = true;
        }
    };
    const auto attack = [&]() {
        use({AttackFlat});
        if (primaryAttribute >= 1 && primaryAttribute <= 3) {
            // Relies on the three attributes standing first and in this order in Field: 2 gives
            // Strength + 1, which is Agility. Any value outside 1 to 3 leaves flat attack alone.
            use({Field(Strength + std::size_t(primaryAttribute - 1))});
        }
    };
    for (const GoalTerm& term : goal.terms) {
        if (term.weight == 0.0L) {
            continue;
        }
        switch (term.figure) {
            case builds::Figure::EffectiveHp:
                use({Strength, HitPoints, Agility, Armour});
                break;
            case builds::Figure::Dps:
            case builds::Figure::DpsTarget:
                attack();
                use({Agility, AttackSpeed});
                break;
            case builds::Figure::HitPoints:
                use({Strength, HitPoints});
                break;
            case builds::Figure::Mana:
                use({Intelligence, Mana});
                break;
            case builds::Figure::Armour:
                use({Agility, Armour});
                break;
            case builds::Figure::AttackDamage:
                attack();
                break;
            case builds::Figure::AttackSpeed:
                use({Agility, AttackSpeed});
                break;
            // No additive field feeds this figure. Its bonuses come from ruled items, which
            // withoutDominated() keeps whatever the fields say.
            case builds::Figure::MoveSpeed:
                break;
            case builds::Figure::HpRegen:
                use({Strength, HpRegen});
                break;
            case builds::Figure::MpRegen:
                use({Intelligence, MpRegenPercent});
                break;
            // Marking too many fields is harmless, as it only makes it harder for one item to
            // dominate another; marking too few could drop an item that belongs in a best build.
            default:  // not a goal figure (builds::goalFigures()): every field counts
                relevant.fill(true);
                break;
        }
    }
    return relevant;
}

std::vector<PoolItem> withoutDominated(const std::vector<PoolItem>& pool,
                                       const std::array<bool, kFieldCount>& relevant,
                                       const FieldValues& room, int top, bool unique) {
    const auto dominates = [&relevant, &room](const PoolItem& y, const PoolItem& x) {
        // A ruled item cannot stand in for another, since its table values do not tell what it
        // adds beside the rest of a build.
        if (y.ruled || y.serial == x.serial) {
            return false;
        }
        // The serial breaks ties in price, so of two equal items only the one with the larger
        // serial is dominated; otherwise each would count against the other.
        if (y.price > x.price || (y.price == x.price && y.serial > x.serial)) {
            return false;
        }
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            // With a room of 0.0002, an item with 3 armour is matched only by one with at least
            // 3.0002, while an item with 0 armour is matched by any with 0 or more.
            const bool orderFree = room[f] == 0.0L || x.table[f] == 0.0L;
            if (relevant[f] && y.table[f] < x.table[f] + (orderFree ? 0.0L : room[f])) {
                return false;
            }
        }
        return true;
    };
    // With one copy of each item, up to five of the dominators may already sit in the other slots.
    // For a top of 10, 15 are needed so that 10 remain free to replace the item.
    const int needed = top + (unique ? 5 : 0);
    std::vector<PoolItem> kept;
    for (const PoolItem& x : pool) {
        int dominators = 0;
        // A ruled item keeps a count of 0 and so stays, as long as `top` is at least 1.
        if (!x.ruled) {
            for (const PoolItem& y : pool) {
                dominators += dominates(y, x) ? 1 : 0;
                if (dominators >= needed) {
                    break;
                }
            }
        }
        if (dominators < needed) {
            // Survivors keep the order of `pool`.
            kept.push_back(x);
        }
    }
    return kept;
}

}  // namespace optimizer
