// The optimizer against brute force over every build of reduced item tables, against
// greedy buying on hand-made traps, and its handling of cancels and bad problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "model/BuildEvaluation.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/TopList.h"
#include "tests/model/optimizer/RandomItems.h"
#include "tests/support/HeroDataRows.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Build;
using optimizer::Candidate;
using optimizer::Goal;
using optimizer::Problem;
using optimizer_test::itemRow;

using test_support::sampleHeroes;
using test_support::sampleItems;

// Tries the text as a figure's key first and reads it as weights otherwise, so "ehp" and
// "dps=40,ehp=1" can stand in the same list of goals.
Goal goalOf(const std::string& text) {
    if (auto single = optimizer::singleFigureGoal(text)) {
        return *single;
    }
    return optimizer::weightedGoal(text);
}

// One question put to both the optimizer and the brute force. An empty budget means no limit, and
// the name appears in failure messages alone.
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
    // The size must be at least 1, as offer compares with the last entry as soon as the list is
    // full.
    explicit Ranking(std::size_t size) : size_(size) {}

    // Keeps the list sorted and no longer than size_. A full list turns away a candidate that is
    // not strictly ahead of its last entry; otherwise the candidate is added, the list sorted
    // again and the surplus entry at the end dropped.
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
    // A strict order, as std::sort needs: two candidates equal in value, price and slots are not
    // before each other. Values are compared exactly, so the price decides on true ties alone.
    static bool before(const Candidate& a, const Candidate& b) {
        if (a.value != b.value) {
            return a.value > b.value;
        }
        if (a.price != b.price) {
            return a.price < b.price;
        }
        // Copies, because the replacement below must not alter the builds being compared.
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

// Reads serial, price and availability of each row. The three columns must exist, as their indexes
// are used without a check.
std::vector<ItemFacts> factsOf(const jet::Table& items) {
    std::vector<ItemFacts> facts;
    const std::size_t serial = *items.columnIndex("ItemSN");
    const std::size_t price = *items.columnIndex("ItemPrice");
    const std::size_t available = *items.columnIndex("ItemAvailable");
    for (const auto& row : items.rows()) {
        facts.push_back({static_cast<std::int32_t>(row[serial].integer), row[price].integer,
                         jet::toBoolean(row[available])});
    }
    // Ascending serials give greedy its rule for ties: it replaces its choice on a strict gain
    // alone, so the lower serial stays.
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
    // One ranking for each case, at the same index.
    std::vector<Ranking> rankings(cases.size(), Ranking(top));
    std::vector<std::int32_t> chosen;
    // Judges the items chosen so far, then tries each further item from index `from` on. Going on
    // from the same index allows repeats, and not going back reaches each multiset once: with
    // items 1 and 6, {1, 1} and {1, 6} are visited, but not {6, 1}. With nothing kept, n allowed
    // items make C(n + 6, 6) builds, 376740 for n = 22, so tables must stay small.
    const std::function<void(std::size_t)> visit = [&](std::size_t from) {
        // Kept items are put in without regard to availability or exclusion, and their prices
        // count towards the budget like the others.
        std::vector<std::int32_t> carried = keep;
        carried.insert(carried.end(), chosen.begin(), chosen.end());
        // Ascending order gives each multiset one fixed slot layout, the one the results are
        // compared with, and brings repeats side by side for the check below.
        std::sort(carried.begin(), carried.end());
        Build build = start;
        // Overwrites just the first slots, so start must come with free slots, and keep may hold
        // at most six items.
        std::copy(carried.begin(), carried.end(), build.slots.begin());
        std::int64_t price = 0;
        for (const std::int32_t serial : carried) {
            price += priceOf[serial];
        }
        const bool repeated = std::adjacent_find(carried.begin(), carried.end()) != carried.end();
        const builds::BuildStats stats = builds::evaluate(hero, build, items);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const Case& test = cases[c];
            // A build that breaks a limit is skipped for this case, but the search still goes
            // deeper from it. Another case may accept it, and an item with a negative price can
            // bring a larger build back within the budget.
            if ((test.budget && price > *test.budget) || (test.unique && repeated)) {
                continue;
            }
            // A build for which the goal has no value is not ranked.
            if (const auto value = optimizer::goalValue(test.goal, stats)) {
                rankings[c].offer({build, *value, price});
            }
        }
        // Tested after the judging, so full builds are ranked too. Kept items use up slots: with
        // two kept, at most four more are chosen.
        if (carried.size() == builds::kSlotCount) {
            return;
        }
        for (std::size_t next = from; next < facts.size(); ++next) {
            if (facts[next].available && !exclude.count(facts[next].serial)) {
                chosen.push_back(facts[next].serial);
                visit(next);
                // Takes the item out again, so that the next one is tried beside the same earlier
                // choices.
                chosen.pop_back();
            }
        }
    };
    // The first visit judges the kept items alone, or the empty build if nothing is kept, so
    // buying nothing can be a ranked answer.
    visit(0);
    return rankings;
}

