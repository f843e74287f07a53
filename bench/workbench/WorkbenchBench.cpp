// The figures of the build workbench: the growth table of one build, the ranking of
// every item for one figure, and the workbench window's full refresh after a click.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QTemporaryDir>

#include "display/BuildSheet.h"
#include "model/ItemRanking.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace {

const jet::Database& sampleData() {
    static const jet::Database database = [] {
        jet::OpenOptions options;
        options.password = jet::databasePassword();
        options.tables = {"HeroData", "ItemData"};
        return jet::openDatabase(VEXA_SAMPLE_DATA "/hsdata.mdb", options);
    }();
    return database;
}

const jet::Table& heroes() {
    return *sampleData().table("HeroData");
}

const jet::Table& items() {
    return *sampleData().table("ItemData");
}

// A hero with four items (among them the special ones) and extras.
const builds::Build kBuild{39, 12, {98, 105, 107, 73, 0, 0}, {2, 3, 0, 5, 10, 4}};

void GrowthTable(benchmark::State& state) {
    const CHero base = builds::readHero(heroes(), kBuild.heroSN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(display::growthTable(base, kBuild, items(), {0.0, "."}));
    }
}
BENCHMARK(GrowthTable)->Unit(benchmark::kMicrosecond);

void RankAllItems(benchmark::State& state) {
    const CHero base = builds::readHero(heroes(), kBuild.heroSN);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            builds::rankItems(base, kBuild, items(), builds::Figure::EffectiveHp, {}, 0));
    }
}
BENCHMARK(RankAllItems)->Unit(benchmark::kMicrosecond);

// What follows a click in the main window: every table of the open workbench
// recomputed, with two builds pinned, and the tab on show (the argument: 0 the current
// build, 1 the growth table and chart, 2 the comparison) fitted and drawn.
void WorkbenchRefresh(benchmark::State& state) {
    QTemporaryDir folder;
    ui::SavedBuilds saved(folder.filePath("builds.json").toStdString());
    builds::Build build = kBuild;
    ui::WorkbenchLinks links;
    links.currentBuild = [&build] { return build; };
    links.loadBuild = [](const builds::Build&) {};
    links.buyItem = [](std::int32_t, std::size_t) {};
    links.dataPath = [](const std::string& relative) {
        std::string path = VEXA_SAMPLE_DATA + relative.substr(5);
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        return QString::fromStdString(path);
    };
    ui::WorkbenchWindow window(heroes(), items(), links, saved, {});
    window.show();
    window.refresh();
    window.pin();
    build.level = 13;
    window.pin();
    window.showTab(static_cast<ui::WorkbenchWindow::Tab>(state.range(0)));
    int level = 1;
    for (auto _ : state) {
        build.level = level;  // the click: a level button
        window.refresh();
        level = level % 25 + 1;
    }
}
BENCHMARK(WorkbenchRefresh)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
