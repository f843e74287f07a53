#include <gtest/gtest.h>

#include <limits>

#include "model/CommonHero.h"
#include "model/CommonItem.h"

namespace {

// A hero at the given level whose attributes do not grow, so that the whole values
// at any level are the level-1 values.
CHero flatHero(std::int32_t stre, std::int32_t agil, std::int32_t inte) {
    CHero hero;
    hero.intHeroAttr = 1;
    hero.intHeroStre0 = stre;
    hero.intHeroAgil0 = agil;
    hero.intHeroInte0 = inte;
    return hero;
}

TEST(HeroCalcData, WorkedExampleOfAStrengthHeroAtLevelFive) {
    CHero hero;
    hero.intHeroAttr = 1;
    hero.intHeroLvl = 5;
    hero.intHeroStre0 = 20;
    hero.intHeroAgil0 = 15;
    hero.intHeroInte0 = 14;
    hero.dblHeroStreG = 2.5;
    hero.dblHeroAgilG = 1.3;
    hero.dblHeroInteG = 1.6;
    hero.intHeroHP0 = 530;
    hero.intHeroMP0 = 182;
    hero.intHeroDef = 0;
    hero.intHeroAtak0 = 45;
    hero.intHeroAtak1 = 55;
    hero.intHeroMoveSped = 300;
    hero.sngHeroAtakTime = 1.7f;
    hero.sngHeroHpRegn0 = 0.25f;
    hero.sngHeroMpRegn0 = 0.01f;
    hero.intHeroExtraAgil = 2;
    hero.intHeroExtraAtak = 10;
    CItem item;
    item.intItemStreP = 6;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.dblHeroStreX, 30.0);
    EXPECT_EQ(hero.dblHeroAgilX, 20.2);
    EXPECT_EQ(hero.dblHeroInteX, 20.4);
    EXPECT_EQ(hero.intHeroStreX, 30);
    EXPECT_EQ(hero.intHeroAgilX, 20);
    EXPECT_EQ(hero.intHeroInteX, 20);
    EXPECT_EQ(hero.intHeroStreE, 6);
    EXPECT_EQ(hero.intHeroAgilE, 2);
    EXPECT_EQ(hero.intHeroInteE, 0);
    EXPECT_EQ(hero.intHeroHPX, 834);
    EXPECT_EQ(hero.intHeroMPX, 260);
    EXPECT_EQ(hero.intHeroArmrX, 2);
    EXPECT_EQ(hero.sngHeroArmrE, 0.28f);
    EXPECT_EQ(hero.intHeroAtakX, 55);
    EXPECT_EQ(hero.intHeroAtakY, 65);
    EXPECT_EQ(hero.intHeroAtakE, 13);
    EXPECT_EQ(hero.intHeroAtakTimeY, 122);
    EXPECT_EQ(hero.sngHeroAtakTimeX, 1.3934426f);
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
    EXPECT_EQ(hero.intHeroAgilX, 25);
}

TEST(HeroCalcData, LevelOneKeepsTheLevelOneValuesExactly) {
    CHero hero = flatHero(23, 0, 0);
    hero.dblHeroStreG = 2.9;
    hero.intHeroHP0 = 500;
    hero.intHeroExtraStre = 4;
    CItem item;
    item.intItemStreP = 3;
    item.intItemHPP = 200;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.dblHeroStreX, 23.0);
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
    CItem item;
    item.intItemAgilP = 15;
    item.sngItemArmrP = 5.0f;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.sngHeroArmrE, 11.5f);  // 25 * 0.14 + 5 + 3
}

TEST(HeroCalcData, DamageProductJustBelowAHalfRoundsDown) {
    // Mean base damage 55 times 10 % lies just below 5.5, as 0.01 is held just below.
    CHero hero = flatHero(10, 0, 0);
    hero.intHeroAtak0 = 50;
    hero.intHeroAtak1 = 60;
    CItem item;
    item.intItemAtakQ = 10;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.intHeroAtakE, 5);
}

TEST(HeroCalcData, WithoutPercentageBonusDamageIsTheFlatTermsAlone) {
    CHero hero = flatHero(10, 0, 0);
    hero.intHeroAtak0 = 50;
    hero.intHeroAtak1 = 60;
    hero.intHeroExtraStre = 7;
    hero.intHeroExtraAtakB = 11;
    CItem item;
    item.intItemAtakP = 20;

    HeroCalcData(hero, item);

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
        CHero hero = flatHero(5, 5, 5);
        hero.intHeroAttr = c.attr;
        hero.intHeroLvl = 2;
        hero.dblHeroStreG = 1.0;
        hero.dblHeroAgilG = 2.0;
        hero.dblHeroInteG = 3.0;
        hero.intHeroAtak0 = 40;
        hero.intHeroAtak1 = 44;
        hero.intHeroExtraStre = 10;
        hero.intHeroExtraAgil = 20;
        hero.intHeroExtraInte = 30;
        hero.intHeroExtraAtak = 100;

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
    CItem item;
    item.intItemHPP = 150;
    item.intItemMoveSpedAddA = 50;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.intHeroHPX, 150);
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
        CItem item;
        item.intItemAtakSpedAdd = c.itemSpeed;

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
        CItem item;
        item.intItemMoveSpedAddA = c.flat;
        item.intItemMoveSpedAddB = c.percent;

        HeroCalcData(hero, item);

        EXPECT_EQ(hero.intHeroMoveSpedX, c.speed) << c.base << " " << c.flat << " " << c.percent;
        EXPECT_EQ(hero.intHeroMoveSped, c.base);
    }
}

TEST(HeroCalcData, RegenerationAddsItemsAndRaisesIntelligencePart) {
    CHero hero = flatHero(10, 0, 50);
    hero.sngHeroHpRegn0 = 1.0f;
    hero.sngHeroMpRegn0 = 0.5f;
    CItem item;
    item.intItemHpRegnA = 2.0f;
    item.intItemMpRegnA = 50.0f;
    item.sngItemMpRegnB = 0.8f;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.sngHeroHpRegnX, 3.3f);  // 10 * 0.03 + 1 + 2
    EXPECT_EQ(hero.sngHeroMpRegnX, 4.3f);  // 1.5 * 50 * 0.04 + 0.5 + 0.8
}

TEST(HeroCalcData, IntegerSumsWrapAround) {
    CHero hero;
    hero.intHeroExtraStre = std::numeric_limits<std::int32_t>::max();
    CItem item;
    item.intItemStreP = 1;

    HeroCalcData(hero, item);

    EXPECT_EQ(hero.intHeroStreE, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(hero.intHeroHPX, std::numeric_limits<std::int32_t>::min());  // 2^31 * 19 mod 2^32
}

}  // namespace