// Compares rank by rank and without tolerance, so the optimizer must give the very value that the
// evaluation gives, and break ties in the same way. A wrong count leaves this helper at once, but
// not the test that called it.
void expectSameBuilds(const std::vector<Candidate>& found, const std::vector<Candidate>& expected,
                      const std::string& name) {
    ASSERT_EQ(found.size(), expected.size()) << name;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].build, expected[i].build) << name << " rank " << i;
        EXPECT_EQ(found[i].value, expected[i].value) << name << " rank " << i;
        EXPECT_EQ(found[i].price, expected[i].price) << name << " rank " << i;
    }
}

// Gives four cases for each goal, with and without a budget and repeats, and one more at the end
// for a target with armour. The goals are every figure the model offers as a goal, so a new one is
// covered without a change here, and three weighted sums.
std::vector<Case> everyGoalAndConstraint() {
    std::vector<std::string> goals;
    for (const auto& info : builds::goalFigures()) {
        goals.emplace_back(info.key);
    }
    goals.push_back("dps=40,ehp=1");
    goals.push_back("hp=1,mana=1,armour=50,damage=10,attack-speed=5");
    goals.push_back("dps=40,ehp=1,move-speed=3");
    std::vector<Case> cases;
    for (const std::string& goal : goals) {
        for (const std::optional<std::int64_t> budget :
             {std::optional<std::int64_t>{}, std::optional<std::int64_t>{6000}}) {
            for (const bool unique : {false, true}) {
                // The name collects the limits: "ehp budget unique" is the case with a budget of
                // 6000 and no repeats.
                cases.push_back({goalOf(goal), budget, unique,
                                 goal + (budget ? " budget" : "") + (unique ? " unique" : "")});
            }
        }
    }
    // The target's armour is part of the goal's context and not of its text, so it has to be set
    // by hand after goalOf.
    Case armoured{goalOf("dps-target"), std::nullopt, false, "dps against armour 8"};
    armoured.goal.context.targetArmour = 8.0;
    cases.push_back(armoured);
    return cases;
}

// Items with rules of their own (73, 98, 102, 105, 107, movement speed), an item the
// shop does not offer (47), and plain items of every kind.
const std::set<std::int64_t> kReducedItems = {1,  6,  14, 19, 22, 24, 25, 38,  47,  50,  67, 77,
                                              84, 92, 18, 61, 73, 87, 98, 102, 105, 107, 109};

struct HeroCase {
    std::int32_t hero;
    std::int32_t level;
    std::array<std::int32_t, builds::kExtraCount> extras;
};

class BruteForceTest : public ::testing::TestWithParam<HeroCase> {};

// Runs the brute force once for the hero and asks the optimizer about each case separately. The
// ranking holds 20 builds, the largest count asked for, and the shorter answers are checked
// against its front.
TEST_P(BruteForceTest, FindsTheBestBuildsOfEveryGoalWithAndWithoutBudgetAndRepeats) {
    const jet::Table items = test_support::itemsOnly(sampleItems(), kReducedItems);
    Build start;
    start.heroSN = GetParam().hero;
    start.level = GetParam().level;
    start.extras = GetParam().extras;
    const std::vector<Case> cases = everyGoalAndConstraint();
    // The items an optimizer drops depend on how many builds it returns: 5 for every
    // case, 1 and 20 for some.
    const std::vector<Ranking> expected = bruteForce(items, start, cases, 20);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        for (const int top : {5, 1, 20}) {
            // Tops 1 and 20 are tried on every third case to save time. The limits repeat in
            // blocks of four, and indexes 0, 3, 6 and 9 fall on places 0, 3, 2 and 1 of a block,
            // so each combination of limits still gets its turn.
            if (top != 5 && c % 3 != 0) {
                continue;
            }
            Problem problem;
            problem.start = start;
            problem.goal = cases[c].goal;
            problem.constraints.budget = cases[c].budget;
            problem.constraints.unique = cases[c].unique;
            problem.top = top;
            const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
            const std::string name = cases[c].name + " top " + std::to_string(top);
            EXPECT_TRUE(result.proven) << name;
            const auto& all = expected[c].entries();
            // The ranking may hold fewer builds than asked for when a tight limit leaves few, so
            // the cut stops at its end.
            const std::vector<Candidate> best(
                all.begin(), all.begin() + std::min<std::ptrdiff_t>(top, std::ssize(all)));
            expectSameBuilds(result.best, best, name);
        }
    }
}

