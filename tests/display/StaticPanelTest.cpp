/*
 * Checks how a hero record becomes the texts that do not depend on level or items: captions and
 * tooltips, the detail tab, and two memos of lines for each of four skills. Most tests start from
 * one ranged hero and overwrite the fields under test, while an empty record covers the defaults.
 * Numbers pass through the formatters with a given separator, and skill texts are split at line
 * breaks before they enter a memo. The splitting is also tested alone, because the number of lines
 * in a memo depends on it.
 */
#include "display/StaticPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CommonHero.h"
#include "tests/support/HeroBuilders.h"

namespace {

using Lines = std::vector<std::string>;

// A ranged agility hero with every text field distinct, so a field written to the
// wrong control shows.
CHero rangedHero() {
    // The numbers are chosen so that their formats differ in the result: a growth of 2.0 must lose
    // its decimals, 1.85 must keep both, and the interval 1.7 must gain a zero.
    CHero h = test_support::heroOf({.strength = 16,
                                    .agility = 22,
                                    .intelligence = 18,
                                    .strengthGrowth = 1.5,
                                    .agilityGrowth = 2.0,
                                    .intelligenceGrowth = 1.85,
                                    .hp = 530,
                                    .mp = 182,
                                    .armour = 1.3f,
                                    .damageLow = 38,
                                    .damageHigh = 44,
                                    .moveSpeed = 300,
                                    .attackTime = 1.7f,
                                    .range = 600,
                                    .missileSpeed = 900,
                                    .attackAnimation = "0.3/0.7",
                                    .castAnimation = "0.5/0.5",
                                    .sight = "1800/800"});
    h.strHeroTitlCN = "霜林游侠";
    h.strHeroTitlEN = "Frostwood Ranger";
    h.strHeroNameCN = "艾琳";
    h.strHeroNameEN = "Aerin";
    h.strHeroStory = "她在北境长大。";
    h.strHeroSkill1Name = "冰箭";
    h.strHeroSkill1Introduce = "射出寒冰之箭。";
    h.strHeroSkill1Note = "可以自动施放。";
    h.strHeroSkill1Lv1 = "1级:减速10%";
    h.strHeroSkill1Lv2 = "2级:减速20%";
    h.strHeroSkill1Lv3 = "3级:减速30%";
    h.strHeroSkill1Lv4 = "4级:减速40%";
    h.strHeroSkill2Name = "疾风步";
    h.strHeroSkill2Introduce = "短时间内加快移动。";
    // Left empty so that the memo test can show that an empty note still takes up a line.
    h.strHeroSkill2Note = "";
    h.strHeroSkill2Lv1 = "a1";
    h.strHeroSkill2Lv2 = "a2";
    h.strHeroSkill2Lv3 = "a3";
    h.strHeroSkill2Lv4 = "a4";
    h.strHeroSkill3Name = "鹰眼";
    h.strHeroSkill3Introduce = "被动技能。";
    h.strHeroSkill3Note = "n3";
    h.strHeroSkill3Lv1 = "b1";
    h.strHeroSkill3Lv2 = "b2";
    h.strHeroSkill3Lv3 = "b3";
    h.strHeroSkill3Lv4 = "b4";
    h.strHeroSkill4Name = "箭雨";
    h.strHeroSkill4Introduce = "终极技能。";
    h.strHeroSkill4Note = "n4";
    h.strHeroSkill4Lv1 = "c1";
    h.strHeroSkill4Lv2 = "c2";
    h.strHeroSkill4Lv3 = "c3";
    return h;
}

// The Chinese title fills three captions, while the English title and name appear only as
// tooltips. The attack range is written in two ways, "38-44" on the first tab and "38 - 44" on the
// detail tab, so the two texts cannot be shared.
TEST(StaticPanel, WritesEveryControlFromTheRecord) {
    const display::StaticPanel p = display::computeStaticPanel(rangedHero(), ".");
    EXPECT_EQ(p.stxtHpMpCaption, "530/182");
    EXPECT_EQ(p.tabSheet1Caption, "霜林游侠");
    EXPECT_EQ(p.stxtTitle1Caption, "霜林游侠");
    EXPECT_EQ(p.stxtTitle3Caption, "霜林游侠");
    EXPECT_EQ(p.stxtName2Caption, "艾琳");
    EXPECT_EQ(p.stxtTitle1Hint, "Frostwood Ranger");
    EXPECT_EQ(p.stxtName2Hint, "Aerin");
    EXPECT_EQ(p.imgHeroFaceHint, "她在北境长大。");
    EXPECT_EQ(p.stxtStre1Caption, "16");
    EXPECT_EQ(p.stxtAgil1Caption, "22");
    EXPECT_EQ(p.stxtInte1Caption, "18");
    EXPECT_EQ(p.stxtAtak1Caption, "38-44");
    EXPECT_EQ(p.stxtAtakRnge1Caption, "600");
    // The float nearest 1.3 lies slightly below it, and rounding to one decimal hides that.
    EXPECT_EQ(p.stxtArmr00Caption, "1.3");
    EXPECT_EQ(p.detail.stxtAtak2, "38 - 44");
    EXPECT_EQ(p.detail.stxtStre2, "16 + 1.5");
    // Growth uses the general form without trailing zeros, so 2.0 reads "2", whereas armour and
    // interval keep a fixed number of decimals.
    EXPECT_EQ(p.detail.stxtAgil2, "22 + 2");
    EXPECT_EQ(p.detail.stxtInte2, "18 + 1.85");
    EXPECT_EQ(p.detail.stxtArmr01, "1.3");
    EXPECT_EQ(p.detail.stxtMoveSped, "300");
    EXPECT_EQ(p.detail.stxtAtakRnge2, "600");
    EXPECT_EQ(p.detail.stxtMislSped, "900");
    EXPECT_EQ(p.detail.stxtAtakAnim, "0.3/0.7");
    EXPECT_EQ(p.detail.stxtCastAnim, "0.5/0.5");
    EXPECT_EQ(p.detail.stxtAtakTime0, "1.70");
    EXPECT_EQ(p.detail.stxtsigh, "1800/800");
    EXPECT_EQ(p.skillTabCaptions[0], "冰箭");
    EXPECT_EQ(p.skillTabCaptions[1], "疾风步");
    EXPECT_EQ(p.skillTabCaptions[2], "鹰眼");
    EXPECT_EQ(p.skillTabCaptions[3], "箭雨");
}

TEST(StaticPanel, MeleeHeroShowsMeleeOnTheFirstTabAndZeroRangeOnTheDetailTab) {
    CHero h = rangedHero();
    // Range and missile speed are both set to zero, as for a hero without a projectile. The first
    // tab then replaces the range by 近战, the detail tab keeps the number 0 for the range, and the
    // missile speed there reads 近战.
    h.intHeroAtakRnge = 0;
    h.intHeroMislSped = 0;
    const display::StaticPanel p = display::computeStaticPanel(h, ".");
    EXPECT_EQ(p.stxtAtakRnge1Caption, "近战");
    EXPECT_EQ(p.detail.stxtAtakRnge2, "0");
    EXPECT_EQ(p.detail.stxtMislSped, "近战");
}

// One row sets three unrelated numbers at once, each with its own format: one decimal for armour,
// two for the attack interval, and as many as needed for the growth.
struct NumberCase {
    float armour;
    float attackTime;
    double strengthGrowth;
    const char* armourText;
    const char* attackTimeText;
    const char* strengthText;
};

class StaticPanelNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StaticPanelNumbers, ArmourIntervalAndGrowthTexts) {
    CHero h = rangedHero();
    h.sngHeroArmr0 = GetParam().armour;
    h.sngHeroAtakTime = GetParam().attackTime;
    h.dblHeroStreG = GetParam().strengthGrowth;
    const display::StaticPanel p = display::computeStaticPanel(h, ".");
    // Armour is written to two controls, which must agree.
    EXPECT_EQ(p.stxtArmr00Caption, GetParam().armourText);
    EXPECT_EQ(p.detail.stxtArmr01, GetParam().armourText);
    EXPECT_EQ(p.detail.stxtAtakTime0, GetParam().attackTimeText);
    EXPECT_EQ(p.detail.stxtStre2, GetParam().strengthText);
}

