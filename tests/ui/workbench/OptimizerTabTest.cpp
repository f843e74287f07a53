// The optimizer's workbench tab and its scripted action on the sample data, under
// Qt's offscreen platform.
#include "model/BuildCode.h"
#include "model/optimizer/Optimizer.h"
#include "tests/support/SampleStoreTables.h"
#include "ui/workbench/OptimizerScript.h"
#include "ui/workbench/OptimizerTab.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

const jet::Table& heroes() {
    static const jet::Table table = test_support::sampleHeroes();
    return table;
}

const jet::Table& items() {
    static const jet::Table table = test_support::sampleItems();
    return table;
}

builds::Build current() {
    builds::Build build;
    build.heroSN = 50;
    build.level = 12;
    build.slots = {1, 2, 3, 0, 0, 0};  // the search starts from the kept items, not these
    build.extras = {1, 0, 2, 0, 5, 3};
    return build;
}

// The part of a report that does not depend on how the threads shared the work.
std::string buildsOf(const std::string& json) {
    return json.substr(json.find("\"builds\":"));
}

TEST(OptimizeArgumentsTest, ReadsTheScriptedAction) {
    const ui::OptimizeArguments arguments = ui::parseOptimizeArguments(
        "ehp budget=5000 top=3 unique keep=98,102 exclude=1,2 weights=dps=40 target-armour=2.5");
    ASSERT_EQ(arguments.goal.terms.size(), 2u);
    EXPECT_EQ(arguments.goal.terms[0].figure, builds::Figure::EffectiveHp);
    EXPECT_EQ(arguments.goal.terms[1].figure, builds::Figure::Dps);
    EXPECT_EQ(arguments.goal.terms[1].weight, 40.0L);
    EXPECT_EQ(arguments.goal.context.targetArmour, 2.5);
    EXPECT_EQ(arguments.constraints.budget, 5000);
    EXPECT_EQ(arguments.top, 3);
    EXPECT_TRUE(arguments.constraints.unique);
    EXPECT_TRUE(arguments.constraints.availableOnly);
    EXPECT_EQ(arguments.constraints.keep, (std::vector<std::int32_t>{98, 102}));
    EXPECT_EQ(arguments.constraints.exclude, (std::vector<std::int32_t>{1, 2}));

    const ui::OptimizeArguments plain = ui::parseOptimizeArguments("  move-speed   all-items ");
    EXPECT_EQ(plain.goal.terms.size(), 1u);
    EXPECT_FALSE(plain.constraints.budget);
    EXPECT_FALSE(plain.constraints.availableOnly);
    EXPECT_EQ(plain.top, 5);

    for (const char* bad :
         {"", "speed", "weighted", "ehp budget=x", "ehp top=0", "ehp fast", "ehp colour=red",
          "ehp top=2 top=3", "ehp keep=98,,1", "weighted weights=dps=-2"}) {
        EXPECT_THROW(ui::parseOptimizeArguments(bad), std::invalid_argument) << bad;
    }
}

TEST(OptimizerTabTest, ShowsTheLibrarysBestBuildsAndOffersTheChosenOne) {
    ui::OptimizerTab tab(heroes(), items(), current);
    EXPECT_EQ(ui::OptimizerTab::title(), QStringLiteral("最优配装"));
    EXPECT_EQ(ui::optimizerJson(tab.lastReport()), "null");
    const auto arguments = ui::parseOptimizeArguments("dps budget=6000 top=3 keep=98");
    tab.runAndWait(arguments);
    ASSERT_TRUE(tab.lastReport());

    const optimizer::Problem problem = ui::problemOf(arguments, current());
    EXPECT_EQ(problem.start.slots, (std::array<std::int32_t, 6>{}));
    const optimizer::Result result = optimizer::optimize(heroes(), items(), problem);
    const std::string expected =
        optimizer::reportJson(optimizer::reportOf(heroes(), items(), problem, result));
    EXPECT_EQ(buildsOf(ui::optimizerJson(tab.lastReport())), buildsOf(expected));
    EXPECT_TRUE(tab.lastReport()->result.proven);

    auto* table = tab.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 2)->text(), QString::number(result.best[1].price));
    EXPECT_EQ(table->item(1, 4)->text().toStdString(),
              builds::encodeBuildCode(result.best[1].build));
    QSignalSpy chosen(&tab, &ui::OptimizerTab::buildChosen);
    Q_EMIT table->cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<builds::Build>(), result.best[1].build);
}

TEST(OptimizerTabTest, ACancelledSearchShowsTheBestFoundNotProven) {
    ui::OptimizerTab tab(heroes(), items(), current);
    tab.startSearch();
    tab.cancelSearch();
    // The search ends on its thread and reports through the event loop.
    for (int i = 0; i < 6000 && !tab.lastReport(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(tab.lastReport());
    EXPECT_FALSE(tab.lastReport()->result.proven);
    EXPECT_FALSE(tab.lastReport()->builds.empty());
    EXPECT_TRUE(tab.findChild<QLabel*>()->text().contains(QStringLiteral("未证明")));
    EXPECT_FALSE(tab.searching());
}

}  // namespace
