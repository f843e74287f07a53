// The growth sheet speaks the one vocabulary of figures: the formulas are written out
// with the row's own numbers, and machines get every value as a number beside the
// live panel's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "display/BuildSheet.h"
#include "tests/support/HeroTableFixture.h"

namespace {

using builds::Figure;

// A row built by hand: hit points 500, attack 40-51+9, an interval of 1.3492063 s,
// total armour 10.76, and 400 hit points and attack 40-51 without the items of 2000 gold.
display::SheetRow handRow() {
    display::SheetRow row;
    CHero& hero = row.stats.hero;
    hero.intHeroHPX = 500;
    hero.intHeroAtakX = 40;
    hero.intHeroAtakY = 51;
    hero.intHeroAtakE = 9;
    hero.sngHeroAtakTimeX = 1.3492063f;
    row.stats.totalArmour = 10.76;
    row.stats.item.intItemSumMoney = 2000;
    row.bare = row.stats;
    row.bare.hero.intHeroHPX = 400;
    row.bare.hero.intHeroAtakE = 0;
    row.targetArmour = 2.5;
    return row;
}

TEST(SheetFigures, FormulasAreWrittenOutWithTheRowsOwnNumbers) {
    const display::SheetRow row = handRow();
    const struct {
        Figure figure;
        const char* numbers;  // between the formula and the result
    } cases[] = {
        {Figure::EffectiveHp, "500 × (1 + 0.06 × 10.76)"},
        {Figure::Dps, "((40 + 51) ÷ 2 + 9) ÷ 1.3492063"},
        {Figure::DpsTarget, "((40 + 51) ÷ 2 + 9) ÷ 1.3492063 ÷ (1 + 0.06 × 2.5)"},
        {Figure::Price, ""},
        {Figure::EffectiveHpPer1000, "(822.80 - 658.24) ÷ 2000 × 1000"},
        {Figure::DpsPer1000, "(40.39 - 33.72) ÷ 2000 × 1000"},
    };
    for (const auto& c : cases) {
        const builds::FigureInfo& info = builds::figureInfo(c.figure);
        SCOPED_TRACE(std::string(info.key));
        const std::string numbers = *c.numbers == '\0' ? "" : std::string(c.numbers) + " = ";
        EXPECT_EQ(display::formulaText(row, c.figure),
                  std::string(info.caption) + " = " + std::string(info.formula) + " = " + numbers +
                      display::cellText(row, c.figure));
    }
    EXPECT_EQ(display::cellText(row, Figure::Dps), "40.39");
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (!info.derived()) {
            EXPECT_EQ(display::formulaText(row, info.figure), "") << info.key;
        }
    }
}

// The fields of a CSV line without quotes (the test's texts hold no comma).
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// A number as machines write it: it reads back as itself, whole.
bool isNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

TEST(SheetFigures, MachinesGetNumbersAndThePanelsTextsApart) {
    const jet::Table heroes = test_support::heroTable({test_support::heroRow(3)});
    test_support::Row item;
    item["ItemSN"] = jet::Value::ofInteger(1);
    item["ItemPrice"] = jet::Value::ofInteger(450);
    item["ItemStrengthAdd"] = jet::Value::ofInteger(4);
    item["ItemAgilityAdd"] = jet::Value::ofInteger(7);
    item["ItemIntelligenceAdd"] = jet::Value::ofInteger(0);
    item["ItemAttackAddA"] = jet::Value::ofInteger(6);
    item["ItemHPAdd"] = jet::Value::ofInteger(120);
    item["ItemMPAdd"] = jet::Value::ofInteger(0);
    item["ItemAttackSpeedAdd"] = jet::Value::ofInteger(10);
    item["ItemArmorAdd"] = jet::Value::ofReal(1.5);
    item["ItemHPRegainA"] = jet::Value::ofReal(0.3);
    item["ItemHPRegainB"] = jet::Value::ofReal(0.0);
    item["ItemMPRegainA"] = jet::Value::ofReal(0.0);
    const jet::Table items = test_support::tableOf("ItemData", {item});
    const builds::Build build{3, 1, {1, 0, 0, 0, 0, 0}, {}};
    const CHero base = builds::readHero(heroes, 3);
    const std::vector<display::SheetRow> rows = display::growthTable(base, build, items, {});

    const std::string csv = display::growthCsv(base, build, items, 0.0, 4, 6);
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        ASSERT_TRUE(line.ends_with('\r'));
        line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 4u);  // the header and levels 4 to 6
    const std::vector<std::string> header = fieldsOf(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const display::SheetRow& row = rows[l + 2];
        const std::vector<std::string> fields = fieldsOf(lines[l]);
        ASSERT_EQ(fields.size(), header.size());
        std::size_t column = 0;
        for (const builds::FigureInfo& info : builds::allFigures()) {
            SCOPED_TRACE(std::string(info.key) + " at level " + std::to_string(row.level));
            EXPECT_EQ(header[column], info.key);
            const std::optional<extended::Real> value = display::cellValue(row, info.figure);
            const std::string& field = fields[column++];
            EXPECT_EQ(field, value ? builds::figureNumber(info.figure, *value) : "");
            EXPECT_TRUE(!value || isNumber(field)) << field;
        }
        for (const builds::FigureInfo& info : builds::allFigures()) {
            if (!info.derived()) {
                EXPECT_EQ(header[column], std::string(info.key) + "-text");
                EXPECT_EQ(fields[column++], display::cellText(row, info.figure));
            }
        }
        EXPECT_EQ(column, header.size());
        // The texts with a bonus or a separator of their own are the panel's.
        EXPECT_EQ(fields[std::size_t(std::find(header.begin(), header.end(), "agility-text") -
                                     header.begin())],
                  row.panel.stxtAgilXCaption);
    }

    // The same as JSON: every value a number, the texts apart.
    const std::string json = display::rowJson(rows[3]);
    EXPECT_TRUE(json.starts_with("{\"level\":4,\"strength\":")) << json;
    EXPECT_NE(
        json.find(",\"hp-regen\":" +
                  builds::figureNumber(Figure::HpRegen, rows[3].stats.hero.sngHeroHpRegnX) + ","),
        std::string::npos)
        << json;
    EXPECT_NE(json.find(",\"texts\":{\"level\":\"4\",\"strength\":\"" +
                        rows[3].panel.stxtStreXCaption + "\","),
              std::string::npos)
        << json;
    EXPECT_TRUE(json.ends_with("}}")) << json;
}

}  // namespace