// One hero of each primary attribute, at low and high levels, with and without extras.
INSTANTIATE_TEST_SUITE_P(Heroes, BruteForceTest,
                         ::testing::Values(HeroCase{1, 1, {}},
                                           HeroCase{50, 13, {2, 3, 0, 1, 10, 5}},
                                           HeroCase{98, 25, {0, 0, 4, 0, 0, 0}}));

// The kept pair takes two of the six slots and part of the 9000 gold. The same two lists go to
// both sides, and the brute force ranks 7 builds, as many as problem.top asks for, so its lists
// are compared whole.
TEST(OptimizerTest, KeepsAndExcludesItemsAsBruteForceDoes) {
    const jet::Table items = test_support::itemsOnly(sampleItems(), kReducedItems);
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

// Buys one affordable item at a time, each time the one that raises the goal most,
// while one does.
Candidate greedy(const jet::Table& items, const Problem& problem) {
    const std::vector<ItemFacts> facts = factsOf(items);
    const CHero hero = builds::readHero(sampleHeroes(), problem.start.heroSN);
    // Starts from a price of 0, so the start must carry no items, and the goal must have a value
    // for it, as the result is used unchecked.
    Candidate best{
        problem.start,
        *optimizer::goalValue(problem.goal, builds::evaluate(hero, problem.start, items)), 0};
    for (std::size_t slot = 0; slot < builds::kSlotCount; ++slot) {
        Candidate next = best;
        for (const ItemFacts& item : facts) {
            // Counts what is already spent. In the first trap below, 1000 of 1000 gold is gone
            // after the first item, so nothing passes here for the second slot.
            if (problem.constraints.budget &&
                best.price + item.price > *problem.constraints.budget) {
                continue;
            }
            Build build = best.build;
            build.slots[slot] = item.serial;
            const auto value =
                optimizer::goalValue(problem.goal, builds::evaluate(hero, build, items));
            // Compared with the best gain of this round and not with the value before it, so the
            // round ends on the largest step.
            if (value && *value > next.value) {
                next = {build, *value, best.price + item.price};
            }
        }
        // next.value can only have risen, so equality means that no affordable item helped. The
        // first trap ends here at 500, while two copies of the cheaper item give 600.
        if (next.value == best.value) {
            break;
        }
        best = next;
    }
    return best;
}

// A whole small item table with the goal and the budget that lead greedy buying astray on it.
struct Trap {
    std::string name;
    std::string goal;
    std::int64_t budget;
    std::vector<test_support::Row> items;
};

// Greedy buying takes the item that gains most now; these tables punish it.
TEST(OptimizerTest, BeatsGreedyBuyingOnItsTraps) {
    const std::vector<Trap> traps = {
        // 500 hit points for 1000 gold first, and then nothing is affordable; two
        // copies of 300 for 500 give more.
        {"the budget",
         "hp",
         1000,
         {itemRow(1, 1000, {{"ItemHPAdd", 500}}), itemRow(2, 500, {{"ItemHPAdd", 300}})}},
        // Item 98 gives 5 armour alone, more than item 5's 4, but then 102 adds only 1
        // as the shared bonus counts once: three copies of item 5 give 12.
        {"the shared armour bonus",
         "armour",
         3500,
         {itemRow(5, 1000, {{"ItemArmorAdd", 4}}), itemRow(98, 2600, {{"ItemArmorAdd", 2}}),
          itemRow(102, 900)}},
    };
    for (const Trap& trap : traps) {
        const jet::Table items = test_support::tableOf("ItemData", trap.items);
        Problem problem;
        problem.start.heroSN = 50;
        problem.start.level = 7;
        problem.goal = goalOf(trap.goal);
        problem.constraints.budget = trap.budget;
        const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
        // Fatal, because front() is read below.
        ASSERT_FALSE(result.best.empty()) << trap.name;
        const Candidate greedyBuild = greedy(items, problem);
        // Strictly greater, or the table would be no trap. The brute force below then shows that
        // the answer is the best and not merely better.
        EXPECT_GT(result.best.front().value, greedyBuild.value) << trap.name;
        const auto expected =
            bruteForce(items, problem.start, {{problem.goal, trap.budget, false, trap.name}}, 5);
        expectSameBuilds(result.best, expected[0].entries(), trap.name);
    }
}

TEST(OptimizerTest, ACancelledSearchReturnsTheBestBuildsFoundSoFarNotProven) {
    Problem problem;
    problem.start.heroSN = 7;
    problem.start.level = 12;
    problem.goal = goalOf("dps=40,ehp=1");
    problem.constraints.budget = 9000;
    // Raised before the search begins, so the optimizer sees the cancel from the start and must
    // still come back with a full list of valid builds.
    std::atomic<bool> cancel{true};
    optimizer::Control control;
    control.cancel = &cancel;
    const optimizer::Result result =
        optimizer::optimize(sampleHeroes(), sampleItems(), problem, control);
    EXPECT_FALSE(result.proven);
    ASSERT_EQ(result.best.size(), 5u);
    const CHero hero = builds::readHero(sampleHeroes(), 7);
    for (std::size_t i = 0; i < result.best.size(); ++i) {
        const Candidate& found = result.best[i];
        const auto stats = builds::evaluate(hero, found.build, sampleItems());
        // The value and the price are worked out again from the returned build, so an unfinished
        // search may not hand back estimates.
        EXPECT_EQ(found.value, *optimizer::goalValue(problem.goal, stats));
        EXPECT_EQ(found.price, stats.item.intItemSumMoney);
        EXPECT_LE(found.price, 9000);
        if (i > 0) {
            EXPECT_GE(result.best[i - 1].value, found.value);
        }
    }
}

// The item sums and every figure are the same in whatever slots the items lie, so
// that the search may treat a build as a multiset of items.
TEST(OptimizerTest, SlotOrderDoesNotChangeAnyFigure) {
    // Repeated items and a free slot are among these, so copies of one item and gaps between items
    // are covered too.
    const std::vector<std::array<std::int32_t, 6>> carried = {{73, 73, 98, 102, 107, 107},
                                                              {105, 105, 87, 109, 18, 61},
                                                              {98, 73, 102, 14, 56, 0},
                                                              {107, 1, 105, 30, 84, 102}};
    const CHero hero = builds::readHero(sampleHeroes(), 60);
    for (auto slots : carried) {
        Build build;
        build.heroSN = 60;
        build.level = 16;
        build.extras = {1, 2, 3, 4, 5, 6};
        // next_permutation steps through the later orders until there are none left, so it has to
        // start from the sorted one to reach them all. Two pairs of equal items, as in the first
        // row, leave 720 / 4 = 180 distinct orders.
        std::sort(slots.begin(), slots.end());
        build.slots = slots;
        const auto first = builds::evaluate(hero, build, sampleItems());
        // The body runs before the first step, so the sorted order is judged as well.
        do {
            build.slots = slots;
            const auto stats = builds::evaluate(hero, build, sampleItems());
            for (const auto& info : builds::allFigures()) {
                EXPECT_EQ(builds::figureValue(stats, info.figure),
                          builds::figureValue(first, info.figure))
                    << info.key;
            }
            // These sums are compared directly too, so a difference that does not reach a listed
            // figure is still caught.
            EXPECT_EQ(stats.item.sngItemArmrP, first.item.sngItemArmrP);
            EXPECT_EQ(stats.item.intItemAtakSpedAdd, first.item.intItemAtakSpedAdd);
            EXPECT_EQ(stats.item.intItemHpRegnA, first.item.intItemHpRegnA);
        } while (std::next_permutation(slots.begin(), slots.end()));
    }
}

// Real values with no exact single-precision sum, or extras that make a figure fall
// as items rise: the bounds hold all the same.
TEST(OptimizerTest, FindsTheBestBuildsOfInexactSumsAndNegativeExtras) {
    const jet::Table items = test_support::tableOf(
        "ItemData",
        {itemRow(1, 300, {{"ItemArmorAdd", 0.1}, {"ItemHPAdd", 50}}),
         itemRow(2, 200, {{"ItemStrengthAdd", 3}, {"ItemHPRegainA", 0.3}}),
         itemRow(3, 500, {{"ItemAgilityAdd", 4}, {"ItemAttackSpeedAdd", 7}}),
         itemRow(4, 100, {{"ItemAttackAddA", 9}}), itemRow(73, 900, {{"ItemAttackSpeedAdd", 35}}),
         itemRow(98, 800, {{"ItemIntelligenceAdd", 2}})});
    struct Start {
        std::string name;
        std::array<std::int32_t, builds::kExtraCount> extras;
    };
    for (const Start& start :
         {Start{"inexact sums", {}}, Start{"negative extras", {-40, -30, 0, -9, -250, -60}}}) {
        Build build;
        build.heroSN = 100;
        build.level = 3;
        build.extras = start.extras;
        std::vector<Case> cases;
        for (const char* goal : {"ehp", "dps", "damage", "hp-regen", "dps=3,armour=2"}) {
            // Each goal is tried once free of limits and once with 1500 gold and no repeats, which
            // makes ten cases for each set of extras.
            cases.push_back({goalOf(goal), std::nullopt, false, start.name + " " + goal});
            cases.push_back({goalOf(goal), 1500, true, start.name + " " + goal + " budget unique"});
        }
        const auto expected = bruteForce(items, build, cases, 4);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            Problem problem;
            problem.start = build;
            problem.goal = cases[c].goal;
            problem.constraints.budget = cases[c].budget;
            problem.constraints.unique = cases[c].unique;
            problem.top = 4;
            const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
            EXPECT_TRUE(result.proven);
            expectSameBuilds(result.best, expected[c].entries(), cases[c].name);
        }
    }
}

