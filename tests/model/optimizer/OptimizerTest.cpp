// The optimizer against brute force over every build of reduced item tables, against
// greedy buying on hand-made traps, and its handling of cancels and bad problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <random>
#include <set>

#include "SampleData.h"
#include "model/BuildEvaluation.h"
#include "model/optimizer/Optimizer.h"
#include "tests/fixtures/HeroDataRows.h"

namespace {

using builds::Build;
using optimizer::Candidate;
using optimizer::Goal;
using optimizer::Problem;

const jet::Table& sampleHeroes() {
    static const jet::Table table = sample_data::heroes();
    return table;
}

const jet::Table& sampleItems() {
    static const jet::Table table = sample_data::items();
    return table;
}

// The sample items with the given serial numbers only.
jet::Table itemsOnly(const std::set<std::int64_t>& serials) {
    const jet::Table& all = sampleItems();
    jet::Table table(all.name(), all.columns());
    const std::size_t key = *all.columnIndex("ItemSN");
    for (const auto& row : all.rows()) {
        if (serials.count(row[key].integer)) {
            table.addRow(row);
        }
    }
    return table;
}

Goal goalOf(const std::string& text) {
    if (auto single = optimizer::singleFigureGoal(text)) {
        return *single;
    }
    return optimizer::weightedGoal(text);
}

struct Case {
    Goal goal;
    std::optional<std::int64_t> budget;
    bool unique = false;
    std::string name;
};

// The best `size` builds seen, best first, by value, then price, then slots with
// free slots last: the order the optimizer promises, written out here on its own.
class Ranking {
  public:
    explicit Ranking(std::size_t size) : size_(size) {}

    void offer(const Candidate& candidate) {
        if (entries_.size() == size_ && !before(candidate, entries_.back())) {
            return;
        }
        entries_.push_back(candidate);
        std::sort(entries_.begin(), entries_.end(), before);
        if (entries_.size() > size_) {
            entries_.pop_back();
        }
    }
    const std::vector<Candidate>& entries() const { return entries_; }

  private:
    static bool before(const Candidate& a, const Candidate& b) {
        if (a.value != b.value) {
            return a.value > b.value;
        }
        if (a.price != b.price) {
            return a.price < b.price;
        }
        auto slotsA = a.build.slots;
        auto slotsB = b.build.slots;
        for (auto* slots : {&slotsA, &slotsB}) {
            std::replace(slots->begin(), slots->end(), 0, 1 << 30);
        }
        return slotsA < slotsB;
    }
    std::size_t size_;
    std::vector<Candidate> entries_;
};

struct ItemFacts {
    std::int32_t serial;
    std::int64_t price;
    bool available;
};

std::vector<ItemFacts> factsOf(const jet::Table& items) {
    std::vector<ItemFacts> facts;
    const std::size_t serial = *items.columnIndex("ItemSN");
    const std::size_t price = *items.columnIndex("ItemPrice");
    const std::size_t available = *items.columnIndex("ItemAvailable");
    for (const auto& row : items.rows()) {
        facts.push_back({static_cast<std::int32_t>(row[serial].integer), row[price].integer,
                         jet::toBoolean(row[available])});
    }
    std::sort(facts.begin(), facts.end(),
              [](const ItemFacts& a, const ItemFacts& b) { return a.serial < b.serial; });
    return facts;
}

// Every multiset of up to six available items, beside the kept ones and without the
// excluded ones, each computed once and judged for every case.
std::vector<Ranking> bruteForce(const jet::Table& items, const Build& start,
                                const std::vector<Case>& cases, std::size_t top,
                                const std::vector<std::int32_t>& keep = {},
                                const std::set<std::int32_t>& exclude = {}) {
    const std::vector<ItemFacts> facts = factsOf(items);
    std::map<std::int32_t, std::int64_t> priceOf;
    for (const ItemFacts& item : facts) {
        priceOf[item.serial] = item.price;
    }
    const CHero hero = builds::readHero(sampleHeroes(), start.heroSN);
    std::vector<Ranking> rankings(cases.size(), Ranking(top));
    std::vector<std::int32_t> chosen;
    const std::function<void(std::size_t)> visit = [&](std::size_t from) {
        std::vector<std::int32_t> carried = keep;
        carried.insert(carried.end(), chosen.begin(), chosen.end());
        std::sort(carried.begin(), carried.end());
        Build build = start;
        std::copy(carried.begin(), carried.end(), build.slots.begin());
        std::int64_t price = 0;
        for (const std::int32_t serial : carried) {
            price += priceOf[serial];
        }
        const bool repeated = std::adjacent_find(carried.begin(), carried.end()) != carried.end();
        const builds::BuildStats stats = builds::evaluate(hero, build, items);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const Case& test = cases[c];
            if ((test.budget && price > *test.budget) || (test.unique && repeated)) {
                continue;
            }
            if (const auto value = optimizer::goalValue(test.goal, stats)) {
                rankings[c].offer({build, *value, price});
            }
        }
        if (carried.size() == builds::kSlotCount) {
            return;
        }
        for (std::size_t next = from; next < facts.size(); ++next) {
            if (facts[next].available && !exclude.count(facts[next].serial)) {
                chosen.push_back(facts[next].serial);
                visit(next);
                chosen.pop_back();
            }
        }
    };
    visit(0);
    return rankings;
}