// 1.25 and 1.125 are exact in binary, so they are true ties and go away from zero to 1.3 and 1.13.
// The plus sign before the growth is fixed text, so a growth of -0.5 reads "16 + -0.5", and a
// growth of zero is still written.
INSTANTIATE_TEST_SUITE_P(
    Values, StaticPanelNumbers,
    ::testing::Values(NumberCase{1.3f, 1.7f, 1.5, "1.3", "1.70", "16 + 1.5"},
                      NumberCase{0.0f, 1.45f, 2.0, "0.0", "1.45", "16 + 2"},
                      NumberCase{1.25f, 2.0f, 0.0, "1.3", "2.00", "16 + 0"},
                      NumberCase{-1.0f, 1.125f, -0.5, "-1.0", "1.13", "16 + -0.5"},
                      NumberCase{12.46f, 0.5f, 2.85, "12.5", "0.50", "16 + 2.85"}));

// The separator has to reach both kinds of format, the fixed decimals of armour and interval and
// the general form of the growth.
TEST(StaticPanel, NumbersFollowTheGivenSeparator) {
    const display::StaticPanel p = display::computeStaticPanel(rangedHero(), ",");
    EXPECT_EQ(p.stxtArmr00Caption, "1,3");
    EXPECT_EQ(p.detail.stxtAtakTime0, "1,70");
    EXPECT_EQ(p.detail.stxtInte2, "18 + 1,85");
}