// Random data as untidy as the game's: real values with one decimal, negative values,
// negative prices (which can bring a build back within the budget), extras of both
// signs; every goal with and without a budget and repeats.
TEST(OptimizerTest, FindsTheBestBuildsOfRandomUntidyDataWithNegativePrices) {
    // The fixed seed repeats the same draws on each run with the same standard library; the
    // distributions may map them differently in another. Each draw moves the generator on, so an
    // added or reordered draw changes all the later problems.
    std::mt19937 random(2026);
    std::vector<Case> cases = everyGoalAndConstraint();
    for (Case& c : cases) {
        if (c.budget) {
            // Replaces the 6000 of the shared cases. Their names say just "budget" and stay true.
            c.budget = 2000;
        }
    }
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const jet::Table items = optimizer_test::randomUntidyItems(seed, 6);
        Build start;
        // Both ends are included, so the hero table must know every number from 1 to 144: an
        // unknown hero makes optimize throw.
        start.heroSN = std::uniform_int_distribution<int>(1, 144)(random);
        start.level = std::uniform_int_distribution<int>(1, 25)(random);
        for (std::int32_t& extra : start.extras) {
            extra = std::uniform_int_distribution<int>(-30, 15)(random);
        }
        // Names the drawn problem in each failure message, as the hero and level cannot be read
        // from the seed alone.
        const std::string where = "seed " + std::to_string(seed) + " hero " +
                                  std::to_string(start.heroSN) + " level " +
                                  std::to_string(start.level) + ": ";
        const std::vector<Ranking> expected = bruteForce(items, start, cases, 4);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            Problem problem;
            problem.start = start;
            problem.goal = cases[c].goal;
            problem.constraints.budget = cases[c].budget;
            problem.constraints.unique = cases[c].unique;
            problem.top = 4;
            const optimizer::Result result = optimizer::optimize(sampleHeroes(), items, problem);
            EXPECT_TRUE(result.proven) << where << cases[c].name;
            expectSameBuilds(result.best, expected[c].entries(), where + cases[c].name);
        }
    }
}

