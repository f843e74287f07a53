// The texts of the table of the builds an optimizer search found, in each language.
#include "display/FoundBuilds.h"

#include <gtest/gtest.h>

#include <cstring>

#include "display/Language.h"
#include "model/BuildCode.h"
#include "model/ExtendedHost.h"

namespace {

using builds::Figure;

// Serial 98 has a NULL English name, so the English table must fall back to the stored one for it.
jet::Table itemTable() {
    jet::Table items("ItemData", {{"ItemSN", jet::ColumnType::Long},
                                  {"ItenNameCN", jet::ColumnType::Text},
                                  {"ItemNameEN", jet::ColumnType::Text}});
    items.addRow({jet::Value::ofInteger(27), jet::Value::ofText("渡鸦羽饰"),
                  jet::Value::ofText("Raven Plume")});
    items.addRow({jet::Value::ofInteger(98), jet::Value::ofText("晨星战旗"), jet::Value{}});
    return items;
}

// Two builds: the first changes three figures and leaves one, the second none.
optimizer::Report reportOfTwoBuilds() {
    optimizer::Report report;
    const extended::Real ehp = extended::fromLongDouble(1216.0984L);
    const optimizer::Candidate first{{50, 10, {27, 0, 98, 0, 0, 0}, {}}, ehp, 450};
    // Each figure holds the found build's value, then the one it is compared with. HpRegen is
    // equal on both sides and Mana has no found value, so neither may appear among the changes.
    report.builds.push_back({first,
                             {"渡鸦羽饰", "晨星战旗"},
                             {{Figure::EffectiveHp, ehp, extended::fromLongDouble(924.3412L)},
                              {Figure::HitPoints, 739, 737},
                              {Figure::MpRegen, 3.69f, 3.19f},
                              {Figure::HpRegen, 2.32f, 2.32f},
                              {Figure::Mana, std::nullopt, 10}}});
    const optimizer::Candidate second{{50, 10, {}, {}}, 123456789, 0};
    report.builds.push_back({second, {}, {{Figure::HitPoints, 737, 737}}});
    return report;
}

class FoundBuilds : public ::testing::Test {
  protected:
    // The test ends in English with its own catalogue, which later tests in the same process would
    // otherwise inherit.
    void TearDown() override { display::setInterfaceLanguage(display::Language::Chinese, nullptr); }
};

TEST_F(FoundBuilds, EachBuildsColumnsInTheInterfacesLanguage) {
    const optimizer::Report report = reportOfTwoBuilds();
    const jet::Table items = itemTable();
    const std::vector<display::FoundBuildRow> rows = display::foundBuildRows(report, items);
    // Fatal, because both rows are indexed below.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].rank, "1");
    EXPECT_EQ(rows[0].value, "1216.0984");
    EXPECT_EQ(rows[0].price, "450");
    // The slots at 0 between and after the two items leave no gap or extra separator.
    EXPECT_EQ(rows[0].items, "渡鸦羽饰、晨星战旗");
    EXPECT_EQ(rows[0].code, builds::encodeBuildCode(report.builds[0].candidate.build));
    // Each change is the difference of the two values: 1216.0984 - 924.3412 = 291.7572, shown as
    // +291.76, and 739 - 737 = +2. The number of decimals depends on the figure.
    EXPECT_EQ(rows[0].changes, "有效生命 +291.76，生命 +2，魔法回复速度 +0.50");
    EXPECT_EQ(rows[1].rank, "2");
    EXPECT_EQ(rows[1].value, "1.2345679e+08");  // eight significant digits
    EXPECT_EQ(rows[1].price, "0");
    EXPECT_EQ(rows[1].items, "");
    EXPECT_EQ(rows[1].changes, "");

    // The Chinese rows are already finished strings, so switching the language here leaves them as
    // they are for the last comparison.
    display::setInterfaceLanguage(
        display::Language::English, [](const char* context, const char* source) {
            const std::string text = source;
            // The context is checked too: a separator looked up under another one would come back
            // untranslated and fail the test.
            if (std::strcmp(context, "ui::OptimizerTab") == 0 && (text == "、" || text == "，")) {
                return std::string(", ");
            }
            if (std::strcmp(context, "BuildFigures") == 0) {
                // Whatever is not one of the two named figures becomes "MP regen", which is enough
                // only because the report has a single other change.
                return text == "有效生命" ? std::string("EHP") : text == "生命" ? "HP" : "MP regen";
            }
            return text;
        });
    const std::vector<display::FoundBuildRow> english = display::foundBuildRows(report, items);
    EXPECT_EQ(english[0].items, "Raven Plume, 晨星战旗");  // the stored name without an English one
    EXPECT_EQ(english[0].changes, "EHP +291.76, HP +2, MP regen +0.50");
    // Numbers do not depend on the language.
    EXPECT_EQ(english[0].value, rows[0].value);
}

}  // namespace
