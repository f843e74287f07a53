// The one vocabulary of figures: each key and caption names one figure, each figure's
// value follows its formula, and its numbers read without binary noise.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/BuildFigures.h"
#include "model/ExtendedHost.h"

namespace {

using builds::BuildStats;
using builds::Figure;
using builds::figureInfo;

TEST(FigureVocabulary, EachKeyAndEachCaptionNamesOneFigure) {
    std::set<std::string_view> keys;
    std::set<std::string_view> captions;
    for (const builds::FigureInfo& info : builds::allFigures()) {
        SCOPED_TRACE(std::string(info.key));
        // insert reports false for a value already in the set, so a repeated key fails at its
        // second entry, which the trace names.
        EXPECT_TRUE(keys.insert(info.key).second);
        EXPECT_TRUE(captions.insert(info.caption).second);
        EXPECT_EQ(builds::figureByKey(info.key), info.figure);
        EXPECT_EQ(&figureInfo(info.figure), &info);
    }
    // Damage per second against no armour and against the target's are two figures.
    EXPECT_EQ(builds::figureByKey("dps"), Figure::Dps);
    EXPECT_EQ(builds::figureByKey("dps-target"), Figure::DpsTarget);
    EXPECT_NE(figureInfo(Figure::Dps).caption, figureInfo(Figure::DpsTarget).caption);
}

TEST(FigureVocabulary, TheGoalsAreFiguresOfOneBuildWhereMoreIsBetter) {
    BuildStats stats;
    // Damage per second has no value for an interval of 0, so without this the has_value check
    // below could not hold for it.
    stats.hero.sngHeroAtakTimeX = 1.5f;
    std::set<Figure> goals;
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        SCOPED_TRACE(std::string(info.key));
        goals.insert(info.figure);
        EXPECT_EQ(info.better, builds::Better::Higher);
        EXPECT_EQ(builds::goalFigureByKey(info.key), info.figure);
        // Defined for a build alone, without the build without items.
        EXPECT_TRUE(builds::figureValue(stats, info.figure).has_value());
    }
    // The order of the goals is part of what is promised: effective hit points come first.
    EXPECT_EQ(builds::goalFigures().front().figure, Figure::EffectiveHp);
    for (const builds::FigureInfo& info : builds::allFigures()) {
        // A figure that is no goal still has a valid key, but goalFigureByKey must refuse it.
        if (!goals.count(info.figure)) {
            EXPECT_FALSE(builds::goalFigureByKey(info.key)) << info.key;
        }
    }
    EXPECT_FALSE(builds::goalFigureByKey("EHP"));
}

// A build whose every figure has a round value, and the same without its items.
struct Sample {
    BuildStats stats;
    BuildStats bare;

    Sample() {
        stats.hero.intHeroLvl = 9;
        stats.hero.intHeroStreX = 20;
        stats.hero.intHeroStreE = 5;
        stats.hero.intHeroHPX = 500;
        stats.hero.intHeroAtakX = 40;
        stats.hero.intHeroAtakY = 51;
        stats.hero.intHeroAtakE = 9;
        stats.hero.sngHeroAtakTimeX = 1.25f;
        stats.hero.sngHeroMpRegnX = 3.69f;
        stats.totalArmour = 10.0;
        stats.item.intItemSumMoney = 2000;
        // Copied only after all values above are set, so the two builds differ in just the three
        // members changed below.
        bare = stats;
        bare.hero.intHeroHPX = 400;
        bare.hero.intHeroAtakE = 0;
        bare.totalArmour = 5.0;
    }
};