TEST(OptimizerTest, ATimeLimitEndsTheSearchWithTheBestFoundNotProven) {
    Problem problem;
    problem.start.heroSN = 39;
    problem.start.level = 18;
    problem.goal = goalOf("ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10");
    problem.constraints.budget = 30000;
    problem.constraints.availableOnly = false;
    // Several threads, and one on the calling thread.
    for (const unsigned threads : {0u, 1u}) {
        SCOPED_TRACE(threads);
        // Set again on each pass, because the second half of the loop leaves the goal at "hp".
        problem.goal = goalOf("ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10");
        optimizer::Control control;
        control.threads = threads;
        // A billionth of a second has passed by the time there is anything to search, yet five
        // builds must still come back.
        control.timeLimit = 1.0e-9;
        const optimizer::Result result =
            optimizer::optimize(sampleHeroes(), sampleItems(), problem, control);
        EXPECT_FALSE(result.proven);
        EXPECT_TRUE(result.timedOut);
        EXPECT_EQ(result.best.size(), 5u);

        // The same control with an hour to spare: a search that finishes in time is proven and
        // must not be marked as timed out.
        control.timeLimit = 3600.0;
        problem.goal = goalOf("hp");
        const optimizer::Result finished =
            optimizer::optimize(sampleHeroes(), sampleItems(), problem, control);
        EXPECT_TRUE(finished.proven);
        EXPECT_FALSE(finished.timedOut);
    }
}

