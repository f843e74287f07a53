/*
 * Checks how HeroCalcData turns a hero's level-1 values, growth, level and extras, together with
 * the summed item bonuses, into totals written back to the same hero. Attributes come first; their
 * truncated level values and their bonuses then feed health, mana, armour, damage, attack speed
 * and regeneration. The tests build a hero and an item sum, run the calculation and compare the
 * results exactly, floats included, because where and how a value is rounded is part of the
 * expected result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/HeroBuilders.h"

namespace {

// A hero at the given level whose attributes do not grow, so that the whole values
// at any level are the level-1 values.
CHero flatHero(std::int32_t stre, std::int32_t agil, std::int32_t inte) {
    // Attribute 1 makes strength the primary attribute, so a strength bonus also counts as bonus
    // damage in the tests that use this hero.
    return test_support::heroOf(
        {.attribute = 1, .strength = stre, .agility = agil, .intelligence = inte});
}

TEST(HeroCalcData, WorkedExampleOfAStrengthHeroAtLevelFive) {
    CHero hero = test_support::heroOf({.level = 5,
                                       .attribute = 1,
                                       .strength = 20,
                                       .agility = 15,
                                       .intelligence = 14,
                                       .strengthGrowth = 2.5,
                                       .agilityGrowth = 1.3,
                                       .intelligenceGrowth = 1.6,
                                       .hp = 530,
                                       .mp = 182,
                                       .fixedArmour = 0,
                                       .damageLow = 45,
                                       .damageHigh = 55,
                                       .moveSpeed = 300,
                                       .attackTime = 1.7f,
                                       .hpRegen = 0.25f,
                                       .mpRegen = 0.01f,
                                       .extraAgility = 2,
                                       .extraDamagePercent = 10});
    const CItem item = test_support::itemsOf({.strength = 6});

    HeroCalcData(hero, item);

    // Growth counts for the four levels above the first: 20 + 4 * 2.5 = 30, 15 + 4 * 1.3 = 20.2
    // and 14 + 4 * 1.6 = 20.4. The whole values below are these, cut down.
    EXPECT_EQ(hero.dblHeroStreX, 30.0);
    EXPECT_EQ(hero.dblHeroAgilX, 20.2);
    EXPECT_EQ(hero.dblHeroInteX, 20.4);
    EXPECT_EQ(hero.intHeroStreX, 30);
    EXPECT_EQ(hero.intHeroAgilX, 20);
    EXPECT_EQ(hero.intHeroInteX, 20);
    EXPECT_EQ(hero.intHeroStreE, 6);
    EXPECT_EQ(hero.intHeroAgilE, 2);
    EXPECT_EQ(hero.intHeroInteE, 0);
    // Health counts the strength above the level-1 value: 530 + (30 + 6 - 20) * 19 = 834. Mana
    // does the same with intelligence: 182 + (20 - 14) * 13 = 260.
    EXPECT_EQ(hero.intHeroHPX, 834);
    EXPECT_EQ(hero.intHeroMPX, 260);
    // Agility gives 20 * 0.14 - 1 = 1.8, rounded to 2. The 2 bonus agility goes to the separate
    // bonus armour, which is not rounded to a whole number: 2 * 0.14 = 0.28.
    EXPECT_EQ(hero.intHeroArmrX, 2);
    EXPECT_EQ(hero.sngHeroArmrE, 0.28f);
    // Both ends of the base damage rise by the 10 strength gained since level 1. The bonus is 10 %
    // of the mean 60 plus the 6 bonus strength, 6.6 rounded to 7, and then the 6 once more: 13.
    EXPECT_EQ(hero.intHeroAtakX, 55);
    EXPECT_EQ(hero.intHeroAtakY, 65);
    EXPECT_EQ(hero.intHeroAtakE, 13);
    // Speed is 100 + 20 + 2 = 122, and the interval is 1.7 / 1.22.
    EXPECT_EQ(hero.intHeroAtakTimeY, 122);
    EXPECT_EQ(hero.sngHeroAtakTimeX, 1.3934426f);
    // Health regeneration is 0.25 + 36 * 0.03 and mana regeneration 0.01 + 20 * 0.04.
    EXPECT_EQ(hero.sngHeroHpRegnX, 1.33f);
    EXPECT_EQ(hero.sngHeroMpRegnX, 0.81f);
    EXPECT_EQ(hero.intHeroMoveSpedX, 300);
    EXPECT_EQ(hero.intHeroMoveSped, 300);
}

TEST(HeroCalcData, TruncatesTheStoredDoubleNotTheExtendedSum) {
    // 10 * 0.7 + 18 lies just below 25 in extended precision but is 25.0 as a Double.
    CHero hero = flatHero(0, 18, 0);
    hero.intHeroLvl = 11;
    hero.dblHeroAgilG = 0.7;

    HeroCalcData(hero, CItem{});

    EXPECT_EQ(hero.dblHeroAgilX, 25.0);
    // Cutting the sum before it is stored as a double would give 24.
    EXPECT_EQ(hero.intHeroAgilX, 25);
}

TEST(HeroCalcData, LevelOneKeepsTheLevelOneValuesExactly) {
    CHero hero = flatHero(23, 0, 0);
    hero.dblHeroStreG = 2.9;
    hero.intHeroHP0 = 500;
    hero.intHeroExtraStre = 4;
    const CItem item = test_support::itemsOf({.strength = 3, .hp = 200});

    HeroCalcData(hero, item);

    // At level 1 the growth of 2.9 is multiplied by zero levels, so it must leave no trace.
    EXPECT_EQ(hero.dblHeroStreX, 23.0);
    // The 23 level-1 strength adds no health; just the bonus strength, 4 + 3 = 7, is worth 19
    // each.
    EXPECT_EQ(hero.intHeroHPX, 500 + 19 * 7 + 200);
}

TEST(HeroCalcData, ArmourTiesRoundToEven) {
    struct Case {
        std::int32_t agility;
        std::int32_t def;
        std::int32_t armour;
    };
    const Case cases[] = {
        {25, 0, 2},                // 2.5
        {25, 1, 4},                // 3.5
        {125, 0, 16},              // 16.5
        {0, 0, -1},   {20, 3, 5},  // 4.8
    };
    // The value before rounding is agility * 0.14 + def - 1. For 25 agility that is 2.5, which
    // goes down to 2; one more def makes 3.5, which goes up to 4.
    for (const Case& c : cases) {
        CHero hero = flatHero(0, c.agility, 0);
        hero.intHeroDef = c.def;
        HeroCalcData(hero, CItem{});
        EXPECT_EQ(hero.intHeroArmrX, c.armour) << c.agility << " agility, def " << c.def;
    }
}

TEST(HeroCalcData, BonusArmourAddsBonusAgilityItemsAndExtras) {
    CHero hero = flatHero(0, 0, 0);
    hero.intHeroExtraAgil = 10;
    hero.intHeroExtraArmr = 3;
    const CItem item = test_support::itemsOf({.agility = 15, .armour = 5.0f});

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.sngHeroArmrE, 11.5f);  // 25 * 0.14 + 5 + 3
}

TEST(HeroCalcData, DamageProductJustBelowAHalfRoundsDown) {
    // Mean base damage 55 times 10 % lies just below 5.5, as 0.01 is held just below.
    CHero hero = flatHero(10, 0, 0);
    hero.intHeroAtak0 = 50;
    hero.intHeroAtak1 = 60;
    const CItem item = test_support::itemsOf({.damagePercent = 10});

    HeroCalcData(hero, item);

    // An exact 5.5 would round to the even 6, so the result shows whether the product kept its
    // extended-precision error. Strength has no bonus here and adds nothing.
    EXPECT_EQ(hero.intHeroAtakE, 5);
}

TEST(HeroCalcData, WithoutPercentageBonusDamageIsTheFlatTermsAlone) {
    CHero hero = flatHero(10, 0, 0);
    hero.intHeroAtak0 = 50;
    hero.intHeroAtak1 = 60;
    hero.intHeroExtraStre = 7;
    hero.intHeroExtraAtakB = 11;
    const CItem item = test_support::itemsOf({.damage = 20});

    HeroCalcData(hero, item);

    // The 10 level-1 strength is not part of the sum; the terms are the item damage, the bonus
    // strength and the extra damage.
    EXPECT_EQ(hero.intHeroAtakE, 20 + 7 + 11);
}

TEST(HeroCalcData, PrimaryAttributeChoosesTheDamageAttribute) {
    // From level 1 to 2 strength grows by 1, agility by 2, intelligence by 3; the
    // bonuses are 10, 20 and 30; the extras add 100 % of the base damage.
    struct Case {
        std::int32_t attr;
        std::int32_t atakX;
        std::int32_t atakY;
        std::int32_t atakE;
    };
    const Case cases[] = {
        {1, 41, 45, 63},   // round((86 / 2 + 10) * 1) + 10
        {2, 42, 46, 84},   // round((88 / 2 + 20) * 1) + 20
        {3, 43, 47, 105},  // round((90 / 2 + 30) * 1) + 30
    };
    for (const Case& c : cases) {
        CHero hero = test_support::heroOf({.level = 2,
                                           .attribute = c.attr,
                                           .strength = 5,
                                           .agility = 5,
                                           .intelligence = 5,
                                           .strengthGrowth = 1.0,
                                           .agilityGrowth = 2.0,
                                           .intelligenceGrowth = 3.0,
                                           .damageLow = 40,
                                           .damageHigh = 44,
                                           .extraStrength = 10,
                                           .extraAgility = 20,
                                           .extraIntelligence = 30,
                                           .extraDamagePercent = 100});

        // Growth of the primary attribute goes into both ends of the base damage, while its bonus
        // counts twice: inside the percentage and again as a flat term. For agility the ends are
        // 42 and 46, and the bonus is (44 + 20) + 20 = 84.
        HeroCalcData(hero, CItem{});

        EXPECT_EQ(hero.intHeroAtakX, c.atakX) << "attribute " << c.attr;
        EXPECT_EQ(hero.intHeroAtakY, c.atakY) << "attribute " << c.attr;
        EXPECT_EQ(hero.intHeroAtakE, c.atakE) << "attribute " << c.attr;
    }
}

TEST(HeroCalcData, OtherAttributeCodesLeaveTheAttackFields) {
    for (std::int32_t attr : {0, 4, -1}) {
        CHero hero = flatHero(10, 10, 10);
        hero.intHeroAttr = attr;
        hero.intHeroAtak0 = 50;
        // Marker values that the calculation would not produce by chance; if they survive, the
        // attack fields were not written.
        hero.intHeroAtakX = 11;
        hero.intHeroAtakY = 12;
        hero.intHeroAtakE = 13;

        HeroCalcData(hero, CItem{});

        EXPECT_EQ(hero.intHeroAtakX, 11) << attr;
        EXPECT_EQ(hero.intHeroAtakY, 12) << attr;
        EXPECT_EQ(hero.intHeroAtakE, 13) << attr;
        EXPECT_EQ(hero.intHeroAtakTimeY, 110) << attr;  // the other steps still run
    }
}

TEST(HeroCalcData, NoHeroYetComputesFromZerosAndItems) {
    CHero hero;
    const CItem item = test_support::itemsOf({.hp = 150, .moveSpeed = 50});

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.intHeroHPX, 150);
    // With no agility the armour formula leaves its constant, 0 * 0.14 - 1 = -1. Likewise speed
    // falls back to 100, and a base attack time of zero gives an interval of zero.
    EXPECT_EQ(hero.intHeroArmrX, -1);
    EXPECT_EQ(hero.intHeroAtakTimeY, 100);
    EXPECT_EQ(hero.sngHeroAtakTimeX, 0.0f);
    EXPECT_EQ(hero.intHeroMoveSpedX, 50);
    EXPECT_EQ(hero.intHeroAtakX, 0);
    EXPECT_EQ(hero.intHeroAtakE, 0);
}

TEST(HeroCalcData, AttackSpeedIsClampedAndTheIntervalFollows) {
    struct Case {
        std::int32_t agility;
        std::int32_t extraAgility;
        std::int32_t itemSpeed;
        std::int32_t speed;
        float interval;
    };
    const Case cases[] = {
        {300, 150, 0, 500, 0.34f},  // 550 capped
        {10, -210, 0, 20, 8.5f},    // -100 raised to the floor: five times 1.7
        {0, -80, 0, 20, 8.5f},      // exactly 20
        {0, 0, 100, 200, 0.85f},
    };
    for (const Case& c : cases) {
        CHero hero = flatHero(0, c.agility, 0);
        hero.intHeroExtraAgil = c.extraAgility;
        hero.sngHeroAtakTime = 1.7f;
        const CItem item = test_support::itemsOf({.attackSpeed = c.itemSpeed});

        // Speed is 100 plus agility, bonus agility and item speed, held between 20 and 500. The
        // clamp has to come before the interval, 1.7 * 100 / speed: the second case would
        // otherwise divide by -100 and get a negative interval.
        HeroCalcData(hero, item);

        EXPECT_EQ(hero.intHeroAtakTimeY, c.speed) << c.agility << " + " << c.extraAgility;
        EXPECT_EQ(hero.sngHeroAtakTimeX, c.interval) << c.agility << " + " << c.extraAgility;
    }
}

TEST(HeroCalcData, MovementSpeedIsClampedWithoutTouchingTheBase) {
    struct Case {
        std::int32_t base;
        std::int32_t flat;
        std::int32_t percent;
        std::int32_t speed;
    };
    const Case cases[] = {
        {350, 120, 17, 522},  // 1.17 * 470 = 550
        {300, 0, 0, 300},
        {300, 0, 10, 330},
        {-100, 20, 0, 0},
    };
    for (const Case& c : cases) {
        CHero hero;
        hero.intHeroMoveSped = c.base;
        const CItem item =
            test_support::itemsOf({.moveSpeed = c.flat, .moveSpeedPercent = c.percent});

        // The flat bonus is added before the percentage applies, and the result is held between 0
        // and 522: -100 + 20 = -80 becomes 0.
        HeroCalcData(hero, item);

        EXPECT_EQ(hero.intHeroMoveSpedX, c.speed) << c.base << " " << c.flat << " " << c.percent;
        // The result has its own field. Writing it over the base would add the item bonuses again
        // at the next calculation.
        EXPECT_EQ(hero.intHeroMoveSped, c.base);
    }
}

TEST(HeroCalcData, RegenerationAddsItemsAndRaisesIntelligencePart) {
    CHero hero = flatHero(10, 0, 50);
    hero.sngHeroHpRegn0 = 1.0f;
    hero.sngHeroMpRegn0 = 0.5f;
    const CItem item =
        test_support::itemsOf({.hpRegen = 2.0f, .mpRegenPercent = 50.0f, .mpRegen = 0.8f});

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.sngHeroHpRegnX, 3.3f);  // 10 * 0.03 + 1 + 2
    // The 50 % raises the intelligence part alone; applied to the whole sum it would give 3.3 *
    // 1.5 = 4.95.
    EXPECT_EQ(hero.sngHeroMpRegnX, 4.3f);  // 1.5 * 50 * 0.04 + 0.5 + 0.8
}

TEST(HeroCalcData, IntegerSumsWrapAround) {
    CHero hero;
    hero.intHeroExtraStre = std::numeric_limits<std::int32_t>::max();
    const CItem item = test_support::itemsOf({.strength = 1});

    HeroCalcData(hero, item);

    // One past the largest value must come out as the smallest. Signed overflow is undefined in
    // C++, so plain int addition cannot promise this.
    EXPECT_EQ(hero.intHeroStreE, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(hero.intHeroHPX, std::numeric_limits<std::int32_t>::min());  // 2^31 * 19 mod 2^32
}

}  // namespace
