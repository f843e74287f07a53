// The growth sheet of a build on the sample tables: one row a level, each the row of
// the build at that level, and its CSV.
#include <gtest/gtest.h>

#include <sstream>

#include "display/BuildSheet.h"
#include "model/BuildEvaluation.h"
#include "model/BuildFigures.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Build;

using test_support::sampleHeroes;
using test_support::sampleItems;

// Three shapes of build: some slots at 0, nothing at all, and every slot filled with a negative
// and a large number in the last list. Their own levels (12, 1 and 25) must not affect the growth
// table, which covers every level.
const std::vector<Build> kBuilds{
    {39, 12, {98, 105, 107, 73, 0, 0}, {2, 3, 0, 5, 10, 4}},
    {17, 1, {}, {}},
    {5, 25, {1, 2, 3, 4, 5, 6}, {-5, 0, 40, 0, 0, 0}},
};

TEST(GrowthSheet, EachRowIsTheBuildAtThatLevel) {
    for (const Build& build : kBuilds) {
        const CHero base = builds::readHero(sampleHeroes(), build.heroSN);
        // The 3.5 has to equal the number given to damagePerSecond() below, or the DpsTarget cells
        // would be compared with another figure.
        const display::SheetOptions options{3.5, ","};
        const std::vector<display::SheetRow> rows =
            display::growthTable(base, build, sampleItems(), options);
        // Fatal on purpose, as the loop below indexes rows up to 24.
        ASSERT_EQ(rows.size(), 25u);
        for (std::int32_t level = 1; level <= 25; ++level) {
            // Only the level differs from the build handed to growthTable(), so a row that carried
            // something over from the level before it would show here.
            Build at = build;
            at.level = level;
            const display::SheetRow& row = rows[static_cast<std::size_t>(level - 1)];
            const display::SheetRow alone = display::sheetRow(base, at, sampleItems(), options);
            EXPECT_EQ(row.level, level);
            for (const builds::FigureInfo& info : builds::allFigures()) {
                EXPECT_EQ(display::cellText(row, info.figure, ","),
                          display::cellText(alone, info.figure, ","))
                    << info.key << " at level " << level;
                // Equal texts do not prove equal values where formatting drops digits. The values
                // are optional, so a figure without one must lack it on both sides.
                EXPECT_EQ(display::cellValue(row, info.figure),
                          display::cellValue(alone, info.figure))
                    << info.key << " at level " << level;
            }
            EXPECT_EQ(row.panel.stxtLvlCaption, std::to_string(level));
            // The checks above compare the sheet with itself; these two compare it with the
            // model's own evaluation.
            const builds::BuildStats stats = builds::evaluate(base, at, sampleItems());
            EXPECT_EQ(display::cellValue(row, builds::Figure::EffectiveHp),
                      builds::effectiveHp(stats));
            EXPECT_EQ(display::cellValue(row, builds::Figure::DpsTarget),
                      builds::damagePerSecond(stats, 3.5));
        }
    }
}

// A gain per 1000 gold is the difference from the same hero at the same level without items,
// divided by the price and multiplied by 1000: a gain of 200 for 500 gold gives 400. Without a
// price there is nothing to divide by, so the cell shows a dash and has no value.
TEST(GrowthSheet, GainsPerGoldNeedItemsWithAPrice) {
    const Build bare{17, 6, {}, {}};
    const CHero base = builds::readHero(sampleHeroes(), bare.heroSN);
    const display::SheetRow row = display::sheetRow(base, bare, sampleItems(), {});
    EXPECT_EQ(display::cellText(row, builds::Figure::EffectiveHpPer1000), "—");
    EXPECT_FALSE(display::cellValue(row, builds::Figure::DpsPer1000));

    const Build bought{17, 6, {98}, {}};
    const display::SheetRow withItem = display::sheetRow(base, bought, sampleItems(), {});
    const std::optional<extended::Real> price = display::cellValue(withItem, builds::Figure::Price);
    // Guards both the dereference and the division by the price below.
    ASSERT_TRUE(price && *price > 0);
    const extended::Real gain = *display::cellValue(withItem, builds::Figure::EffectiveHp) -
                                *display::cellValue(row, builds::Figure::EffectiveHp);
    // Compared with a tolerance because the sheet may order the division and multiplication
    // differently, which changes the last bits.
    EXPECT_NEAR(
        static_cast<double>(*display::cellValue(withItem, builds::Figure::EffectiveHpPer1000)),
        static_cast<double>(gain / *price * 1000), 1e-9);
}

TEST(GrowthSheet, CsvHasTheKeysAndOneLineALevelWithFullStops) {
    const Build& build = kBuilds.front();
    const CHero base = builds::readHero(sampleHeroes(), build.heroSN);
    const std::string csv = display::growthCsv(base, build, sampleItems(), 0.0);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start moves past each CRLF, so after the loop it is the offset of whatever follows the last
    // one. For "a\r\nb\r\n" it goes 0, 3, 6, and 6 is the size; a last line without its CRLF would
    // leave it short.
    for (std::size_t end = csv.find("\r\n"); end != std::string::npos;
         start = end + 2, end = csv.find("\r\n", start)) {
        lines.push_back(csv.substr(start, end - start));
    }
    EXPECT_EQ(start, csv.size()) << "every line ends with CRLF";
    // One header and 25 levels; the indexing below depends on it.
    ASSERT_EQ(lines.size(), 26u);
    std::string header;
    for (const builds::FigureInfo& info : builds::allFigures()) {
        header += (header.empty() ? "" : ",") + std::string(info.key);
    }
    // Then the live panel's texts of its own figures.
    for (const builds::FigureInfo& info : builds::allFigures()) {
        // Derived figures and the price have no text column, so the second group of headings is
        // shorter than the first.
        if (!info.derived() && info.figure != builds::Figure::Price) {
            header += "," + std::string(info.key) + "-text";
        }
    }
    EXPECT_EQ(lines[0], header);
    const std::vector<display::SheetRow> rows =
        display::growthTable(base, build, sampleItems(), {});
    for (std::size_t level = 1; level <= 25; ++level) {
        // The comma after the number matters: without it the line of level 10 would also pass for
        // level 1.
        EXPECT_TRUE(lines[level].starts_with(std::to_string(level) + ",")) << lines[level];
        // The regeneration texts hold a decimal full stop whatever the separator.
        EXPECT_NE(lines[level].find(display::cellText(rows[level - 1], builds::Figure::HpRegen)),
                  std::string::npos)
            << lines[level];
    }
}

}  // namespace