// One thread searches on the calling thread itself, as the web edition's module does:
// the same builds as several threads, the progress on the calling thread with the best
// builds found so far, and a cancel from the progress ends the search, not proven.
TEST(OptimizerTest, OneThreadSearchesOnTheCallingThreadWithTheSameResults) {
    Problem problem;
    problem.start.heroSN = 7;
    problem.start.level = 12;
    problem.goal = goalOf("dps=40,ehp=1");
    problem.constraints.budget = 9000;
    problem.top = 20;
    optimizer::Control several;
    several.threads = 3;
    const optimizer::Result expected =
        optimizer::optimize(sampleHeroes(), sampleItems(), problem, several);
    // Unproven builds would depend on timing, so the comparison below needs a finished search as
    // its yardstick.
    ASSERT_TRUE(expected.proven);

    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> cancel{false};
    int calls = 0;
    optimizer::Control one;
    one.threads = 1;
    // The counter needs no lock, as the calls come on the calling thread, which is checked on each
    // one. Comparing neighbours is enough to show that the whole list is in order, and a list of
    // none or one passes.
    one.progress = [&](const optimizer::Progress& progress) {
        ++calls;
        EXPECT_EQ(std::this_thread::get_id(), caller);
        for (std::size_t i = 1; i < progress.best.size(); ++i) {
            EXPECT_TRUE(optimizer::rankedBefore(progress.best[i - 1], progress.best[i]));
        }
    };
    const optimizer::Result result =
        optimizer::optimize(sampleHeroes(), sampleItems(), problem, one);
    EXPECT_TRUE(result.proven);
    EXPECT_GE(calls, 1);
    expectSameBuilds(result.best, expected.best, "one thread");

    // The flag is still false here and is raised by the first report below, so the search is
    // cancelled from within.
    one.cancel = &cancel;
    std::vector<Candidate> lastSeen;
    one.progress = [&](const optimizer::Progress& progress) {
        // Copied, to be compared after the search has ended. The result must equal the last
        // reported list, so the search may not slip in further builds after the cancel.
        lastSeen = progress.best;
        cancel = true;
    };
    // A heavier problem than the one above: the search must still be running at its first report,
    // or it would end proven.
    problem.start.heroSN = 39;
    problem.start.level = 18;
    problem.goal = goalOf("ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10");
    problem.constraints.budget = 30000;
    problem.constraints.availableOnly = false;
    const optimizer::Result cancelled =
        optimizer::optimize(sampleHeroes(), sampleItems(), problem, one);
    EXPECT_FALSE(cancelled.proven);
    // A cancel and a time limit both leave the result unproven, and timedOut tells them apart.
    EXPECT_FALSE(cancelled.timedOut);
    expectSameBuilds(cancelled.best, lastSeen, "cancelled from its progress");
}

