/*
 * Compares builds::evaluate with the same work done step by step, and checks the figures computed
 * from its result. The step-by-step side reads a hero, applies level and extras, sums the items,
 * derives the hero's values and then the total armour; each step reads what the earlier ones left
 * in the two records. The remaining tests check that a base record can be reused, that unreadable
 * data raises EvaluationError, and that effective hit points and damage per second have no value
 * where their formula breaks down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/BuildFigures.h"
#include "model/ExtendedArithmetic.h"
#include "model/TotalArmour.h"
#include "tests/support/HeroTableFixture.h"
#include "tests/support/RecordingShell.h"

namespace {

using builds::Build;
using builds::BuildStats;
using builds::Figure;

// Items 1 to 3 and the special items 73, 98, 102, 105 and 107, each with its own
// bonuses so that a wrong row shows in the sums.
jet::Table itemTable() {
    std::vector<test_support::Row> rows;
    for (const std::int64_t serial : {1, 2, 3, 73, 98, 102, 105, 107}) {
        test_support::Row row;
        row["ItemSN"] = jet::Value::ofInteger(serial);
        // Price, hit points and mana grow with the serial and so differ in each row. The
        // remainders below repeat, but not all together: items 3 and 73 both give strength 3, yet
        // intelligence 0 and 1.
        row["ItemPrice"] = jet::Value::ofInteger(100 * serial);
        row["ItemStrengthAdd"] = jet::Value::ofInteger(serial % 7);
        row["ItemAgilityAdd"] = jet::Value::ofInteger(serial % 5);
        row["ItemIntelligenceAdd"] = jet::Value::ofInteger(serial % 3);
        row["ItemAttackAddA"] = jet::Value::ofInteger(serial % 11);
        row["ItemHPAdd"] = jet::Value::ofInteger(10 * serial);
        row["ItemMPAdd"] = jet::Value::ofInteger(5 * serial);
        row["ItemAttackSpeedAdd"] = jet::Value::ofInteger(serial % 13);
        // Halves and quarters are exact in binary, so adding them brings no rounding of its own
        // into the comparison.
        row["ItemArmorAdd"] = jet::Value::ofReal(0.5 * (serial % 4));
        row["ItemHPRegainA"] = jet::Value::ofReal(0.25 * (serial % 3));
        row["ItemHPRegainB"] = jet::Value::ofReal(0.0);
        row["ItemMPRegainA"] = jet::Value::ofReal(serial % 2 == 0 ? 50.0 : 0.0);
        rows.push_back(row);
    }
    return test_support::tableOf("ItemData", rows);
}

// The chain as the main window runs it on its globals, on local records.
BuildStats byHand(const jet::Table& heroes, const jet::Table& items, const Build& build) {
    test_support::RecordingShell shell;
    BuildStats stats;
    // The serial is the key by which HeroReadData finds its row, so it must be set before the
    // read.
    stats.hero.intHeroSN = build.heroSN;
    jet::Cursor heroCursor(heroes);
    HeroReadData(stats.hero, &heroCursor, shell);
    builds::applyLevelAndExtras(stats.hero, build);
    jet::Cursor itemCursor(items);
    ItemCalc(stats.item, build.slots, model::ItemTable(&itemCursor), shell);
    // Needs both records filled: the hero with its level and extras, and the item sums. Total
    // armour comes last because it is taken from the records after this step.
    HeroCalcData(stats.hero, stats.item);
    stats.totalArmour = model::totalArmour(stats.hero, stats.item);
    return stats;
}

TEST(BuildEvaluation, GivesWhatTheChainGivesForEveryKindOfBuild) {
    const jet::Table heroes =
        test_support::heroTable({test_support::heroRow(1), test_support::heroRow(2)});
    const jet::Table items = itemTable();
    // Each case gives hero, level, six slots (0 is an empty one) and extras. Repeated items and
    // negative extras are included because they take other paths than a plain sum of different
    // items.
    const std::vector<Build> cases = {
        {1, 1, {}, {}},
        {2, 25, {1, 2, 3, 0, 0, 0}, {}},
        {1, 7, {73, 73, 98, 102, 0, 0}, {3, -2, 5, 4, 10, 7}},
        {2, 12, {105, 105, 107, 107, 1, 0}, {0, 0, 0, -3, 0, 0}},
    };
    for (const Build& build : cases) {
        // Hero and level share one number, so a failure marked 225 belongs to hero 2 at level 25.
        SCOPED_TRACE(build.heroSN * 100 + build.level);
        const BuildStats expected = byHand(heroes, items, build);
        const BuildStats got = builds::evaluate(heroes, items, build);
        EXPECT_EQ(got.hero.intHeroHPX, expected.hero.intHeroHPX);
        EXPECT_EQ(got.hero.intHeroMPX, expected.hero.intHeroMPX);
        EXPECT_EQ(got.hero.intHeroAtakE, expected.hero.intHeroAtakE);
        // Exact equality also for the real values: both routes must do the same operations in the
        // same order, or the last bits differ.
        EXPECT_EQ(got.hero.sngHeroAtakTimeX, expected.hero.sngHeroAtakTimeX);
        EXPECT_EQ(got.hero.sngHeroHpRegnX, expected.hero.sngHeroHpRegnX);
        EXPECT_EQ(got.hero.sngHeroMpRegnX, expected.hero.sngHeroMpRegnX);
        EXPECT_EQ(got.hero.intHeroMoveSpedX, expected.hero.intHeroMoveSpedX);
        EXPECT_EQ(got.item.intItemSumMoney, expected.item.intItemSumMoney);
        EXPECT_EQ(got.totalArmour, expected.totalArmour);
        EXPECT_EQ(builds::buildOf(got.hero, build.slots), build);
    }
}

TEST(BuildEvaluation, LeavesTheBaseRecordAsItWas) {
    const jet::Table heroes = test_support::heroTable({test_support::heroRow(4)});
    const CHero base = builds::readHero(heroes, 4);
    // Slots and extras not listed are zero, so this is level 9 with two items and one extra.
    const BuildStats stats = builds::evaluate(base, {4, 9, {1, 2}, {5}}, itemTable());
    EXPECT_EQ(base.intHeroLvl, 1);
    EXPECT_EQ(base.intHeroExtraStre, 0);
    EXPECT_EQ(base.intHeroHPX, 0);
    // Shows that the level did reach the result, so the unchanged base above is not just the
    // effect of nothing having been applied.
    EXPECT_EQ(stats.hero.intHeroLvl, 9);
}

TEST(BuildEvaluation, RefusesWhatCannotBeRead) {
    const jet::Table heroes = test_support::heroTable({test_support::heroRow(1)});
    // HeroReadData itself takes whatever row the cursor stands on when the serial is absent;
    // readHero has to turn that case into an error.
    EXPECT_THROW(builds::readHero(heroes, 2), builds::EvaluationError);

    // The row can be found by its serial but holds no other column, so the failure comes from
    // reading the bonuses, not from the lookup.
    test_support::Row noPrice;
    noPrice["ItemSN"] = jet::Value::ofInteger(1);
    const jet::Table items = test_support::tableOf("ItemData", {noPrice});
    EXPECT_THROW(builds::evaluate(heroes, items, {1, 1, {1}, {}}), builds::EvaluationError);
}

BuildStats statsWith(std::int32_t hp, double armour) {
    BuildStats stats;
    stats.hero.intHeroHPX = hp;
    stats.totalArmour = armour;
    return stats;
}

TEST(BuildFigures, EffectiveHpFollowsTheArmourReduction) {
    // The constant is used instead of the literal 0.06 because the comparison is exact and a
    // double 0.06 has fewer bits. The three values are 1600, 1000 and 200.
    EXPECT_EQ(builds::effectiveHp(statsWith(1000, 10.0)), 1000 * (1 + extended::k0_06 * 10));
    EXPECT_EQ(builds::effectiveHp(statsWith(1000, 0.0)), 1000.0);
    EXPECT_EQ(builds::effectiveHp(statsWith(500, -10.0)), 500 * (1 + extended::k0_06 * -10));
    // At about -16.67 armour the factor 1 + 0.06 * armour comes to about 0, and at -20 it is -0.2.
    // Neither gives a usable number of hit points, so the result is empty.
    EXPECT_FALSE(builds::effectiveHp(statsWith(1000, -100.0 / 6.0)));
    EXPECT_FALSE(builds::effectiveHp(statsWith(1000, -20.0)));
}

TEST(BuildFigures, DamagePerSecondIsTheAverageHitOverTheInterval) {
    BuildStats stats;
    stats.hero.intHeroAtakX = 40;
    stats.hero.intHeroAtakY = 51;
    stats.hero.intHeroAtakE = 9;
    stats.hero.sngHeroAtakTimeX = 1.25f;
    // (40 + 51) / 2 + 9 = 54.5. Over 1.25 seconds that is 43.6 per second, and against 5 armour it
    // is divided by 1.3, about 33.54.
    EXPECT_EQ(builds::averageAttack(stats.hero), 54.5);
    EXPECT_EQ(builds::damagePerSecond(stats, 0.0), extended::Real(54.5) / 1.25);
    EXPECT_EQ(builds::damagePerSecond(stats, 5.0),
              extended::Real(54.5) / 1.25 / (1 + extended::k0_06 * 5));
    // Armour -50 makes the divisor 1 - 3 = -2, and the interval of 0 below would divide by zero;
    // both give no value instead of a negative or infinite one.
    EXPECT_FALSE(builds::damagePerSecond(stats, -50.0));
    stats.hero.sngHeroAtakTimeX = 0.0f;
    EXPECT_FALSE(builds::damagePerSecond(stats, 0.0));
}

TEST(BuildFigures, EveryKeyNamesItsOwnFigure) {
    for (const builds::FigureInfo& info : builds::allFigures()) {
        EXPECT_EQ(builds::figureByKey(info.key), info.figure);
        // Compares addresses: figureInfo must return the entry of the shared table itself, not a
        // copy of it.
        EXPECT_EQ(&builds::figureInfo(info.figure), &info);
    }
    EXPECT_FALSE(builds::figureByKey("EHP"));
    EXPECT_FALSE(builds::figureByKey(""));
}

}  // namespace
