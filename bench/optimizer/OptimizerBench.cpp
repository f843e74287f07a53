// The proven best builds over all the sample data's items and six slots, repeats
// allowed: 20 random heroes, levels and single-figure goals, half of them with a
// budget, then 10 random weighted goals, then damage per second and effective hit
// points weighted 40 to 1 for 10 random heroes and levels, each with a budget. Each
// search is one benchmark with the number
// of builds it reached (bounded or computed) and computed through the recalculation
// chain; the end prints the median and the slowest of each group.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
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

struct Search {
    std::string name;
    optimizer::Problem problem;
};

std::string nameOf(const std::string& group, const optimizer::Problem& problem) {
    return group + "/" + goalText(problem.goal) + "/hero:" + std::to_string(problem.start.heroSN) +
           "/level:" + std::to_string(problem.start.level) + "/budget:" +
           (problem.constraints.budget ? std::to_string(*problem.constraints.budget) : "none");
}

std::vector<Search> randomSearches(bool weighted, int count, unsigned seed) {
    std::mt19937 random(seed);
    const auto figures = builds::allFigures();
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
            const double weight =
                weighted ? std::uniform_int_distribution<int>(1, 50)(random) : 1;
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
        result = optimizer::optimize(*tables.heroes, *tables.items, search.problem);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summarise();
    return 0;
}