// The progress is a share from 0 to 1 that never falls while the tasks are weighed by
// their estimated work, and 1 at the end of a proven search alone.
TEST(OptimizerTest, ReportsProgressAsAShareThatNeverFallsAndEndsAtOne) {
    Problem problem;
    problem.start.heroSN = 39;
    problem.start.level = 18;
    problem.constraints.budget = 30000;
    problem.constraints.availableOnly = false;
    // A heavy goal with 0.8 seconds and a light one with an hour, so that both ways of ending can
    // be seen.
    for (const auto& [goal, timeLimit] :
         {std::pair{std::string("ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10"), 0.8},
          std::pair{std::string("hp"), 3600.0}}) {
        SCOPED_TRACE(goal);
        problem.goal = goalOf(goal);
        std::vector<double> shares;
        optimizer::Control control;
        control.timeLimit = timeLimit;
        // The list has no lock, so this relies on reports not overlapping, whatever number of
        // threads the search uses.
        control.progress = [&](const optimizer::Progress& progress) {
            shares.push_back(progress.fraction);
        };
        const optimizer::Result result =
            optimizer::optimize(sampleHeroes(), sampleItems(), problem, control);
        ASSERT_FALSE(shares.empty());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_TRUE(shares[i] >= 0.0 && shares[i] <= 1.0) << shares[i];
            if (i > 0) {
                // Equal shares in a row are allowed; a fall is not.
                EXPECT_GE(shares[i], shares[i - 1]) << "report " << i;
            }
        }
        // Whether the heavy search finishes within its limit depends on the machine, so the last
        // share is checked against how the search really ended.
        if (result.proven) {
            EXPECT_EQ(shares.back(), 1.0);
        } else {
            EXPECT_LT(shares.back(), 1.0);
        }
    }
}

// Each case starts from a problem with a known hero and a valid goal and spoils one thing, which
// optimize must refuse with a ProblemError. Levels 0 and 26 lie just outside the levels 1 to 25.
TEST(OptimizerTest, RefusesProblemsItCannotSearch) {
    struct Bad {
        std::string name;
        std::function<void(Problem&)> change;
    };
    const std::vector<Bad> cases = {
        {"unknown hero", [](Problem& p) { p.start.heroSN = 9999; }},
        {"level 0", [](Problem& p) { p.start.level = 0; }},
        {"level 26", [](Problem& p) { p.start.level = 26; }},
        {"no builds asked", [](Problem& p) { p.top = 0; }},
        {"unknown kept item",
         [](Problem& p) {
             // One known item beside an unknown one: the whole list has to be checked, not just
             // its first entry.
             p.constraints.keep = {98, 999};
         }},
        {"unknown excluded item", [](Problem& p) { p.constraints.exclude = {999}; }},
        {"seven kept items", [](Problem& p) { p.constraints.keep = {1, 2, 3, 4, 5, 6, 7}; }},
        {"kept and excluded",
         [](Problem& p) {
             p.constraints.keep = {98};
             p.constraints.exclude = {98};
         }},
        {"kept twice but unique",
         [](Problem& p) {
             // Two copies are wanted and repeats forbidden, so no build could satisfy both.
             p.constraints.keep = {98, 98};
             p.constraints.unique = true;
         }},
        {"kept above the budget",
         [](Problem& p) {
             p.constraints.keep = {98};
             p.constraints.budget = 100;
         }},
        {"negative budget", [](Problem& p) { p.constraints.budget = -1; }},
        {"negative weight",
         [](Problem& p) {
             // Added behind the valid "ehp" term, so a good first term must not hide a bad second
             // one.
             p.goal.terms.push_back({builds::Figure::Dps, -1});
         }},
        {"weight beyond every finite value",
         [](Problem& p) {
             // 1e300 is itself finite, but a double ends near 1.8e308, so a figure of 1e9 times
             // this weight would overflow.
             p.goal.terms.push_back({builds::Figure::Dps, 1.0e300L});
         }},
        {"no goal", [](Problem& p) { p.goal.terms.clear(); }},
        {"a figure that is not a goal",
         [](Problem& p) {
             // The attack interval is a figure of the model, but not one that may serve as a goal,
             // so being a known figure is not enough.
             p.goal.terms.push_back({builds::Figure::AttackInterval, 1});
         }},
    };
    for (const Bad& bad : cases) {
        Problem problem;
        problem.start.heroSN = 50;
        problem.goal = goalOf("ehp");
        bad.change(problem);
        EXPECT_THROW(optimizer::optimize(sampleHeroes(), sampleItems(), problem),
                     optimizer::ProblemError)
            << bad.name;
    }
}

}  // namespace
