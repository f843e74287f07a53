/*
 * Turns the six slot numbers into the combined bonuses of a CItem, in three passes. The first adds
 * up table columns slot by slot, the second settles armour and takes back part of the attack speed
 * the first has summed, and the third sets movement speed from the serial numbers alone, without
 * reading the table. The sums add to what the record already holds, so it must be cleared
 * beforehand. An unguarded read that fails in the first pass skips the other two.
 */
#include <algorithm>
#include <initializer_list>

#include "model/CommonItem.h"
#include "model/DataStoreFailure.h"
#include "model/ExtendedArithmetic.h"
#include "model/ItemColumns.h"

namespace {

using extended::add;
using extended::mul;
using extended::sub;
using Slots = std::array<std::int32_t, 6>;

// The ItemData cursor with the reads the item sums make; no cursor is a read error.
class ItemReader {
  public:
    explicit ItemReader(const model::ItemTable& table)
        : cursor_(table.cursor), columns_(table.columns) {}

    // A serial number without a row leaves the cursor where it stood.
    void locate(std::int32_t serial) { open().locate("ItemSN", serial); }

    std::int32_t whole(model::ItemColumn column) { return jet::toInteger(value(column)); }
    double real(model::ItemColumn column) { return jet::toDouble(value(column)); }

  private:
    // Checked on every access, not in the constructor, so a closed table raises nothing while all
    // slots are free and a guarded caller can catch the error.
    jet::Cursor& open() {
        if (cursor_ == nullptr) {
            throw jet::DataError("the ItemData table is not open");
        }
        return *cursor_;
    }
    const jet::Value& value(model::ItemColumn column) { return columns_.field(open(), column); }

    jet::Cursor* cursor_;
    // Held by reference, so the columns must outlive the reader.
    const model::ItemColumns& columns_;
};

// A real bonus is summed in double precision and kept in single precision.
void addReal(float& total, double value) {
    total = static_cast<float>(double(total) + value);
}

// Looks only at the slots before `slot`, so the first copy is not a repeat: with 107 at index 1
// and 4 the result is false at 1 and true at 4.
bool heldBefore(const Slots& slots, std::size_t slot, std::int32_t serial) {
    return std::find(slots.begin(), slots.begin() + slot, serial) != slots.begin() + slot;
}

bool carries(const Slots& slots, std::int32_t serial) {
    return std::find(slots.begin(), slots.end(), serial) != slots.end();
}

// Pass 1: the plain sums, with the duplicate rules of items 105 and 107.
void sumBonuses(CItem& item, const Slots& slots, ItemReader& reader, model::AppShell& shell) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::int32_t serial = slots[slot];
        if (serial == 0) {
            continue;
        }
        // A failure part way keeps the sums already stored and skips the rest of this block; the
        // reads after it still run. With no open table the failure is reported here, then the HP
        // read throws again and ends the calculation.
        try {
            reader.locate(serial);
            item.intItemStreP = add(item.intItemStreP, reader.whole(model::ItemColumn::Strength));
            item.intItemAgilP = add(item.intItemAgilP, reader.whole(model::ItemColumn::Agility));
            item.intItemInteP =
                add(item.intItemInteP, reader.whole(model::ItemColumn::Intelligence));
            item.intItemAtakP = add(item.intItemAtakP, reader.whole(model::ItemColumn::AttackA));
        } catch (...) {
            model::reportDataStoreFailure(shell);
        }
        // These reads are not guarded: a failure leaves the recalculation here.
        item.intItemHPP = add(item.intItemHPP, reader.whole(model::ItemColumn::HP));
        item.intItemMPP = add(item.intItemMPP, reader.whole(model::ItemColumn::MP));
        item.intItemSumMoney = add(item.intItemSumMoney, reader.whole(model::ItemColumn::Price));
        item.intItemAtakSpedAdd =
            add(item.intItemAtakSpedAdd, reader.whole(model::ItemColumn::AttackSpeed));
        // Each copy after the first gives 5 less attack speed: three copies add three table values
        // minus 10.
        if (serial == 107 && heldBefore(slots, slot, 107)) {
            item.intItemAtakSpedAdd = sub(item.intItemAtakSpedAdd, 5);
            shell.setMainCaption("already jiangge");
        }
        // Only the first 105 adds this regeneration; the other columns of its copies still count.
        if (serial != 105 || !heldBefore(slots, slot, 105)) {
            addReal(item.intItemHpRegnA, reader.real(model::ItemColumn::HPRegainA));
        }
        addReal(item.intItemHpRegnB, reader.real(model::ItemColumn::HPRegainB));
        addReal(item.intItemMpRegnA, reader.real(model::ItemColumn::MPRegainA));
    }
}

