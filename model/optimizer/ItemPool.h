#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CommonItem.h"
#include "model/optimizer/Goal.h"
#include "platform/jet/Table.h"

namespace optimizer {

// The item sums that add up copy by copy: every CItem field except the percentage of
// base damage, the movement speed bonuses and the flat mana regeneration, which only
// the items with rules set.
enum Field : std::size_t {
    Strength,
    Agility,
    Intelligence,
    AttackFlat,
    HitPoints,
    Mana,
    Armour,
    AttackSpeed,
    HpRegen,
    MpRegenPercent,
    kFieldCount
};
using FieldValues = std::array<long double, kFieldCount>;

// Whether a field is a single-precision real (armour and the regenerations).
bool isRealField(Field field);

// The CItem field of each Field, in double, which holds every 32-bit integer and Single
// exactly, and in long double.
double fieldInDouble(const CItem& item, Field field);
long double fieldOf(const CItem& item, Field field);
// Adds `amount` (not negative, or whole) to a field: whole fields take its whole part,
// real fields the nearest single-precision value at or above the sum, or at or below
// it where not `up`.
void addToField(CItem& item, Field field, long double amount, bool up = true);
// The same for an amount in double, real fields rounded outward from the exact sum.
void addToFieldInDouble(CItem& item, Field field, double amount, bool up);

// Item sums between two corners, field by field: `least` is at most and `most` at
// least the sum of every build the box stands for.
struct ItemBox {
    CItem least;
    CItem most;
};

// One item the optimizer may choose.
struct PoolItem {
    std::int32_t serial = 0;
    std::int64_t price = 0;
    bool available = true;
    bool ruled = false;   // an item with rules of its own in the item sums
    FieldValues table{};  // the table's values for the additive fields
    FieldValues upper{};  // at most what one more copy adds to each field
    FieldValues lower{};  // at least what one more copy adds to each field
    CItem alone;          // the item sums of this item carried alone
};

// Item sums around those of every build with sums in `sums` and one more copy of
// `item` (`carries73`: whether that build carries item 73).
ItemBox boxWith(const ItemBox& sums, const PoolItem& item, bool carries73);

// Whether the item sums treat `serial` by a rule of its own (the shared armour bonus,
// the once-only regeneration, the attack speed of repeated copies, the movement
// speed maximums, the percentage of base damage, the flat mana regeneration).
bool isRuledItem(std::int32_t serial);

// Every item of the table by serial number (the first row of a serial, as the item
// sums locate it), in ascending order. Throws ProblemError when a field is missing or
// unreadable.
std::vector<PoolItem> readItems(const jet::Table& items);

// Whether every real value of `items` is a multiple of 1/256 below 4096 in size, so
// that six of them add up exactly in single precision, in any order.
bool exactInSinglePrecision(const std::vector<PoolItem>& items);

// For each real field, at least how far the single-precision sum of up to six of
// `items`, in any order, can lie from the exact sum, twice: the room between the sums
// of two builds whose exact sums are equal. 0 where the sums are exact.
FieldValues roundingRoom(const std::vector<PoolItem>& items);

// The fields a goal depends on.
std::array<bool, kFieldCount> fieldsOfGoal(const Goal& goal, std::int32_t primaryAttribute);

// The items that cannot be among the `top` best builds of a goal that never falls as
// a field rises: those without rules of their own with at least `top` other items
// (`top` + 5 with one copy of each item) that add at least as much to every field in
// `relevant` and cost less, or as much with a smaller serial number. Replacing such an
// item by each of them gives `top` builds that are at least as good and earlier in
// the order of results. A real field, whose sum changes with the order of its values,
// must add more by `room` (roundingRoom()) unless the item replaced adds 0 to it.
std::vector<PoolItem> withoutDominated(const std::vector<PoolItem>& pool,
                                       const std::array<bool, kFieldCount>& relevant,
                                       const FieldValues& room, int top, bool unique);

}  // namespace optimizer