void expectSameBuilds(const std::vector<Candidate>& found, const std::vector<Candidate>& expected,
                      const std::string& name) {
    ASSERT_EQ(found.size(), expected.size()) << name;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].build, expected[i].build) << name << " rank " << i;
        EXPECT_EQ(found[i].value, expected[i].value) << name << " rank " << i;
        EXPECT_EQ(found[i].price, expected[i].price) << name << " rank " << i;
    }
}

std::vector<Case> everyGoalAndConstraint() {
    std::vector<std::string> goals;
    for (const auto& info : builds::allFigures()) {
        goals.emplace_back(info.key);
    }
    goals.push_back("dps=40,ehp=1,move-speed=3");
    std::vector<Case> cases;
    for (const std::string& goal : goals) {
        for (const std::optional<std::int64_t> budget : {std::optional<std::int64_t>{}, 
                                                          std::optional<std::int64_t>{6000}}) {
            for (const bool unique : {false, true}) {
                cases.push_back({goalOf(goal), budget, unique,
                                 goal + (budget ? " budget" : "") + (unique ? " unique" : "")});
            }
        }
    }
    Case armoured{goalOf("dps"), std::nullopt, false, "dps against armour 8"};
    armoured.goal.context.targetArmour = 8.0;
    cases.push_back(armoured);
    return cases;
}

// Items with rules of their own (73, 98, 102, 105, 107, movement speed), an item the
// shop does not offer (47), and plain items of every kind.
const std::set<std::int64_t> kReducedItems = {1,  6,  14, 19, 22, 24,  25,  38,  47,  50,  67, 77,
                                              84, 92, 18, 61, 73, 87, 98, 102, 105, 107, 109};

struct HeroCase {
    std::int32_t hero;
    std::int32_t level;
    std::array<std::int32_t, builds::kExtraCount> extras;
};

class BruteForceTest : public ::testing::TestWithParam<HeroCase> {};

TEST_P(BruteForceTest, FindsTheBestBuildsOfEveryGoalWithAndWithoutBudgetAndRepeats) {
    const jet::Table items = itemsOnly(kReducedItems);
    Build start;
    start.heroSN = GetParam().hero;
    start.level = GetParam().level;
    start.extras = GetParam().extras;
    const std::vector<Case> cases = everyGoalAndConstraint();
    const std::vector<Ranking> expected = bruteForce(items, start, cases, 5);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Problem problem;
        problem.start = start;
        problem.goal = cases[c].goal;
        problem.constraints.budget = cases[c].budget;
        problem.constraints.unique = cases[c].unique;
        const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
        EXPECT_TRUE(result.proven) << cases[c].name;
        expectSameBuilds(result.best, expected[c].entries(), cases[c].name);
    }
}

// One hero of each primary attribute, at low and high levels, with and without extras.
INSTANTIATE_TEST_SUITE_P(Heroes, BruteForceTest,
                         ::testing::Values(HeroCase{1, 1, {}}, HeroCase{50, 13, {2, 3, 0, 1, 10, 5}},
                                           HeroCase{98, 25, {0, 0, 4, 0, 0, 0}}));

TEST(OptimizerTest, KeepsAndExcludesItemsAsBruteForceDoes) {
    const jet::Table items = itemsOnly(kReducedItems);
    Problem problem;
    problem.start.heroSN = 50;
    problem.start.level = 10;
    problem.goal = goalOf("ehp");
    problem.constraints.keep = {98, 102};
    problem.constraints.exclude = {77, 67};
    problem.top = 7;
    std::vector<Case> cases;
    for (const bool unique : {false, true}) {
        cases.push_back({problem.goal, 9000, unique, unique ? "unique" : "repeats"});
    }
    const auto expected = bruteForce(items, problem.start, cases, 7, {98, 102}, {77, 67});
    for (std::size_t c = 0; c < cases.size(); ++c) {
        problem.constraints.budget = cases[c].budget;
        problem.constraints.unique = cases[c].unique;
        const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
        EXPECT_TRUE(result.proven);
        expectSameBuilds(result.best, expected[c].entries(), "keep 98,102 " + cases[c].name);
    }
}

}  // namespace