// Pass 2: armour. Items 73, 98 and 102 give fixed armour instead of their table value,
// and one shared bonus counts however many of them are carried.
void sumArmour(CItem& item, const Slots& slots, ItemReader& reader, model::AppShell& shell) {
    for (const std::int32_t serial : slots) {
        if (serial == 0 || serial == 73 || serial == 98 || serial == 102) {
            continue;
        }
        // A failed read leaves out this item's armour alone; the loop goes on with the next slot.
        try {
            reader.locate(serial);
            addReal(item.sngItemArmrP, reader.real(model::ItemColumn::Armor));
        } catch (...) {
            model::reportDataStoreFailure(shell);
        }
    }

    const auto copiesOf73 = static_cast<std::int32_t>(std::count(slots.begin(), slots.end(), 73));
    const auto copiesOf102 = static_cast<std::int32_t>(std::count(slots.begin(), slots.end(), 102));
    const bool has98 = carries(slots, 98);

    // The first match decides, so 73 or 98 gives 5 and 102 gives 2 only without them. Two of 73,
    // one of 102 and 4 armour from the table make 5 + 4 + 1 + 20 = 30.
    std::int32_t shared = 0;
    if (copiesOf73 > 0) {
        shared = 5;
    } else if (has98) {
        shared = 5;
        item.intItemAtakQ = 15;
    } else if (copiesOf102 > 0) {
        shared = 2;
    }
    const extended::Real withShared = extended::Real(shared) + extended::Real(item.sngItemArmrP);
    const extended::Real with102 = withShared + extended::Real(mul(copiesOf102, 1));
    const extended::Real with73 = with102 + extended::Real(mul(copiesOf73, 10));
    item.sngItemArmrP = static_cast<float>(with73);

    if (copiesOf73 > 0) {
        // The first pass added the table's attack speed for every copy; this takes 20 back for
        // each one beyond the first, so one copy loses nothing and three lose 40.
        item.intItemAtakSpedAdd = sub(item.intItemAtakSpedAdd, mul(copiesOf73 - 1, 20));
    }
    if (copiesOf102 > 0) {
        item.sngItemMpRegnB = 0.65f;
    }
    // Assigned after the 102 case, so 0.8 replaces 0.65 when both are carried; the two do not add
    // up.
    if (has98) {
        item.sngItemMpRegnB = 0.8f;
    }
}

struct SpeedRule {
    std::int32_t serial;
    std::int32_t bonus;
};

// The largest bonus among the items carried, 0 with none of them.
std::int32_t largestBonus(const Slots& slots, std::initializer_list<SpeedRule> rules) {
    std::int32_t largest = 0;
    for (const SpeedRule& rule : rules) {
        if (carries(slots, rule.serial)) {
            largest = std::max(largest, rule.bonus);
        }
    }
    return largest;
}

// Pass 3: movement speed from the items present; copies do not add up.
void applyMoveSpeed(CItem& item, const Slots& slots) {
    // Assigned, not added, so an earlier value is replaced. Items 18 and 109 together give 95, and
    // 87 raises that to 120.
    item.intItemMoveSpedAddA = largestBonus(
        slots, {{18, 55}, {110, 60}, {111, 60}, {135, 60}, {136, 60}, {99, 65}, {109, 95}});
    if (carries(slots, 87)) {
        item.intItemMoveSpedAddA = add(item.intItemMoveSpedAddA, 25);
    }
    // Items 56 and 61 together give 12 percent, and 107 raises that to 17, once however many
    // copies are held.
    item.intItemMoveSpedAddB = largestBonus(slots, {{56, 10}, {69, 10}, {61, 12}});
    if (carries(slots, 107)) {
        item.intItemMoveSpedAddB = add(item.intItemMoveSpedAddB, 5);
    }
}

}  // namespace

void ItemCalc(CItem& item, const Slots& slots, const model::ItemTable& itemData,
              model::AppShell& shell) {
    ItemReader reader(itemData);
    sumBonuses(item, slots, reader, shell);
    sumArmour(item, slots, reader, shell);
    applyMoveSpeed(item, slots);
}
