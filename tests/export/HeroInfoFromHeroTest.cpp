#include "export/HeroInfoFromHero.h"

#include <gtest/gtest.h>

#include "display/StaticPanel.h"
#include "export/HeroInfo.h"
#include "model/CommonHero.h"

namespace {

CHero meleeHero() {
    CHero hero;
    hero.strHeroTitlCN = "石拳";
    hero.strHeroTitlEN = "Stonefist";
    hero.strHeroNameCN = "格鲁姆";
    hero.strHeroNameEN = "Grum";
    hero.intHeroAtak0 = 38;
    hero.intHeroAtak1 = 44;
    hero.sngHeroArmr0 = 1.25f;
    hero.intHeroStre0 = 16;
    hero.dblHeroStreG = 1.5;
    hero.intHeroAgil0 = 18;
    hero.dblHeroAgilG = 1.85;
    hero.intHeroInte0 = 22;
    hero.dblHeroInteG = 2.0;
    hero.intHeroMoveSped = 300;
    hero.intHeroAtakRnge = 0;
    hero.intHeroMislSped = 0;
    hero.sngHeroAtakTime = 1.7f;
    hero.strHeroAtakAnim = "0.4/0.5";
    hero.strHeroCastAnim = "0.3/0.6";
    hero.strHeroSigh = "1800/800";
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
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[1], "VEXA版本:   Vexa 6.72F");
    EXPECT_EQ(lines[2], "2026-12-15 23:05:07");
    EXPECT_EQ(lines[4], "石拳\t\tStonefist");
    EXPECT_EQ(lines[5], "格鲁姆\t\tGrum");
    EXPECT_EQ(lines[6], "初始攻击力: 38 - 44\t\t|初始护甲:1.3\t\t\t\t|攻击前/后摇:0.4/0.5");
    EXPECT_EQ(lines[7], "力量:16 + 1.5\t\t\t\t|移动速度:300\t\t\t\t|施法前/后摇摆:0.3/0.6");
    EXPECT_EQ(lines[8], "敏捷:18 + 1.85\t\t\t\t|射程:0\t\t\t\t\t\t|白天/夜间视野:1800/800");
    EXPECT_EQ(lines[9], "智力:22 + 2\t\t\t\t|基础攻击间隔:1.70\t|射速:近战");
    EXPECT_EQ(lines[12], "裂地");  // the skill name without the tab's brackets
    EXPECT_EQ(lines[18], "等级4：眩晕2秒。");
    EXPECT_EQ(lines[22], "被动技能。");
    EXPECT_EQ(lines[29], "投掷巨石。");
    EXPECT_EQ(lines[36], "山崩");
    EXPECT_EQ(lines[41], "等级3：造成500点伤害。");
}

}  // namespace
