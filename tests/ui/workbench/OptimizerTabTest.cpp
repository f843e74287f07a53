// The optimizer's workbench tab on the sample data, under
// Qt's offscreen platform.
#include "model/BuildCode.h"
#include "model/BuildEvaluation.h"
#include "model/TargetArmour.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "tests/support/SampleStoreTables.h"
#include "ui/workbench/ItemPicker.h"
#include "ui/workbench/OptimizerTab.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using test_support::sampleHeroes;
using test_support::sampleItems;

// Runs the optimizer tab on the sample tables and holds what it shows against the optimizer
// library called directly. Each test gives the tab a function that returns the workbench's build,
// then searches either with runAndWait, or with startSearch followed by a wait loop that lets the
// event loop deliver the report. The expected side turns the same kind of argument text into a
// problem, optimizes it and writes a report, and the two reports are compared from their builds
// onward. The tests also read the tab's child widgets, which they find by type or object name, and
// its item picker.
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
    // Without a "builds" key, find gives npos and substr throws, so a "null" report fails the test
    // instead of comparing equal.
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
    // The problem starts with six empty slots, although current() fills three of them; item 98 is
    // not placed in the start slots either.
    EXPECT_EQ(problem.start.slots, (std::array<std::int32_t, 6>{}));
    const optimizer::Result result = optimizer::optimize(sampleHeroes(), sampleItems(), problem);
    // The changes are measured from the current build.
    const std::string expected = optimizer::reportJson(
        optimizer::reportOf(sampleHeroes(), sampleItems(), problem, result, current()));
    EXPECT_EQ(buildsOf(optimizer::reportJsonOrNull(tab.lastReport())), buildsOf(expected));
    EXPECT_TRUE(tab.lastReport()->result.proven);

    auto* table = tab.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // top=3 asks for three builds, one to a row. The assertion also guards the cells read below,
    // since item() returns null where there is no cell.
    ASSERT_EQ(table->rowCount(), 3);
    // Row 1 is the second best build, so this also checks that the rows keep the order of
    // result.best.
    EXPECT_EQ(table->item(1, 2)->text(), QString::number(result.best[1].price));
    EXPECT_EQ(table->item(1, 4)->text().toStdString(),
              builds::encodeBuildCode(result.best[1].build));
    // A spy records only what is emitted after it is made, so it has to exist before the double
    // click.
    QSignalSpy chosen(&tab, &ui::OptimizerTab::buildChosen);
    Q_EMIT table->cellDoubleClicked(1, 0);
    ASSERT_EQ(chosen.count(), 1);
    // The first front() is the first emission, the second its first argument. Row 1 must hand over
    // best[1], not the top build.
    EXPECT_EQ(chosen.front().front().value<builds::Build>(), result.best[1].build);
}

TEST(OptimizerTabTest, ACancelledSearchShowsTheBestFoundNotProven) {
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), current);
    tab.startSearch();
    tab.cancelSearch();
    // The search ends on its thread and reports through the event loop.
    for (int i = 0; i < 6000 && !tab.lastReport(); ++i) {
        // qWait keeps processing events, which a plain sleep would not, so the report could never
        // arrive. 6000 rounds of 10 ms allow about a minute, and the loop ends as soon as there is
        // a report.
        QTest::qWait(10);
    }
    ASSERT_TRUE(tab.lastReport());
    EXPECT_FALSE(tab.lastReport()->result.proven);
    // Cancelling gives up the proof, not the result: the report must still hold builds, and the
    // status line must say 未证明 (not proven).
    EXPECT_FALSE(tab.lastReport()->builds.empty());
    EXPECT_TRUE(tab.findChild<QLabel*>(QStringLiteral("OptimizerStatus"))
                    ->text()
                    .contains(QStringLiteral("未证明")));
    EXPECT_FALSE(tab.searching());
}