TEST(FigureVocabulary, EachValueFollowsItsFormula) {
    const Sample sample;
    // The target's armour, then the build without items. The first matters to DpsTarget, the
    // second to the two gains per 1000 gold.
    const builds::FigureContext context{5.0, &sample.bare};
    const long double dps = (91.0L / 2 + 9) / 1.25L;  // 43.6
    // An empty value means that figureValue must return none. For the gains, effective hit points
    // are 500 * 1.6 = 800 against 400 * 1.3 = 520, so 280 more for 2000 gold, or 140 per 1000.
    // Damage per second is 43.6 against 36.4, so 7.2 more, or 3.6 per 1000.
    const struct {
        Figure figure;
        std::optional<long double> value;
    } cases[] = {
        {Figure::Level, 9},
        {Figure::Strength, 25},
        {Figure::HitPoints, 500},
        {Figure::AttackDamage, 54.5L},
        {Figure::Armour, 10},
        {Figure::DamageReduction, std::nullopt},  // the panel's rounding, in the display
        {Figure::AttackInterval, 1.25L},
        {Figure::MpRegen, 3.69f},
        {Figure::EffectiveHp, 500 * (1 + 0.06L * 10)},
        {Figure::Dps, dps},
        {Figure::DpsTarget, dps / (1 + 0.06L * 5)},
        {Figure::Price, 2000},
        {Figure::EffectiveHpPer1000, (800 - 400 * (1 + 0.06L * 5)) / 2000 * 1000},
        {Figure::DpsPer1000, (dps - 45.5L / 1.25L) / 2000 * 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(figureInfo(c.figure).key));
        const std::optional<extended::Real> value =
            builds::figureValue(sample.stats, c.figure, context);
        // ASSERT leaves the test on a mismatch, so the comparison below cannot read an empty
        // expected value.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            // The expected values are computed in the host's long double, whose last bits may
            // differ from those of extended::Real, hence a tolerance.
            EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(*c.value), 1e-12);
        }
    }
    // The gains per 1000 gold need the build without items, and a price.
    EXPECT_FALSE(builds::figureValue(sample.stats, Figure::DpsPer1000, {5.0, nullptr}));
    // With a price of 0 the gain would be divided by zero, so there is no value even though the
    // context is complete.
    BuildStats free = sample.stats;
    free.item.intItemSumMoney = 0;
    EXPECT_FALSE(builds::figureValue(free, Figure::EffectiveHpPer1000, context));
    // A formula is what makes a figure the workbench's own.
    for (const builds::FigureInfo& info : builds::allFigures()) {
        EXPECT_EQ(info.derived(), !info.formula.empty()) << info.key;
    }
    // One fixed example of each kind, since the loop above would also pass if no figure had a
    // formula.
    EXPECT_FALSE(figureInfo(Figure::HitPoints).derived());
    EXPECT_TRUE(figureInfo(Figure::DpsTarget).derived());
}

TEST(FigureNumbers, MachinesGetTheShortestNumberPeopleTheFiguresDigits) {
    // number has the fewest digits that still identify the value at the figure's own precision:
    // 3.69f widened is not exactly 3.69, but as a single it is written 3.69. text has a fixed
    // count of decimals for each figure, and a value that rounds to zero loses its minus sign, as
    // -0.001 does.
    const struct {
        Figure figure;
        long double value;
        const char* number;
        const char* text;
    } cases[] = {
        {Figure::MpRegen, 3.69f, "3.69", "3.69"},
        {Figure::HpRegen, 2.32f, "2.32", "2.32"},
        {Figure::AttackInterval, 1.3492063f, "1.3492063", "1.35"},
        {Figure::HitPoints, 739, "739", "739"},
        {Figure::AttackDamage, 54.5L, "54.5", "54.5"},
        {Figure::EffectiveHp, 1216.0984L, "1216.0984", "1216.10"},
        {Figure::Dps, 1.0L / 3, "0.3333333333333333", "0.33"},
        // Total armour is a double: a single's value keeps the double's digits.
        {Figure::Armour, 2.32f, "2.319999933242798", "2.32"},
        {Figure::EffectiveHp, -0.001L, "-0.001", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(figureInfo(c.figure).key) + " " + c.number);
        const extended::Real value = extended::fromLongDouble(c.value);
        EXPECT_EQ(builds::figureNumber(c.figure, value), c.number);
        EXPECT_EQ(builds::figureText(c.figure, value), c.text);
    }
    // The last argument replaces the decimal point; the digits stay the same.
    EXPECT_EQ(builds::figureText(Figure::Dps, extended::fromLongDouble(43.6L), ","), "43,60");
    // Dividing by zero gives infinity in Real, and it is written as a word, not refused.
    EXPECT_EQ(builds::figureNumber(Figure::Dps, extended::Real(1.0) / 0.0), "inf");
}

TEST(FigureNumbers, ChangesShowTheirSignWithTheFiguresDigits) {
    // The sign is decided after rounding to the figure's digits: 0.001 effective hit points round
    // to 0.00 and get no plus, while 1 attack damage becomes +1.0.
    const struct {
        Figure figure;
        long double change;
        const char* text;
    } cases[] = {
        {Figure::HitPoints, 2, "+2"},
        {Figure::HitPoints, -38, "-38"},
        {Figure::MpRegen, 0.25f, "+0.25"},
        {Figure::AttackDamage, 1, "+1.0"},
        {Figure::EffectiveHp, 0.001L, "0.00"},
        {Figure::EffectiveHp, -0.001L, "0.00"},
        {Figure::Price, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builds::figureChangeText(c.figure, extended::fromLongDouble(c.change)), c.text)
            << figureInfo(c.figure).key << " " << static_cast<double>(c.change);
    }
}

}  // namespace
