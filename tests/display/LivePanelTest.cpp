/*
 * Checks how a hero's statistics, an item total, a range text and a decimal separator become the
 * captions, tooltips, label colours and total armour of the live panel. The LivePanel tests mostly
 * start from one agility hero, overwrite the fields under test and go through a short wrapper that
 * fixes the separator to a point. The armour formulas behind the tooltip, base armour and damage
 * reduction, are also tested directly with tables of values. Tooltips and colours that may stay
 * unchanged are optionals, and an empty one means that the control keeps what it showed before.
 */
#include "display/LivePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/HeroBuilders.h"

namespace {

// Lines of a tooltip, joined as the panel joins them.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    // The first part is recognised by its address, not only by the text still being empty. With an
    // empty first part the text is still empty at the second one, which must get its separator all
    // the same: {"", "a"} gives "\ra".
    for (const std::string& part : parts) {
        text += (text.empty() && &part == parts.begin() ? "" : "\r") + part;
    }
    return text;
}

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top two bits are
// 10. The three bytes E5 8A 9B of 力 therefore count once. The input must be valid UTF-8.
std::size_t codePoints(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

// An agility hero at level 1 with agility 16 and no fixed armour term, with the
// statistics as computed for no items and no extras.
CHero agilityHero() {
    // The statistics are set directly, so a test can change one field without the others
    // following. The armour of 1 is the whole number for the label, while the tooltip works out 16
    // x 0.14 - 1 = 1.24 from the agility.
    return test_support::heroWith({.level = 1,
                                   .attribute = 2,
                                   .hp = 587,
                                   .mp = 234,
                                   .strength = 19,
                                   .agility = 16,
                                   .intelligence = 18,
                                   .armour = 1,
                                   .damageLow = 46,
                                   .damageHigh = 52,
                                   .moveSpeed = 300,
                                   .attackInterval = 1.47f,
                                   .attackSpeed = 116,
                                   .hpRegen = 1.33f,
                                   .mpRegen = 0.81f});
}

// The range arrives as finished text and is not taken from the hero, so a test can pass any
// string. A test of another separator has to call computeLivePanel itself.
display::LivePanel compute(const CHero& hero, const CItem& item = CItem{},
                           std::string_view range = "600") {
    return display::computeLivePanel(hero, item, range, ".");
}

// With all bonuses at zero no caption has a plus sign, and an empty item gives a price of 0.
TEST(LivePanel, BareHeroShowsPlainNumbers) {
    CHero h = agilityHero();
    const display::LivePanel p = compute(h);
    EXPECT_EQ(p.gboxItemCaption, "物品栏(0)");
    EXPECT_EQ(p.stxtHPXCaption, "587");
    EXPECT_EQ(p.stxtMPXCaption, "234");
    EXPECT_EQ(p.stxtLvlCaption, "1");
    EXPECT_EQ(p.stxtAtakCaption, "46-52");
    EXPECT_EQ(p.stxtArmrCaption, "1");
    EXPECT_EQ(p.stxtAgilXCaption, "16");
    EXPECT_EQ(p.stxtInteXCaption, "18");
    EXPECT_EQ(p.stxtStreXCaption, "19");
    EXPECT_EQ(p.staticText26Hint, "生命回复速度:1.33");
    EXPECT_EQ(p.staticText28Hint, "魔法回复速度:0.81");
    EXPECT_EQ(p.staticText30Hint, "攻击速度(攻击间隔)1.47");
    // Without items the total armour equals the base armour 1.24, so the reduction is 0.0744 /
    // 1.0744 = 6.9%, shown as 7%. Comparing the optional itself makes a missing tooltip a failed
    // check and not a bad access.
    EXPECT_EQ(p.imgHujiaHint, lines({"护甲:1(1.24)", "伤害减少:7%", "移动速度:300"}));
}

// The tooltip repeats the attack label including its bonus. The range text "0" goes in unchanged,
// unlike on the first tab of the static panel, where a range of 0 is shown as 近战.
TEST(LivePanel, AttackTooltipQuotesTheAttackLabelAndTheRangeText) {
    CHero h = agilityHero();
    h.intHeroAtakE = 12;
    EXPECT_EQ(compute(h, CItem{}, "0").imgGongjiliHint,
              lines({"攻击力:46-52+12", "种类:英雄", "范围:0", "速度:1.47(116%)",
                     "对加强型护甲造成50%的伤害", "对其他护甲造成100%的伤害",
                     "对虚无单位造成100%的伤害"}));
}

TEST(LivePanel, ItemPriceAndBonuses) {
    CHero h = agilityHero();
    const CItem item = test_support::itemsOf({.price = 2450});
    // A bonus shows whenever it is not zero, and the plus sign is fixed text, so -3 reads "+-3".
    // The zero strength bonus leaves the plain "19".
    h.intHeroAtakE = -3;
    h.intHeroAgilE = 6;
    h.intHeroInteE = -3;
    h.intHeroStreE = 0;
    const display::LivePanel p = compute(h, item);
    EXPECT_EQ(p.gboxItemCaption, "物品栏(2450)");
    EXPECT_EQ(p.stxtAtakCaption, "46-52+-3");
    EXPECT_EQ(p.stxtAgilXCaption, "16+6");
    EXPECT_EQ(p.stxtInteXCaption, "18+-3");
    EXPECT_EQ(p.stxtStreXCaption, "19");
}

// The base goes into the whole-number armour field and the bonus into the real one; the caption is
// expected both on the label and at the start of the armour tooltip.
struct ArmourLabelCase {
    std::int32_t base;
    float bonus;
    const char* caption;
};

class ArmourLabel : public ::testing::TestWithParam<ArmourLabelCase> {};

TEST_P(ArmourLabel, BonusShowsWithWidthFourWhenNotZero) {
    CHero h = agilityHero();
    h.intHeroArmrX = GetParam().base;
    h.sngHeroArmrE = GetParam().bonus;
    const display::LivePanel p = compute(h);
    EXPECT_EQ(p.stxtArmrCaption, GetParam().caption);
    // Stops the test here if there is no tooltip, because the next check dereferences it.
    ASSERT_TRUE(p.imgHujiaHint.has_value());
    // Cuts the tooltip before the bracket, since the number inside comes from agility and the
    // fixed armour and does not follow the base given here.
    EXPECT_EQ(p.imgHujiaHint->substr(0, p.imgHujiaHint->find('(')),
              std::string("护甲:") + GetParam().caption);
}

// The bonus is tested for zero before rounding: 0.04 still shows as "+ 0.0", while -0.0 equals
// zero and shows nothing. One-digit bonuses are padded to four places, hence the space in "1+
// 5.8".
INSTANTIATE_TEST_SUITE_P(
    Values, ArmourLabel,
    ::testing::Values(ArmourLabelCase{1, 5.84f, "1+ 5.8"}, ArmourLabelCase{1, 12.46f, "1+12.5"},
                      ArmourLabelCase{3, 12.5f, "3+12.5"}, ArmourLabelCase{1, -1.4f, "1+-1.4"},
                      ArmourLabelCase{1, 0.04f, "1+ 0.0"}, ArmourLabelCase{-2, 0.0f, "-2"},
                      ArmourLabelCase{4, -0.0f, "4"}));

TEST(LivePanel, AttributeLabelTooltipsRoundHalfAwayFromZero) {
    CHero h = agilityHero();
    // Both 1.125 and 0.625 are exact in binary, so they are true ties. Rounding to even would give
    // 1.12 and 0.62 instead of 1.13 and 0.63.
    h.sngHeroAtakTimeX = 1.125f;
    h.sngHeroHpRegnX = 0.625f;
    h.sngHeroMpRegnX = 2.0f;
    const display::LivePanel p = compute(h);
    EXPECT_EQ(p.staticText30Hint, "攻击速度(攻击间隔)1.13");
    EXPECT_EQ(p.staticText26Hint, "生命回复速度:0.63");
    EXPECT_EQ(p.staticText28Hint, "魔法回复速度:2.00");
}

TEST(LivePanel, ItemsAndExtrasEnterTotalArmourAndDamageReduction) {
    // Agility 16, items giving 6 agility and 5 armour: S = 22 x 0.14 + 5 - 1.
    CHero h = agilityHero();
    h.sngHeroArmrE = 5.84f;
    const CItem item = test_support::itemsOf({.agility = 6, .armour = 5.0f});
    const display::LivePanel p = compute(h, item);
    // The comparison is exact, with no tolerance, so the sum has to land on the very double
    // nearest 7.08. The reduction is then 0.4248 / 1.4248 = 29.8%, shown as 30%.
    EXPECT_EQ(p.totalArmour, 7.08);
    EXPECT_EQ(p.imgHujiaHint, lines({"护甲:1+ 5.8(1.24)", "伤害减少:30%", "移动速度:300"}));

    // Extra agility and extra armour count too; the base armour B does not see them.
    h.intHeroExtraAgil = 9;
    // The bonus field for the label stays at 5.84 while the total changes, which shows that the
    // total is worked out from the agility and armour terms and not from the label's numbers.
    h.intHeroExtraArmr = -20;
    h.intHeroDef = 2;
    EXPECT_EQ(compute(h, item).totalArmour, -9.66);  // 31 x 0.14 + 2 - 20 + 5 - 1
}

struct BaseArmourCase {
    std::int32_t agility;
    std::int32_t fixedArmour;
    const char* text;
};

class BaseArmour : public ::testing::TestWithParam<BaseArmourCase> {};

// Base armour is agility x 0.14 plus the fixed armour minus 1, so 125 agility and 3 fixed armour
// give 17.5 + 3 - 1 = 19.5. It may be negative: 0 agility gives -1. Comparing the text also
// catches stray digits from the arithmetic.
TEST_P(BaseArmour, IsUnroundedGeneralText) {
    CHero h;
    h.intHeroAgilX = GetParam().agility;
    h.intHeroDef = GetParam().fixedArmour;
    EXPECT_EQ(display::generalRealText(display::baseArmour(h), "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, BaseArmour,
                         ::testing::Values(BaseArmourCase{16, 0, "1.24"},
                                           BaseArmourCase{20, 0, "1.8"},
                                           BaseArmourCase{25, 0, "2.5"}, BaseArmourCase{0, 0, "-1"},
                                           BaseArmourCase{7, 0, "-0.02"},
                                           BaseArmourCase{125, 3, "19.5"},
                                           BaseArmourCase{-10, 0, "-2.4"}));

struct ReductionCase {
    double armour;
    std::int64_t percent;
};

class DamageReduction : public ::testing::TestWithParam<ReductionCase> {};

// The percentage is 100 x 0.06a / (1 + 0.06a) for armour a. Armour 10 gives 37.5, which goes to
// the even 38. Below the pole near -16.67 both parts are negative, so -20 gives -1.2 / -0.2 =
// 600%, and huge armour of either sign tends to 100%.
TEST_P(DamageReduction, RoundsTiesToEvenWithoutClamping) {
    EXPECT_EQ(display::damageReduction(GetParam().armour), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Values, DamageReduction,
                         ::testing::Values(ReductionCase{1.24, 7}, ReductionCase{7.08, 30},
                                           ReductionCase{10.0, 38}, ReductionCase{0.0, 0},
                                           ReductionCase{-2.0, -14}, ReductionCase{-20.0, 600},
                                           ReductionCase{1e300, 100}, ReductionCase{-1e300, 100}));

TEST(DamageReductionPole, NoFiniteArmourLeavesTheRange) {
    // The double nearest -1/0.06 brings the divisor closest to zero.
    const std::optional<std::int64_t> nearPole = display::damageReduction(-50.0 / 3.0);
    // Even beside the pole the result is huge but still fits into 64 bits, so a value is required
    // here. Only its size is checked, as the exact number hangs on the last bits of the divisor.
    ASSERT_TRUE(nearPole.has_value());
    EXPECT_GT(*nearPole, 1000000000000000000);
    // Infinite armour leads to infinity divided by infinity, which is not a number, so there is no
    // percentage to return.
    EXPECT_EQ(display::damageReduction(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(display::damageReduction(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

TEST(LivePanel, NonFiniteArmourLeavesTheArmourTooltipAsItWas) {
    CHero h = agilityHero();
    // The item makes the total infinite, while the bonus field set below reaches only the label.
    // The label is still written, with INF padded to four places, but the tooltip is withheld
    // because it has no percentage to show.
    const CItem item = test_support::itemsOf({.armour = std::numeric_limits<float>::infinity()});
    h.sngHeroArmrE = std::numeric_limits<float>::infinity();
    const display::LivePanel p = compute(h, item);
    EXPECT_TRUE(std::isinf(p.totalArmour));
    EXPECT_EQ(p.stxtArmrCaption, "1+ INF");
    EXPECT_EQ(p.imgHujiaHint, std::nullopt);
}

// An empty colour means that the label keeps its colour, and an empty explanation means that the
// tooltip is left alone.
struct AttributeCase {
    int code;
    std::optional<display::LabelColour> strength, agility, intelligence;
    std::vector<std::string> explanation;
};

class PrimaryAttribute : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(PrimaryAttribute, ColoursAndExplanation) {
    CHero h = agilityHero();
    h.intHeroAttr = GetParam().code;
    const display::LivePanel p = compute(h);
    // The label numbers do not run in the order of the attributes: 26 is strength, 30 agility and
    // 28 intelligence. The same three labels carry the tooltips for life regeneration, attack
    // interval and mana regeneration.
    EXPECT_EQ(p.staticText26Colour, GetParam().strength);
    EXPECT_EQ(p.staticText30Colour, GetParam().agility);
    EXPECT_EQ(p.staticText28Colour, GetParam().intelligence);
    if (GetParam().explanation.empty()) {
        EXPECT_EQ(p.imgHeroAttr2Hint, std::nullopt);
        return;
    }
    std::string expected;
    for (const std::string& line : GetParam().explanation) {
        expected += (expected.empty() ? "" : "\r") + line;
    }
    ASSERT_TRUE(p.imgHeroAttr2Hint.has_value());
    EXPECT_EQ(*p.imgHeroAttr2Hint, expected);
    // The three explanations hold the same twelve lines, with only the two about the primary
    // attribute moving to another section. Their length is thus the same for each code: 93
    // characters and 11 separators.
    EXPECT_EQ(codePoints(*p.imgHeroAttr2Hint), 104u);
}

constexpr auto red = display::LabelColour::Red;
constexpr auto black = display::LabelColour::Black;

// Codes 1, 2 and 3 select strength, agility and intelligence and turn that label red and the other
// two black. Codes outside that range change neither colours nor tooltip.
INSTANTIATE_TEST_SUITE_P(
    Codes, PrimaryAttribute,
    ::testing::Values(
        AttributeCase{
            1,
            red,
            black,
            black,
            {"英雄属性:", "力量:", "--主要属性", "-每点增加1点伤害", "-每点增加19点生命",
             "-每点增加生命回复速度", "敏捷:", "-每7点增加1点护甲", "-每点增加1%的攻击速度",
             "智力:", "-每点增加13点魔法", "-每点增加魔法回复速度"}},
        AttributeCase{
            2,
            black,
            red,
            black,
            {"英雄属性:", "力量:", "-每点增加19点生命", "-每点增加生命回复速度",
             "敏捷:", "--主要属性", "-每点增加1点伤害", "-每7点增加1点护甲",
             "-每点增加1%的攻击速度", "智力:", "-每点增加13点魔法", "-每点增加魔法回复速度"}},
        AttributeCase{3,
                      black,
                      black,
                      red,
                      {"英雄属性:", "力量:", "-每点增加19点生命", "-每点增加生命回复速度",
                       "敏捷:", "-每7点增加1点护甲", "-每点增加1%的攻击速度", "智力:", "--主要属性",
                       "-每点增加1点伤害", "-每点增加13点魔法", "-每点增加魔法回复速度"}},
        AttributeCase{0, std::nullopt, std::nullopt, std::nullopt, {}},
        AttributeCase{4, std::nullopt, std::nullopt, std::nullopt, {}},
        AttributeCase{-1, std::nullopt, std::nullopt, std::nullopt, {}}));

TEST(LivePanel, NumbersFollowTheGivenSeparator) {
    CHero h = agilityHero();
    h.sngHeroArmrE = 5.84f;
    // Called directly because the wrapper always passes a point. The separator must reach the
    // label, the interval and both numbers in the first line of the armour tooltip.
    const display::LivePanel p = display::computeLivePanel(h, CItem{}, "600", ",");
    EXPECT_EQ(p.stxtArmrCaption, "1+ 5,8");
    EXPECT_EQ(p.staticText30Hint, "攻击速度(攻击间隔)1,47");
    EXPECT_EQ(p.imgHujiaHint->substr(0, p.imgHujiaHint->find('\r')), "护甲:1+ 5,8(1,24)");
}

}  // namespace