TEST(StaticPanel, SkillMemosHoldNameIntroductionNoteAndLevels) {
    const display::StaticPanel p = display::computeStaticPanel(rangedHero(), ".");
    // The left memo holds the name in brackets, the introduction and the note in that order; the
    // right memo holds one entry per skill level.
    EXPECT_EQ(p.skillMemos[0].left, (Lines{"【冰箭】", "射出寒冰之箭。", "可以自动施放。"}));
    EXPECT_EQ(p.skillMemos[0].right,
              (Lines{"1级:减速10%", "2级:减速20%", "3级:减速30%", "4级:减速40%"}));
    // The empty note stays as an empty last line, so the memo keeps its three entries.
    EXPECT_EQ(p.skillMemos[1].left, (Lines{"【疾风步】", "短时间内加快移动。", ""}));
    EXPECT_EQ(p.skillMemos[1].right, (Lines{"a1", "a2", "a3", "a4"}));
    EXPECT_EQ(p.skillMemos[2].left, (Lines{"【鹰眼】", "被动技能。", "n3"}));
    EXPECT_EQ(p.skillMemos[2].right, (Lines{"b1", "b2", "b3", "b4"}));
    // The fourth skill has three levels.
    EXPECT_EQ(p.skillMemos[3].left, (Lines{"【箭雨】", "终极技能。", "n4"}));
    EXPECT_EQ(p.skillMemos[3].right, (Lines{"c1", "c2", "c3"}));
}

TEST(StaticPanel, EmptyHeroGivesEmptyTextsAndBracketsOnly) {
    // A default record has zero numbers and empty texts. Its range of 0 makes it a melee hero on
    // the first tab.
    const display::StaticPanel p = display::computeStaticPanel(CHero{}, ".");
    EXPECT_EQ(p.stxtHpMpCaption, "0/0");
    EXPECT_EQ(p.tabSheet1Caption, "");
    EXPECT_EQ(p.stxtAtak1Caption, "0-0");
    EXPECT_EQ(p.stxtAtakRnge1Caption, "近战");
    EXPECT_EQ(p.stxtArmr00Caption, "0.0");
    EXPECT_EQ(p.detail.stxtAtakTime0, "0.00");
    for (const display::SkillMemoLines& memo : p.skillMemos) {
        EXPECT_EQ(memo.left, (Lines{"【】", "", ""}));
    }
    // Empty level texts still give one line each, so the count shows how many levels a skill has:
    // four here and three for the fourth skill.
    EXPECT_EQ(p.skillMemos[0].right, (Lines{"", "", "", ""}));
    EXPECT_EQ(p.skillMemos[3].right, (Lines{"", "", ""}));
}

// A field with a break adds lines and pushes the later fields down, so the position of a line in a
// memo does not tell which field it came from. In the left memo the last, empty line is the note
// of this skill.
TEST(StaticPanel, FieldsWithLineBreaksBecomeSeveralMemoLines) {
    CHero h = rangedHero();
    h.strHeroSkill2Introduce = "第一行\r\n第二行";
    h.strHeroSkill2Lv3 = "x\ny";
    const display::StaticPanel p = display::computeStaticPanel(h, ".");
    EXPECT_EQ(p.skillMemos[1].left, (Lines{"【疾风步】", "第一行", "第二行", ""}));
    EXPECT_EQ(p.skillMemos[1].right, (Lines{"a1", "a2", "x", "y", "a4"}));
}

// The lines are listed without their break characters, and an empty string stands for an empty
// line.
struct SplitCase {
    const char* field;
    Lines lines;
};

class MemoLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(MemoLines, SplitAtEveryKindOfLineBreak) {
    EXPECT_EQ(display::memoLines(GetParam().field), GetParam().lines);
}

// A field with n breaks gives n + 1 lines, so an empty field gives one empty line and a break at
// the end adds another. CR followed by LF is a single break, but LF followed by CR is two, which
// is why "a\n\rb" has an empty line in the middle.
INSTANTIATE_TEST_SUITE_P(
    Fields, MemoLines,
    ::testing::Values(SplitCase{"", {""}}, SplitCase{"one", {"one"}},
                      SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\rb\nc", {"a", "b", "c"}},
                      SplitCase{"a\n\rb", {"a", "", "b"}}, SplitCase{"a\r\n\r\nb", {"a", "", "b"}},
                      SplitCase{"a\r\n", {"a", ""}}, SplitCase{"\r", {"", ""}}));

}  // namespace
