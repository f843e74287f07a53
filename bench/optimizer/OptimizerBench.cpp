// The proven best builds over all the sample data's items and six slots, repeats
// allowed: 20 random heroes, levels and single-figure goals, half of them with a
// budget, then 10 random weighted goals, then damage per second and effective hit
// points weighted 40 to 1 for 10 random heroes and levels, each with a budget. Then
// every goal, with and without a budget, on a random item table as untidy as real
// game data (real values with one decimal, whose sums are never exact in single
// precision) with every item on sale, and a few searches with negative extras. Each
// search is one benchmark with the number of builds it reached (bounded or computed)
// and computed through the recalculation chain; the end prints the median and the
// slowest of each group, and the machine's load.
//
// Last, the heavy search of the workbench (hero 39 at level 18, five weighted figures,
// 30000 gold, every item): how far the progress it reports lies from the share of the
// time gone, as the largest ratio either way over the reports after the first tenth
// of the time.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/BuildFigures.h"
#include "model/optimizer/Optimizer.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"

namespace {

struct Tables {
    jet::Database database;
    const jet::Table* heroes = nullptr;
    const jet::Table* items = nullptr;
};

const Tables& sampleTables() {
    static const Tables tables = [] {
        Tables t;
        jet::OpenOptions options;
        options.password = jet::databasePassword();
        t.database = jet::openDatabase(std::string(VEXA_BUILT_DATA_DIR) + "/hsdata.mdb", options);
        t.heroes = t.database.table("HeroData");
        t.items = t.database.table("ItemData");
        return t;
    }();
    return tables;
}

// The sample's item table with random values as untidy as the game's: each field of
// each item 0 or, one time in five, a value up to about the sample's largest (real
// ones with one decimal), a price from 60 to 6000, every item on sale.
jet::Table randomUntidyItems(const jet::Table& sample, unsigned seed) {
    std::mt19937 random(seed);
    const std::map<std::string, int> largest = {{"ItemStrengthAdd", 25},     {"ItemAgilityAdd", 25},
                                                {"ItemIntelligenceAdd", 25}, {"ItemAttackAddA", 50},
                                                {"ItemHPAdd", 800},          {"ItemMPAdd", 400},
                                                {"ItemAttackSpeedAdd", 40}};
    const std::map<std::string, int> largestTenths = {
        {"ItemArmorAdd", 100}, {"ItemHPRegainA", 50}, {"ItemMPRegainA", 1500}};
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    jet::Table table(sample.name(), sample.columns());
    for (const auto& row : sample.rows()) {
        std::vector<jet::Value> values = row;
        for (std::size_t c = 0; c < sample.columns().size(); ++c) {
            const std::string& name = sample.columns()[c].name;
            const bool set = std::bernoulli_distribution(0.2)(random);
            if (largest.count(name)) {
                values[c] = jet::Value::ofInteger(set ? between(1, largest.at(name)) : 0);
            } else if (largestTenths.count(name)) {
                values[c] =
                    jet::Value::ofReal(set ? between(1, largestTenths.at(name)) / 10.0 : 0.0);
            } else if (name == "ItemPrice") {
                values[c] = jet::Value::ofInteger(between(60, 6000));
            } else if (name == "ItemAvailable") {
                values[c] = jet::Value::ofBoolean(true);
            }
        }
        table.addRow(std::move(values));
    }
    return table;
}

const jet::Table& untidyItems() {
    static const jet::Table table = randomUntidyItems(*sampleTables().items, 144u);
    return table;
}

struct Search {
    std::string name;
    optimizer::Problem problem;
    bool untidy = false;  // on untidyItems(), not the sample's items
};

std::string nameOf(const std::string& group, const optimizer::Problem& problem) {
    return group + "/" + goalText(problem.goal) + "/hero:" + std::to_string(problem.start.heroSN) +
           "/level:" + std::to_string(problem.start.level) + "/budget:" +
           (problem.constraints.budget ? std::to_string(*problem.constraints.budget) : "none");
}

std::vector<Search> randomSearches(bool weighted, int count, unsigned seed) {
    std::mt19937 random(seed);
    const auto& figures = builds::goalFigures();
    std::vector<Search> searches;
    for (int i = 0; i < count; ++i) {
        Search search;
        optimizer::Problem& problem = search.problem;
        problem.start.heroSN = std::uniform_int_distribution<int>(1, 144)(random);
        problem.start.level = std::uniform_int_distribution<int>(1, 25)(random);
        std::string goal;
        const int terms = weighted ? std::uniform_int_distribution<int>(2, 3)(random) : 1;
        std::vector<std::size_t> order(figures.size());
        for (std::size_t f = 0; f < order.size(); ++f) {
            order[f] = f;
        }
        std::shuffle(order.begin(), order.end(), random);
        for (int t = 0; t < terms; ++t) {
            const auto& info = figures[order[static_cast<std::size_t>(t)]];
            const double weight = weighted ? std::uniform_int_distribution<int>(1, 50)(random) : 1;
            problem.goal.terms.push_back({info.figure, weight});
        }
        if (i % 2 == 1) {
            problem.constraints.budget = std::uniform_int_distribution<int>(3000, 20000)(random);
        }
        search.name = nameOf(weighted ? "weighted" : "single", problem);
        searches.push_back(search);
    }
    return searches;
}

// Damage per second and effective hit points, 40 to 1, the sum of a product of
// figures that a bound field by field finds hardest, always with a budget: hero 7 at
// level 12 for 8000 gold, then random heroes, levels and budgets.
std::vector<Search> damageAndToughnessSearches(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Search> searches;
    for (int i = 0; i < count; ++i) {
        Search search;
        optimizer::Problem& problem = search.problem;
        problem.start.heroSN = i == 0 ? 7 : std::uniform_int_distribution<int>(1, 144)(random);
        problem.start.level = i == 0 ? 12 : std::uniform_int_distribution<int>(1, 25)(random);
        problem.goal = optimizer::weightedGoal("dps=40,ehp=1");
        problem.constraints.budget =
            i == 0 ? 8000 : std::uniform_int_distribution<int>(3000, 20000)(random);
        search.name = nameOf("damage-and-toughness", problem);
        searches.push_back(search);
    }
    return searches;
}

// Every goal, with and without a budget, on the untidy items, for random heroes and
// levels; then damage per second with a percentage of base damage of -1 and every
// goal with strongly negative extras.
std::vector<Search> untidySearches(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> goals;
    for (const auto& info : builds::goalFigures()) {
        goals.emplace_back(info.key);
    }
    goals.push_back("dps=40,ehp=1");
    std::vector<Search> searches;
    for (const std::string& goal : goals) {
        for (const bool budgeted : {false, true}) {
            Search search;
            search.untidy = true;
            optimizer::Problem& problem = search.problem;
            problem.start.heroSN = std::uniform_int_distribution<int>(1, 144)(random);
            problem.start.level = std::uniform_int_distribution<int>(1, 25)(random);
            problem.goal = goal.find('=') == std::string::npos ? *optimizer::singleFigureGoal(goal)
                                                               : optimizer::weightedGoal(goal);
            if (budgeted) {
                problem.constraints.budget = 12000;
            }
            search.name = nameOf("untidy", problem);
            searches.push_back(search);
        }
    }
    for (const auto& extras : {std::array<std::int32_t, 6>{0, 0, 0, 0, -1, 0},
                               std::array<std::int32_t, 6>{-20, -15, -10, -8, -60, -30}}) {
        for (const char* goal : {"dps", "ehp", "damage", "mp-regen"}) {
            Search search;
            search.untidy = true;
            search.problem.start.heroSN = std::uniform_int_distribution<int>(1, 144)(random);
            search.problem.start.level = std::uniform_int_distribution<int>(1, 25)(random);
            search.problem.start.extras = extras;
            search.problem.goal = *optimizer::singleFigureGoal(goal);
            search.problem.constraints.budget = 12000;
            search.name = nameOf("negative-extras", search.problem) +
                          "/extras:" + std::to_string(extras[0]) + "," + std::to_string(extras[4]);
            searches.push_back(search);
        }
    }
    return searches;
}

struct Timing {
    double seconds = 0.0;
    std::uint64_t considered = 0;
    std::uint64_t evaluated = 0;
    std::string name;
};
std::map<std::string, std::vector<Timing>> timings;

void runSearch(benchmark::State& state, const Search& search, const std::string& group) {
    const Tables& tables = sampleTables();
    optimizer::Result result;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        result = optimizer::optimize(*tables.heroes, search.untidy ? untidyItems() : *tables.items,
                                     search.problem);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        timings[group].push_back({took.count(), result.considered, result.evaluated, search.name});
        if (!result.proven) {
            state.SkipWithError("the search did not finish");
        }
    }
    state.counters["considered"] = static_cast<double>(result.considered);
    state.counters["evaluated"] = static_cast<double>(result.evaluated);
    state.counters["pool"] = static_cast<double>(result.poolSize);
}

