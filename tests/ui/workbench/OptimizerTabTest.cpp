// The optimizer's workbench tab on the sample data, under
// Qt's offscreen platform.
#include "model/BuildCode.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "tests/support/SampleStoreTables.h"
#include "ui/workbench/OptimizerTab.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

using test_support::sampleHeroes;
using test_support::sampleItems;

// Runs the optimizer tab on the sample tables and compares its report and table with a direct call
// of the optimizer library. The tab receives this function itself rather than a finished build,
// and the first test calls it again to set up the same problem for the library. That test searches
// synchronously; the other starts a search in the background, cancels it and lets the event loop
// deliver the outcome.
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
    // If the key is missing, find returns npos and substr throws, so the test fails instead of
    // comparing two empty strings.
    return json.substr(json.find("\"builds\":"));
}

TEST(OptimizerTabTest, ShowsTheLibrarysBestBuildsAndOffersTheChosenOne) {
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), current);
    EXPECT_EQ(ui::OptimizerTab::title(), QStringLiteral("最优配装"));
    EXPECT_EQ(optimizer::reportJsonOrNull(tab.lastReport()), "null");
    const auto arguments = optimizer::text::scriptedSearch("dps budget=6000 top=3 keep=98");
    tab.runAndWait(arguments);
    ASSERT_TRUE(tab.lastReport());

    const optimizer::Problem problem = optimizer::text::problemOf(arguments, current());
    // The current build holds items 1, 2 and 3, yet the search has to start from empty slots.
    EXPECT_EQ(problem.start.slots, (std::array<std::int32_t, 6>{}));
    const optimizer::Result result = optimizer::optimize(sampleHeroes(), sampleItems(), problem);
    const std::string expected =
        optimizer::reportJson(optimizer::reportOf(sampleHeroes(), sampleItems(), problem, result));
    EXPECT_EQ(buildsOf(optimizer::reportJsonOrNull(tab.lastReport())), buildsOf(expected));
    EXPECT_TRUE(tab.lastReport()->result.proven);

    auto* table = tab.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(1, 2)->text(), QString::number(result.best[1].price));
    EXPECT_EQ(table->item(1, 4)->text().toStdString(),
              builds::encodeBuildCode(result.best[1].build));
    QSignalSpy chosen(&tab, &ui::OptimizerTab::buildChosen);
    // The signal is emitted directly, so no cell position is needed; row 1 must lead to the
    // second-best build.
    Q_EMIT table->cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<builds::Build>(), result.best[1].build);
}

TEST(OptimizerTabTest, ACancelledSearchShowsTheBestFoundNotProven) {
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), current);
    tab.startSearch();
    tab.cancelSearch();
    // The search ends on its thread and reports through the event loop.
    for (int i = 0; i < 6000 && !tab.lastReport(); ++i) {
        // qWait processes events while it waits, which a plain sleep would not, so the report can
        // arrive. The loop gives up after about 60 seconds (6000 times 10 ms).
        QTest::qWait(10);
    }
    ASSERT_TRUE(tab.lastReport());
    EXPECT_FALSE(tab.lastReport()->result.proven);
    // Even a search cancelled right after its start has to deliver at least one build.
    EXPECT_FALSE(tab.lastReport()->builds.empty());
    EXPECT_TRUE(tab.findChild<QLabel*>()->text().contains(QStringLiteral("未证明")));
    EXPECT_FALSE(tab.searching());
}

}  // namespace
