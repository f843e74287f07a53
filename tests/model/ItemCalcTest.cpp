/*
 * Runs ItemCalc over small in-memory item tables and compares the CItem it fills with sums worked
 * out by hand. ItemRow values go through valuesOf and itemTable into a jet::Table, calc opens a
 * cursor on it, and expectSameItem compares the totals with plainSums plus what a case's rules
 * change. A RecordingShell collects captions and failure reports, so most tests check the totals
 * and the events together. The defaults in ItemRow and the factors in plainSums state the same
 * numbers and must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/CommonItem.h"
#include "tests/support/RecordingShell.h"

namespace {

using test_support::dataStoreFailureEvents;
using test_support::RecordingShell;

using Slots = std::array<std::int32_t, 6>;

// One ItemData row: every item gives the same plain bonuses unless a test says
// otherwise, and an armour of 7 that the armour rule items must never read.
struct ItemRow {
    std::int32_t serial;
    jet::Value price = jet::Value::ofInteger(0);
    jet::Value strength = jet::Value::ofInteger(3);
    jet::Value agility = jet::Value::ofInteger(2);
    jet::Value intelligence = jet::Value::ofInteger(1);
    jet::Value attack = jet::Value::ofInteger(4);
    jet::Value hp = jet::Value::ofInteger(50);
    jet::Value mp = jet::Value::ofInteger(20);
    jet::Value attackSpeed = jet::Value::ofInteger(15);
    jet::Value armour = jet::Value::ofReal(7.0);
    // The regeneration values are exact in binary, so their small sums can be compared with
    // EXPECT_EQ.
    jet::Value hpRegainA = jet::Value::ofReal(1.25);
    jet::Value hpRegainB = jet::Value::ofReal(0.5);
    jet::Value mpRegainA = jet::Value::ofReal(25.0);
};

// The serial is part of the price, so the money total shows which rows were counted: items 1 and 2
// give 1001 + 1002 = 2003.
ItemRow plainItem(std::int32_t serial) {
    ItemRow row{serial};
    row.price = jet::Value::ofInteger(1000 + serial);
    return row;
}

// The position of a name here is the index of its value in valuesOf, so both lists must keep the
// same order and length.
const char* const kColumnNames[] = {
    "ItemSN",          "ItemAvailable",  "ItenNameCN",          "ItemPrice",
    "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd", "ItemAttackAddA",
    "ItemHPAdd",       "ItemMPAdd",      "ItemAttackSpeedAdd",  "ItemArmorAdd",
    "ItemHPRegainA",   "ItemHPRegainB",  "ItemMPRegainA"};

std::vector<jet::Value> valuesOf(const ItemRow& row) {
    return {jet::Value::ofInteger(row.serial),
            jet::Value::ofBoolean(true),
            jet::Value::ofText("item " + std::to_string(row.serial)),
            row.price,
            row.strength,
            row.agility,
            row.intelligence,
            row.attack,
            row.hp,
            row.mp,
            row.attackSpeed,
            row.armour,
            row.hpRegainA,
            row.hpRegainB,
            row.mpRegainA};
}

// The table with its columns in `order` (indices into kColumnNames); one column may
// be left out.
jet::Table itemTable(const std::vector<ItemRow>& rows,
                     std::optional<std::string> leaveOut = std::nullopt, bool reversed = false) {
    // `order` holds the surviving column indices and is used for the headings and for each row,
    // which keeps names and values matched when a column is dropped or the layout is reversed.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::size(kColumnNames); ++i) {
        if (!leaveOut || *leaveOut != kColumnNames[i]) {
            order.push_back(i);
        }
    }
    if (reversed) {
        std::reverse(order.begin(), order.end());
    }
    std::vector<jet::Column> columns;
    for (std::size_t i : order) {
        // Every column is declared Long, even the text and the real ones. The fractional sums
        // expected below need the stored values to keep their own kind.
        columns.push_back({kColumnNames[i], jet::ColumnType::Long});
    }
    jet::Table table("ItemData", columns);
    for (const ItemRow& row : rows) {
        const auto all = valuesOf(row);
        std::vector<jet::Value> values;
        for (std::size_t i : order) {
            values.push_back(all[i]);
        }
        table.addRow(std::move(values));
    }
    return table;
}

// Every serial number the item rules name, and two items without a rule.
jet::Table ruleItemTable() {
    // Items 1 and 2 are the ones without a rule.
    std::vector<ItemRow> rows;
    for (std::int32_t serial :
         {1, 2, 18, 56, 61, 69, 73, 87, 98, 99, 102, 105, 107, 109, 110, 111, 135, 136}) {
        rows.push_back(plainItem(serial));
    }
    return itemTable(rows);
}

// The comparisons are exact, also for the float fields, so an expected value must be written with
// the same single-precision result that the calculation reaches. The label names the failing case.
void expectSameItem(const CItem& actual, const CItem& expected, const std::string& label) {
    EXPECT_EQ(actual.intItemStreP, expected.intItemStreP) << label;
    EXPECT_EQ(actual.intItemAgilP, expected.intItemAgilP) << label;
    EXPECT_EQ(actual.intItemInteP, expected.intItemInteP) << label;
    EXPECT_EQ(actual.intItemAtakP, expected.intItemAtakP) << label;
    EXPECT_EQ(actual.intItemAtakQ, expected.intItemAtakQ) << label;
    EXPECT_EQ(actual.intItemHPP, expected.intItemHPP) << label;
    EXPECT_EQ(actual.intItemMPP, expected.intItemMPP) << label;
    EXPECT_EQ(actual.sngItemArmrP, expected.sngItemArmrP) << label;
    EXPECT_EQ(actual.intItemMoveSpedAddA, expected.intItemMoveSpedAddA) << label;
    EXPECT_EQ(actual.intItemMoveSpedAddB, expected.intItemMoveSpedAddB) << label;
    EXPECT_EQ(actual.intItemSumMoney, expected.intItemSumMoney) << label;
    EXPECT_EQ(actual.intItemAtakSpedAdd, expected.intItemAtakSpedAdd) << label;
    EXPECT_EQ(actual.intItemHpRegnA, expected.intItemHpRegnA) << label;
    EXPECT_EQ(actual.intItemHpRegnB, expected.intItemHpRegnB) << label;
    EXPECT_EQ(actual.intItemMpRegnA, expected.intItemMpRegnA) << label;
    EXPECT_EQ(actual.sngItemMpRegnB, expected.sngItemMpRegnB) << label;
}

// The plain sums of `count` rule-less copies of the standard item, to which each case
// adds what its rules change.
CItem plainSums(std::int32_t count, std::int32_t money) {
    // Armour stays at zero here because the rules decide whether the table's 7 is read at all, so
    // each case states its own armour. Money is a parameter because the prices differ by serial.
    CItem item;
    item.intItemStreP = 3 * count;
    item.intItemAgilP = 2 * count;
    item.intItemInteP = 1 * count;
    item.intItemAtakP = 4 * count;
    item.intItemHPP = 50 * count;
    item.intItemMPP = 20 * count;
    item.intItemSumMoney = money;
    item.intItemAtakSpedAdd = 15 * count;
    // One multiplication equals the repeated additions of the calculation only because these
    // values and their small multiples are exact in single precision.
    item.intItemHpRegnA = 1.25f * static_cast<float>(count);
    item.intItemHpRegnB = 0.5f * static_cast<float>(count);
    item.intItemMpRegnA = 25.0f * static_cast<float>(count);
    return item;
}

// Each call opens a new cursor, so no position carries over from an earlier calculation. Events
// add up in the caller's shell when it is used for several calls.
CItem calc(const jet::Table& table, const Slots& slots, RecordingShell& shell) {
    jet::Cursor cursor(table);
    CItem item;
    ItemCalc(item, slots, model::ItemTable(&cursor), shell);
    return item;
}

TEST(ItemCalc, EmptyInventoryLeavesEveryFieldZero) {
    const jet::Table table = ruleItemTable();
    RecordingShell shell;
    expectSameItem(calc(table, {0, 0, 0, 0, 0, 0}, shell), CItem{}, "empty");
    EXPECT_TRUE(shell.events.empty());
}

TEST(ItemCalc, FixedItemRules) {
    struct Case {
        const char* label;
        Slots slots;
        CItem expected;
    };
    // Takes the item by value, applies the change and returns the copy, so each expected result
    // can be written as one expression inside the case table.
    auto with = [](CItem item, auto change) {
        change(item);
        return item;
    };
    const Case cases[] = {
        {"two plain items",
         {1, 0, 2, 0, 0, 0},
         with(plainSums(2, 2003), [](CItem& i) { i.sngItemArmrP = 14.0f; })},
        {"107 twice",
         {107, 107, 0, 0, 0, 0},
         with(plainSums(2, 2214),
              [](CItem& i) {
                  i.intItemAtakSpedAdd = 25;  // 15 + 15 - 5
                  i.sngItemArmrP = 14.0f;
                  // The bonus is 5 for two copies and still 5 for three, while the attack speed
                  // loses 5 for each copy after the first.
                  i.intItemMoveSpedAddB = 5;
              })},
        {"107 three times",
         {107, 0, 107, 107, 0, 0},
         with(plainSums(3, 3321),
              [](CItem& i) {
                  i.intItemAtakSpedAdd = 35;  // 45 - 5 - 5
                  i.sngItemArmrP = 21.0f;
                  i.intItemMoveSpedAddB = 5;
              })},
        {"73 twice",
         {73, 73, 0, 0, 0, 0},
         with(plainSums(2, 2146),
              [](CItem& i) {
                  i.sngItemArmrP = 25.0f;     // 10 + 10 + 5, no table armour
                  // The loss of 20 comes with the second copy: the case with a single 73 further
                  // down keeps its full attack speed.
                  i.intItemAtakSpedAdd = 10;  // 30 - 20
              })},
        {"102",
         {0, 0, 0, 0, 0, 102},
         with(plainSums(1, 1102),
              [](CItem& i) {
                  // The total is 2 shared plus 1 for the item itself; the 7 in the table is not
                  // read.
                  i.sngItemArmrP = 3.0f;
                  i.sngItemMpRegnB = 0.65f;
              })},
        {"102 twice",
         {102, 0, 0, 0, 0, 102},
         with(plainSums(2, 2204),
              [](CItem& i) {
                  // Only the item's own 1 is repeated: 2 + 1 + 1. The 0.65 does not add up either.
                  i.sngItemArmrP = 4.0f;
                  i.sngItemMpRegnB = 0.65f;
              })},
        {"73 and 98",
         {98, 73, 0, 0, 0, 0},
         with(plainSums(2, 2171),
              [](CItem& i) {
                  // Item 73 gives 10 and the shared 5 counts once, although both items bring it.
                  // The 15 that item 98 gives to intItemAtakQ when alone is missing beside item
                  // 73.
                  i.sngItemArmrP = 15.0f;
                  i.sngItemMpRegnB = 0.8f;
              })},
        {"98 and 102",
         {102, 98, 0, 0, 0, 0},
         with(plainSums(2, 2200),
              [](CItem& i) {
                  // The shared 5 of item 98 takes the place of the 2 of item 102, whose own 1
                  // still counts: 5 + 1. In the same way 0.8 replaces 0.65.
                  i.sngItemArmrP = 6.0f;
                  i.intItemAtakQ = 15;
                  i.sngItemMpRegnB = 0.8f;
              })},
        {"98 alone",
         {0, 0, 98, 0, 0, 0},
         with(plainSums(1, 1098),
              [](CItem& i) {
                  i.sngItemArmrP = 5.0f;
                  i.intItemAtakQ = 15;
                  i.sngItemMpRegnB = 0.8f;
              })},
        {"73, 102 and a plain item",
         {73, 102, 1, 0, 0, 0},
         with(plainSums(3, 3176),
              [](CItem& i) {
                  i.sngItemArmrP = 23.0f;  // 5 shared + 7 read + 1 + 10
                  i.sngItemMpRegnB = 0.65f;
              })},
        {"105 twice",
         {105, 0, 105, 0, 0, 0},
         with(plainSums(2, 2210),
              [](CItem& i) {
                  // The second copy loses only this part; intItemHpRegnB still sums to 0.5 + 0.5.
                  i.intItemHpRegnA = 1.25f;  // only the first copy
                  i.sngItemArmrP = 14.0f;
              })},
        {"18 and 109",
         {18, 109, 0, 0, 0, 0},
         with(plainSums(2, 2127),
              [](CItem& i) {
                  i.sngItemArmrP = 14.0f;
                  // Item 109 also gives 95 beside plain items, so item 18 adds nothing to it.
                  i.intItemMoveSpedAddA = 95;
              })},
        {"87",
         {87, 0, 0, 0, 0, 0},
         with(plainSums(1, 1087),
              [](CItem& i) {
                  i.sngItemArmrP = 7.0f;
                  i.intItemMoveSpedAddA = 25;
              })},
        {"109 and 87",
         {109, 87, 0, 0, 0, 0},
         with(plainSums(2, 2196),
              [](CItem& i) {
                  i.sngItemArmrP = 14.0f;
                  // Item 87 does add to item 109: 95 + 25.
                  i.intItemMoveSpedAddA = 120;
              })},
        {"flat 60 items twice over",
         {110, 111, 135, 136, 110, 0},
         with(plainSums(5, 5602),
              [](CItem& i) {
                  i.sngItemArmrP = 35.0f;
                  // Five slots hold items of this group, one of them a duplicate, and the 60
                  // counts once.
                  i.intItemMoveSpedAddA = 60;
              })},
        {"99 and 18",
         {18, 99, 0, 0, 0, 0},
         with(plainSums(2, 2117),
              [](CItem& i) {
                  i.sngItemArmrP = 14.0f;
                  i.intItemMoveSpedAddA = 65;
              })},
        {"56 and 61 and 69",
         {56, 61, 69, 0, 0, 0},
         with(plainSums(3, 3186),
              [](CItem& i) {
                  i.sngItemArmrP = 21.0f;
                  i.intItemMoveSpedAddB = 12;
              })},
        {"69 and 107",
         {69, 107, 0, 0, 0, 0},
         with(plainSums(2, 2176),
              [](CItem& i) {
                  i.sngItemArmrP = 14.0f;
                  i.intItemMoveSpedAddB = 15;
              })},
    };
    const jet::Table table = ruleItemTable();
    for (const Case& c : cases) {
        // A new shell for each case keeps the captions of one case out of the next.
        RecordingShell shell;
        expectSameItem(calc(table, c.slots, shell), c.expected, c.label);
        // Every copy of item 107 after the first sets the caption again.
        const auto copiesOf107 = std::count(c.slots.begin(), c.slots.end(), 107);
        // Without the clamp, a case with no copy would turn -1 into a huge unsigned length. Three
        // copies give two captions.
        const std::vector<std::string> captions(
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(copiesOf107 - 1, 0)),
            "caption:already jiangge");
        EXPECT_EQ(shell.events, captions) << c.label;
    }
}

TEST(ItemCalc, SlotOrderDoesNotMatter) {
    const jet::Table table = ruleItemTable();
    RecordingShell shell;
    // The set mixes items that share or suppress each other's bonuses, such as 73 with 98 and a
    // double 105, because those rules are the ones that could come to depend on the slot order.
    const CItem reference = calc(table, {73, 98, 105, 105, 107, 109}, shell);
    const Slots orders[] = {
        {109, 107, 105, 105, 98, 73},
        {105, 73, 109, 98, 105, 107},
        {98, 105, 107, 73, 109, 105},
    };
    for (const Slots& slots : orders) {
        expectSameItem(calc(table, slots, shell), reference, "permuted");
    }
}

TEST(ItemCalc, WholeSumsWrapAndRealSumsAreKeptInSinglePrecision) {
    // 2^24 + 1 + 1 in single precision after each addition stays 2^24; summed in
    // double first it would be 2^24 + 2.
    ItemRow big = plainItem(1);
    big.hp = jet::Value::ofInteger(2147483647);
    big.hpRegainB = jet::Value::ofReal(16777216.0);
    ItemRow small = plainItem(2);
    small.hp = jet::Value::ofInteger(2147483647);
    small.hpRegainB = jet::Value::ofReal(1.0);
    const jet::Table table = itemTable({big, small});
    RecordingShell shell;

    // The large value must come first. Starting from 1 + 1, the sum would reach 2^24 + 2, which
    // single precision can hold, and the test would no longer tell the two ways of summing apart.
    const CItem item = calc(table, {1, 2, 2, 0, 0, 0}, shell);

    EXPECT_EQ(item.intItemHPP, 2147483645);  // (2^31 - 1) * 3 mod 2^32
    EXPECT_EQ(item.intItemHpRegnB, 16777216.0f);
}

TEST(ItemCalc, GuardedReadFailureReportsAndCarriesOn) {
    ItemRow broken = plainItem(1);
    // Strength is the first of the four reads in the guarded block, so its failure also keeps
    // agility, intelligence and attack of item 1 out of the sums.
    broken.strength = jet::Value::null();
    const jet::Table table = itemTable({broken, plainItem(2), plainItem(109)});
    RecordingShell shell;

    const CItem item = calc(table, {1, 2, 109, 0, 0, 0}, shell);

    // Item 1 adds nothing from its failed block, everything from the later reads.
    CItem expected = plainSums(3, 3112);
    // Two items remain for these four fields, for example 3 + 3 = 6. The other fields keep all
    // three, and so does the money: 1001 + 1002 + 1109 = 3112.
    expected.intItemStreP = 6;
    expected.intItemAgilP = 4;
    expected.intItemInteP = 2;
    expected.intItemAtakP = 8;
    expected.sngItemArmrP = 21.0f;
    expected.intItemMoveSpedAddA = 95;
    expectSameItem(item, expected, "NULL strength");
    EXPECT_EQ(shell.events, dataStoreFailureEvents());
}

TEST(ItemCalc, GuardedArmourFailureReportsAndCarriesOn) {
    ItemRow broken = plainItem(2);
    // Only this row's 7 is lost. Item 102 takes its armour from a rule, so one failure is reported
    // for the four items.
    broken.armour = jet::Value::null();
    const jet::Table table = itemTable({plainItem(1), broken, plainItem(102), plainItem(87)});
    RecordingShell shell;

    const CItem item = calc(table, {1, 2, 102, 87, 0, 0}, shell);

    CItem expected = plainSums(4, 4192);
    expected.sngItemArmrP = 17.0f;  // 7 each from items 1 and 87, 2 shared, 1 for item 102
    expected.sngItemMpRegnB = 0.65f;
    expected.intItemMoveSpedAddA = 25;
    expectSameItem(item, expected, "NULL armour");
    EXPECT_EQ(shell.events, dataStoreFailureEvents());
}

TEST(ItemCalc, MissingGuardedColumnReportsForEveryItem) {
    // With the column gone, the same read fails for each item instead of for a single row.
    const jet::Table table = itemTable({plainItem(1), plainItem(2)}, "ItemAgilityAdd");
    RecordingShell shell;

    const CItem item = calc(table, {1, 2, 0, 0, 0, 0}, shell);

    CItem expected = plainSums(2, 2003);
    // Strength is read before agility and keeps its 6, so the fields read before the failure are
    // not rolled back.
    expected.intItemAgilP = 0;
    expected.intItemInteP = 0;  // read after agility in the failed block
    expected.intItemAtakP = 0;
    expected.sngItemArmrP = 14.0f;
    expectSameItem(item, expected, "no agility column");
    // One report for each of the two items, not one for the missing column.
    EXPECT_EQ(shell.events, dataStoreFailureEvents(2));
}

TEST(ItemCalc, UnguardedReadFailureLeavesWithThePartialSums) {
    ItemRow broken = plainItem(2);
    broken.hp = jet::Value::null();
    const jet::Table table = itemTable({plainItem(1), broken, plainItem(109)});
    jet::Cursor cursor(table);
    RecordingShell shell;
    CItem item;

    // The function is called directly and not through calc, which returns its item by value and
    // would lose the partial sums when the exception passes through.
    EXPECT_THROW(ItemCalc(item, {1, 2, 109, 0, 0, 0}, model::ItemTable(&cursor), shell),
                 jet::DataError);

    // Item 1 complete; item 2 up to its failing hit points; item 109 and the later
    // passes never reached.
    CItem expected = plainSums(1, 1001);
    // Item 2's guarded block had finished, giving 3 + 3 here. Its price is not in the 1001, and
    // armour stays zero even for the complete item 1, because it belongs to a later pass.
    expected.intItemStreP = 6;
    expected.intItemAgilP = 4;
    expected.intItemInteP = 2;
    expected.intItemAtakP = 8;
    expectSameItem(item, expected, "NULL hit points");
    EXPECT_TRUE(shell.events.empty());
}

TEST(ItemCalc, WithoutATable) {
    RecordingShell shell;
    CItem item;
    ItemCalc(item, {0, 0, 0, 0, 0, 0}, model::ItemTable(), shell);
    expectSameItem(item, CItem{}, "empty inventory reads nothing");
    EXPECT_TRUE(shell.events.empty());

    // One filled slot is enough to fail. The guarded block reports once and carries on, then an
    // unguarded read throws, which is why the test sees both an event and an exception.
    EXPECT_THROW(ItemCalc(item, {5, 0, 0, 0, 0, 0}, model::ItemTable(), shell), jet::DataError);
    EXPECT_EQ(shell.events, dataStoreFailureEvents());
}

TEST(ItemCalc, ColumnsAreFoundAgainWhenTheTableLayoutChanges) {
    ItemRow item1 = plainItem(1);
    item1.hp = jet::Value::ofInteger(70);
    // The layout changes and then changes back, so column positions remembered from an earlier
    // table would show up. Hit points move from index 8 to 6; a stale 8 in the reversed table
    // would read the intelligence of 1 instead of 70.
    for (const bool reversed : {false, true, false}) {
        const jet::Table table = itemTable({item1}, std::nullopt, reversed);
        RecordingShell shell;
        const CItem item = calc(table, {1, 0, 0, 0, 0, 0}, shell);
        EXPECT_EQ(item.intItemHPP, 70);
        EXPECT_EQ(item.intItemSumMoney, 1001);
        EXPECT_EQ(item.intItemStreP, 3);
        EXPECT_TRUE(shell.events.empty());
    }
}

TEST(ItemCalc, SerialWithoutARowCountsTheRowTheCursorStandsOn) {
    const jet::Table table = itemTable({plainItem(1), plainItem(2)});
    RecordingShell shell;

    // Item 2 must stand before 50: the failed search leaves the cursor on its row, which is then
    // counted again, giving 1002 + 1002 = 2004.
    const CItem item = calc(table, {2, 50, 0, 0, 0, 0}, shell);

    CItem expected = plainSums(2, 2004);  // item 2 twice
    expected.sngItemArmrP = 14.0f;
    expectSameItem(item, expected, "no row for 50");
    EXPECT_TRUE(shell.events.empty());
}

TEST(ItemClear, ZeroesAllSixteenFields) {
    CItem item = plainSums(3, 999);
    // plainSums leaves these five fields at zero, so they are set here; otherwise the test would
    // pass even if ItemClear skipped them.
    item.intItemAtakQ = 15;
    item.sngItemArmrP = 4.5f;
    item.intItemMoveSpedAddA = 95;
    item.intItemMoveSpedAddB = 12;
    item.sngItemMpRegnB = 0.8f;

    item.ItemClear();

    expectSameItem(item, CItem{}, "cleared");
}

}  // namespace