// The heavy search with its progress reports beside the share of the time gone.
void measureProgress() {
    const Tables& tables = sampleTables();
    optimizer::Problem problem;
    problem.start.heroSN = 39;
    problem.start.level = 18;
    problem.goal = optimizer::weightedGoal("ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10");
    problem.constraints.budget = 30000;
    problem.constraints.availableOnly = false;
    problem.top = 100;
    std::vector<std::pair<double, double>> reports;  // seconds, fraction
    const auto start = std::chrono::steady_clock::now();
    optimizer::Control control;
    control.progress = [&](const optimizer::Progress& progress) {
        const std::chrono::duration<double> gone = std::chrono::steady_clock::now() - start;
        reports.push_back({gone.count(), progress.fraction});
    };
    const optimizer::Result result =
        optimizer::optimize(*tables.heroes, *tables.items, problem, control);
    const double total = reports.empty() ? 0.0 : reports.back().first;
    double worst = 1.0;
    std::string shown;
    const double marks[] = {0.1, 0.15, 0.25, 0.5, 0.75, 0.9, 0.95};
    std::size_t mark = 0;
    for (const auto& [seconds, fraction] : reports) {
        const double share = seconds / total;
        if (share < 0.1 || share >= 1.0) {
            continue;
        }
        worst = std::max({worst, fraction / share, share / std::max(fraction, 1e-9)});
        if (mark < std::size(marks) && share >= marks[mark]) {
            char line[64];
            std::snprintf(line, sizeof line, " %.0f%% -> %.1f%%", share * 100.0, fraction * 100.0);
            shown += line;
            ++mark;
        }
    }
    std::printf(
        "progress of the heavy search (%s, %.2f s, %llu builds considered): worst ratio of "
        "progress to time %.2f; time->progress:%s\n",
        result.proven ? "proven" : "NOT proven", total,
        static_cast<unsigned long long>(result.considered), worst, shown.c_str());
}