// The box of the target armour takes the workbench's range and decimals, and the search
// is measured against the armour it shows.
TEST(OptimizerTabTest, SearchesAgainstTheTargetArmourTheBoxShows) {
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), current);
    // Both widgets are looked up by type alone, so adding another QDoubleSpinBox or QComboBox to
    // the tab could make these lines pick the wrong one.
    auto* armour = tab.findChild<QDoubleSpinBox*>();
    auto* goal = tab.findChild<QComboBox*>();
    ASSERT_TRUE(armour != nullptr && goal != nullptr);
    EXPECT_EQ(armour->minimum(), builds::kLowestTargetArmour);
    EXPECT_EQ(armour->maximum(), builds::kHighestTargetArmour);
    EXPECT_EQ(armour->decimals(), builds::kTargetArmourDecimals);
    // The spin box clamps to its range and rounds to its decimals; 2.3 must come through unchanged
    // to match target-armour=2.3 below.
    armour->setValue(2.3);
    // The goal is chosen by its data key, so the wording shown in the list does not matter.
    goal->setCurrentIndex(goal->findData(QStringLiteral("dps-target")));
    for (QCheckBox* box : tab.findChildren<QCheckBox*>()) {
        // The budget box is known only by its caption 预算; under another caption the loop would
        // tick nothing and not fail by itself.
        if (box->text() == QStringLiteral("预算")) {
            box->setChecked(true);
        }
    }
    tab.startSearch();
    for (int i = 0; i < 6000 && !tab.lastReport(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(tab.lastReport());
    EXPECT_TRUE(tab.lastReport()->result.proven);
    // The test sets neither the amount 5000 nor the count 5 in the tab. They have to equal what
    // the tab starts with, so a change of those defaults must be made here too.
    const auto arguments =
        optimizer::text::scriptedSearch("dps-target budget=5000 top=5 target-armour=2.3");
    const optimizer::Problem problem = optimizer::text::problemOf(arguments, current());
    const optimizer::Result result = optimizer::optimize(sampleHeroes(), sampleItems(), problem);
    const std::string expected = optimizer::reportJson(
        optimizer::reportOf(sampleHeroes(), sampleItems(), problem, result, current()));
    EXPECT_EQ(buildsOf(optimizer::reportJsonOrNull(tab.lastReport())), buildsOf(expected));
}

std::vector<QString> listed(const QListWidget* list) {
    std::vector<QString> texts;
    for (int row = 0; row < list->count(); ++row) {
        texts.push_back(list->item(row)->text());
    }
    return texts;
}

TEST(OptimizerTabTest, NamesTheHeroAndLevelAndTakesItemsFoundByNameShopOrFigure) {
    builds::Build build = current();
    // The tab reads the build through a reference, so later changes to it are seen. The build is
    // declared first and therefore outlives the tab.
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), [&build] { return build; });
    tab.show();
    const auto* context = tab.findChild<QLabel*>(QStringLiteral("OptimizerContext"));
    const QString hero = QString::fromStdString(builds::readHero(sampleHeroes(), 50).strHeroNameCN);
    // Every string contains the empty one, so an empty name would make the next check pass for
    // nothing.
    ASSERT_FALSE(hero.isEmpty());
    EXPECT_TRUE(context->text().contains(hero)) << context->text().toStdString();
    EXPECT_TRUE(context->text().contains(QStringLiteral("等级 12")));
    build.level = 7;
    // The label is refreshed by this call after the level goes from 12 to 7.
    tab.showContext();
    EXPECT_TRUE(context->text().contains(QStringLiteral("等级 7")));

    auto* found = tab.findChild<QListWidget*>(QStringLiteral("OptimizerItemsFound"));
    ui::ItemPicker* picker = tab.itemPicker();
    struct Case {
        QString search;
        QString first;  // the first item found
        int count;      // -1: more than one
    };
    for (const Case& c : {Case{QStringLiteral("微光"), QStringLiteral("微光圣徽 #102"), 1},
                          Case{QStringLiteral("#120"), QStringLiteral("命运纺锤 #120"), 1},
                          Case{QStringLiteral("商店1"), QStringLiteral("铁木枝 #1"), -1},
                          Case{QStringLiteral("生命回复"), QString(), -1}}) {
        picker->setSearch(c.search);
        ASSERT_GT(found->count(), 0) << c.search.toStdString();
        // A count of -1 skips this check and leaves only the demand above for at least one row.
        if (c.count > 0) {
            EXPECT_EQ(found->count(), c.count) << c.search.toStdString();
        }
        if (!c.first.isEmpty()) {
            EXPECT_EQ(found->item(0)->text(), c.first) << c.search.toStdString();
        }
    }
    // 苔衣护符 (item 2) raises the hit point regeneration alone.
    const QString charm = QStringLiteral("苔衣护符 #2");
    for (const auto& [search, holds] :
         {std::pair{QStringLiteral("生命回复"), true}, std::pair{QStringLiteral("魔法"), false}}) {
        // The charm must be listed under 生命回复, which it raises, and be absent under 魔法.
        picker->setSearch(search);
        const auto texts = listed(found);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), charm) != texts.end(), holds)
            << search.toStdString();
    }
    picker->setSearch(QStringLiteral("晨星"));
    // keepFound and excludeFound take a row of the list as last searched, so each search must come
    // first: row 0 is item 98 here and item 1 after the next search.
    picker->keepFound(0);
    picker->setSearch(QStringLiteral("铁木枝"));
    picker->excludeFound(0);
    EXPECT_EQ(listed(tab.findChild<QListWidget*>(QStringLiteral("OptimizerKept"))),
              std::vector<QString>{QStringLiteral("晨星战旗 #98")});
    EXPECT_EQ(picker->kept(), std::vector<std::int32_t>{98});
    EXPECT_EQ(picker->excluded(), std::vector<std::int32_t>{1});
    tab.startSearch();
    // Only the problem the search was given matters here, so it need not run to its end.
    tab.cancelSearch();
    for (int i = 0; i < 6000 && !tab.lastReport(); ++i) {
        QTest::qWait(10);
    }
    ASSERT_TRUE(tab.lastReport());
    EXPECT_EQ(tab.lastReport()->problem.constraints.keep, std::vector<std::int32_t>{98});
    EXPECT_EQ(tab.lastReport()->problem.constraints.exclude, std::vector<std::int32_t>{1});
    // Level 7 comes from the changed build, not the 12 it began with.
    EXPECT_EQ(tab.lastReport()->problem.start.level, 7);
}

