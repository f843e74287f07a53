// The ranking of the items by what buying each adds to a figure, on the sample tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/BuildEvaluation.h"
#include "model/ItemRanking.h"
#include "platform/jet/Value.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Build;
using builds::Figure;

using test_support::sampleHeroes;
using test_support::sampleItems;

// The serial numbers of the items the shops sell.
std::set<std::int32_t> soldItems() {
    // Both column lookups are dereferenced at once, so the sample table must have these two
    // columns.
    const std::size_t serial = *sampleItems().columnIndex("ItemSN");
    const std::size_t available = *sampleItems().columnIndex("ItemAvailable");
    std::set<std::int32_t> sold;
    for (const std::vector<jet::Value>& row : sampleItems().rows()) {
        const auto number = static_cast<std::int32_t>(jet::toInteger(row[serial]));
        // Both ends count: serials 1 and 144 are kept, while 0 or 145 would be dropped even if
        // marked available.
        if (number >= 1 && number <= 144 && jet::toBoolean(row[available])) {
            sold.insert(number);
        }
    }
    return sold;
}

TEST(SlotForPurchase, TakesTheFirstFreeSlotOrTheOneToReplace) {
    struct Case {
        // Zero marks a free slot, and slots left out of an initializer are zero too.
        std::array<std::int32_t, 6> slots;
        std::optional<std::size_t> replace;
        std::optional<std::size_t> expected;
    };
    // A free slot wins over the one to replace: in {98, 105, 0, 73} the first zero is at index 2,
    // so 2 is expected although 5 was asked for. With all six taken, index 3 is used as given,
    // while no index, or 6, which is past the last slot, gives no slot.
    const std::vector<Case> cases{
        {{}, std::nullopt, 0},
        {{98, 105, 0, 73}, 5, 2},
        {{1, 2, 3, 4, 5, 6}, 3, 3},
        {{1, 2, 3, 4, 5, 6}, std::nullopt, std::nullopt},
        {{1, 2, 3, 4, 5, 6}, 6, std::nullopt},
    };
    for (const Case& c : cases) {
        // 99 is only printed on failure, for a case with no slot to replace.
        EXPECT_EQ(builds::slotForPurchase(Build{39, 1, c.slots, {}}, c.replace), c.expected)
            << c.slots[0] << " replace " << c.replace.value_or(99);
    }
}

TEST(ItemRanking, EachGainIsTheFigureWithTheItemLessTheFigureWithout) {
    // With slot 2 offered for replacement, these builds cover each way to place an item: the first
    // has its first free slot at 4, the second at 0, and the third is full, so item 3 in slot 2
    // gives way.
    const std::vector<Build> builds{
        {39, 12, {98, 105, 107, 73, 0, 0}, {2, 3, 0, 5, 10, 4}},
        {17, 1, {}, {}},
        {5, 25, {1, 2, 3, 4, 5, 6}, {}},
    };
    for (const Build& build : builds) {
        const CHero base = builds::readHero(sampleHeroes(), build.heroSN);
        for (const Figure figure : {Figure::EffectiveHp, Figure::Dps, Figure::MoveSpeed}) {
            const builds::FigureContext context{4.0};
            const std::vector<builds::ItemGain> ranking =
                builds::rankItems(base, build, sampleItems(), figure, context, 2);
            ASSERT_EQ(ranking.size(), soldItems().size());
            // Measured on the build as it stands, so for the full build it still includes the item
            // to be replaced, and a gain there is net of that loss.
            const std::optional<extended::Real> without =
                builds::figureValue(builds::evaluate(base, build, sampleItems()), figure, context);
            // Dereferenced without a check because each build above has a free slot or lets slot 2
            // be replaced.
            const std::size_t slot = *builds::slotForPurchase(build, 2);
            for (const builds::ItemGain& gain : ranking) {
                EXPECT_TRUE(soldItems().contains(gain.serial)) << gain.serial;
                EXPECT_EQ(gain.slot, slot);
                // A fresh copy for every item keeps one purchase from adding to the next.
                Build bought = build;
                bought.slots[slot] = gain.serial;
                const std::optional<extended::Real> with = builds::figureValue(
                    builds::evaluate(base, bought, sampleItems()), figure, context);
                ASSERT_EQ(gain.value, with) << gain.serial;
                // Two empty optionals compare equal, so the check above can pass without a value;
                // this one must hold before both are dereferenced.
                ASSERT_TRUE(gain.gain && without);
                EXPECT_EQ(*gain.gain, *with - *without) << gain.serial;
                // A gain of 30 at a price of 1500 is 30 / 1500 * 1000 = 20 per 1000. A price of
                // zero or less must leave the quotient empty.
                if (gain.price > 0) {
                    EXPECT_NEAR(static_cast<double>(*gain.gainPer1000),
                                static_cast<double>(*gain.gain / gain.price * 1000), 1e-9);
                } else {
                    EXPECT_FALSE(gain.gainPer1000);
                }
            }
        }
    }
}

TEST(ItemRanking, PutsTheBestGainFirstAndEqualGainsInSerialOrder) {
    const Build build{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    const CHero base = builds::readHero(sampleHeroes(), build.heroSN);
    const std::vector<builds::ItemGain> ranking =
        builds::rankItems(base, build, sampleItems(), Figure::HitPoints, {}, std::nullopt);
    // Stops the test before front() is called on an empty vector.
    ASSERT_FALSE(ranking.empty());
    EXPECT_GT(*ranking.front().gain, 0);
    // Comparing neighbours is enough, since the order carries over from pair to pair; starting at
    // 1 gives the first comparison a predecessor.
    for (std::size_t i = 1; i < ranking.size(); ++i) {
        const builds::ItemGain& before = ranking[i - 1];
        const builds::ItemGain& after = ranking[i];
        ASSERT_GE(*before.gain, *after.gain) << after.serial;
        // Strictly less, so a serial listed twice in a row with the same gain fails as well.
        if (*before.gain == *after.gain) {
            EXPECT_LT(before.serial, after.serial);
        }
    }
    // Items that add no hit points tie at zero, so the order among them is the serial.
    EXPECT_TRUE(std::any_of(ranking.begin(), ranking.end(),
                            [](const builds::ItemGain& gain) { return *gain.gain == 0; }));
}

TEST(ItemRanking, AFullInventoryWithoutASlotToReplaceRanksNothing) {
    // No slot is zero and none is offered for replacement, the case in which slotForPurchase
    // returns nullopt; the ranking must then be empty, not a list of items without a slot.
    const Build full{39, 9, {1, 2, 3, 4, 5, 6}, {}};
    const CHero base = builds::readHero(sampleHeroes(), full.heroSN);
    EXPECT_TRUE(
        builds::rankItems(base, full, sampleItems(), Figure::Mana, {}, std::nullopt).empty());
}

}  // namespace

namespace {

TEST(ItemName, IsTheShopsNameOrNothing) {
    const std::size_t serial = *sampleItems().columnIndex("ItemSN");
    const std::size_t name = *sampleItems().columnIndex("ItenNameCN");
    const std::vector<jet::Value>& first = sampleItems().rows().front();
    // Serial and expected name come from the same row, so the check holds whichever item the table
    // lists first.
    EXPECT_EQ(
        builds::itemName(sampleItems(), static_cast<std::int32_t>(jet::toInteger(first[serial]))),
        jet::toText(first[name]));
    EXPECT_EQ(builds::itemName(sampleItems(), 9999), "");
}

}  // namespace
