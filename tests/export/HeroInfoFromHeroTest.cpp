/*
 * Follows one hero from its record to the exported lines: heroInfoInput combines the record's
 * texts with the captions that computeStaticPanel makes from its numbers, and heroInfoLines lays
 * them out. The numbers are chosen so that rounding, dropped zeros and the melee wording show in
 * the result.
 */
#include "export/HeroInfoFromHero.h"

#include <gtest/gtest.h>

#include "display/StaticPanel.h"
#include "export/HeroInfo.h"
#include "model/CommonHero.h"
#include "tests/support/HeroBuilders.h"

namespace {

// The skills have different texts filled in, at different places, so a line taken from the wrong
// skill or level shows.
CHero meleeHero() {
    CHero hero = test_support::heroOf({.strength = 16,
                                       .agility = 18,
                                       .intelligence = 22,
                                       .strengthGrowth = 1.5,
                                       .agilityGrowth = 1.85,
                                       .intelligenceGrowth = 2.0,
                                       .armour = 1.25f,
                                       .damageLow = 38,
                                       .damageHigh = 44,
                                       .moveSpeed = 300,
                                       .attackTime = 1.7f,
                                       .range = 0,
                                       .missileSpeed = 0,
                                       .attackAnimation = "0.4/0.5",
                                       .castAnimation = "0.3/0.6",
                                       .sight = "1800/800"});
    hero.strHeroTitlCN = "石拳";
    hero.strHeroTitlEN = "Stonefist";
    hero.strHeroNameCN = "格鲁姆";
    hero.strHeroNameEN = "Grum";
    hero.strHeroSkill1Name = "裂地";
    hero.strHeroSkill1Lv4 = "等级4：眩晕2秒。";
    hero.strHeroSkill2Note = "被动技能。";
    hero.strHeroSkill3Introduce = "投掷巨石。";
    hero.strHeroSkill4Name = "山崩";
    hero.strHeroSkill4Lv3 = "等级3：造成500点伤害。";
    return hero;
}

TEST(HeroInfoFromHeroTest, TakesTheRecordsTextsAndTheDetailCaptions) {
    const CHero hero = meleeHero();
    const auto input = heroinfo::heroInfoInput(hero, display::computeStaticPanel(hero, ".").detail,
                                               "   Vexa 6.72F", "2026-12-15 23:05:07");
    const auto lines = heroinfo::heroInfoLines(input);
    // The highest index read below is 41, so a shorter result has to stop the test here.
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[1], "VEXA版本:   Vexa 6.72F");
    EXPECT_EQ(lines[2], "2026-12-15 23:05:07");
    EXPECT_EQ(lines[4], "石拳\t\tStonefist");
    EXPECT_EQ(lines[5], "格鲁姆\t\tGrum");
    // The armour of 1.25 lies halfway between two one-decimal values and is shown rounded up, as
    // 1.3.
    EXPECT_EQ(lines[6], "初始攻击力: 38 - 44\t\t|初始护甲:1.3\t\t\t\t|攻击前/后摇:0.4/0.5");
    EXPECT_EQ(lines[7], "力量:16 + 1.5\t\t\t\t|移动速度:300\t\t\t\t|施法前/后摇摆:0.3/0.6");
    EXPECT_EQ(lines[8], "敏捷:18 + 1.85\t\t\t\t|射程:0\t\t\t\t\t\t|白天/夜间视野:1800/800");
    // A growth of 2.0 loses its decimals, while the attack time of 1.7 is padded to 1.70. With
    // range and missile speed both 0, the projectile speed reads as the word for melee.
    EXPECT_EQ(lines[9], "智力:22 + 2\t\t\t\t|基础攻击间隔:1.70\t|射速:近战");
    EXPECT_EQ(lines[12], "裂地");  // the skill name without the tab's brackets
    EXPECT_EQ(lines[18], "等级4：眩晕2秒。");
    EXPECT_EQ(lines[22], "被动技能。");
    EXPECT_EQ(lines[29], "投掷巨石。");
    EXPECT_EQ(lines[36], "山崩");
    EXPECT_EQ(lines[41], "等级3：造成500点伤害。");
}

}  // namespace