TEST(OptimizerTabTest, ChangesAreMeasuredFromTheCurrentBuild) {
    ui::OptimizerTab tab(sampleHeroes(), sampleItems(), current);
    tab.runAndWait(optimizer::text::scriptedSearch("hp top=2 keep=98", &sampleItems()));
    ASSERT_TRUE(tab.lastReport());
    // The current build carries items 1, 2 and 3; the search started from item 98 alone.
    const builds::BuildStats now = builds::evaluate(sampleHeroes(), sampleItems(), current());
    for (const optimizer::ReportedBuild& found : tab.lastReport()->builds) {
        for (const optimizer::FigureChange& change : found.figures) {
            // Checked for every figure of every reported build, not just the best one.
            EXPECT_EQ(change.before, builds::figureValue(now, change.figure))
                << builds::figureInfo(change.figure).key;
        }
    }
    const auto* table = tab.findChild<QTableWidget*>();
    const builds::Build best = tab.lastReport()->builds.front().candidate.build;
    const auto hp = [&](const builds::Build& build) {
        return *builds::figureValue(builds::evaluate(sampleHeroes(), sampleItems(), build),
                                    builds::Figure::HitPoints);
    };
    // Column 5 lists the changes; the hit point entry is the best build's value minus the current
    // build's, and contains() leaves room for other figures beside it.
    EXPECT_TRUE(table->item(0, 5)->text().contains(
        QStringLiteral("生命 ") + QString::fromStdString(builds::figureChangeText(
                                      builds::Figure::HitPoints, hp(best) - hp(current())))))
        << table->item(0, 5)->text().toStdString();
    // Nothing was picked by hand: keep=98 in the search arguments must also show up in the picker.
    EXPECT_EQ(tab.itemPicker()->kept(), std::vector<std::int32_t>{98});
}

}  // namespace