void printLoad(const char* when) {
    double load[3] = {0.0, 0.0, 0.0};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %s: %.2f %.2f %.2f (%u processors)\n", when, load[0], load[1],
                    load[2], std::thread::hardware_concurrency());
    }
}

void summarise() {
    for (auto& [group, list] : timings) {
        std::sort(list.begin(), list.end(),
                  [](const Timing& a, const Timing& b) { return a.seconds < b.seconds; });
        const Timing& median = list[list.size() / 2];
        const Timing& slowest = list.back();
        std::printf(
            "%s: %zu searches, median %.3f s (%llu builds considered, %llu computed "
            "exactly), slowest %.3f s (%llu considered, %llu computed, %s)\n",
            group.c_str(), list.size(), median.seconds,
            static_cast<unsigned long long>(median.considered),
            static_cast<unsigned long long>(median.evaluated), slowest.seconds,
            static_cast<unsigned long long>(slowest.considered),
            static_cast<unsigned long long>(slowest.evaluated), slowest.name.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::pair<std::string, std::vector<Search>>> groups = {
        {"single", randomSearches(false, 20, 2026u)},
        {"weighted", randomSearches(true, 10, 7u)},
        {"damage-and-toughness", damageAndToughnessSearches(10, 40u)},
        {"untidy", untidySearches(21u)},
    };
    for (const auto& [group, searches] : groups) {
        for (const Search& search : searches) {
            benchmark::RegisterBenchmark(
                search.name.c_str(),
                [search, group](benchmark::State& state) { runSearch(state, search, group); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    printLoad("before");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summarise();
    measureProgress();
    printLoad("after");
    return 0;
}
