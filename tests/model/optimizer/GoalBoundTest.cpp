// The optimizer's bound against the goal of random builds of reduced item tables, the
// sample's and random untidy ones: from every build on the way to a build, computed
// or only boxed as the search boxes the builds it does not compute, the bound over the
// slots and gold left and the items from the next one on is at least that build's goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "model/BuildEvaluation.h"
#include "model/ExtendedHost.h"
#include "model/optimizer/GoalBound.h"
#include "tests/model/optimizer/RandomItems.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Build;
using optimizer::Goal;
using optimizer::GoalBound;
using optimizer::ItemBox;
using optimizer::PoolItem;

// Items with rules of their own (73, 98, 102, 105, 107, movement speed) and plain
// items of every kind.
const std::set<std::int64_t> kItems = {1,  6,  14, 19, 22, 24, 25, 38,  50,  67,  77,
                                       84, 92, 18, 61, 73, 87, 98, 102, 105, 107, 109};

std::vector<Goal> everyGoal() {
    std::vector<Goal> goals;
    for (const auto& info : builds::goalFigures()) {
        goals.push_back(*optimizer::singleFigureGoal(info.key));
    }
    goals.push_back(optimizer::weightedGoal("dps=40,ehp=1"));
    goals.push_back(optimizer::weightedGoal("hp=1,mana=1,armour=50,damage=10,attack-speed=5"));
    goals.push_back(optimizer::weightedGoal("dps=40,ehp=1,move-speed=3,hp-regen=20,mp-regen=9"));
    goals.push_back(optimizer::weightedGoal("dps-target=1"));
    goals.back().context.targetArmour = 8.0;
    goals.push_back(optimizer::weightedGoal("dps=1,damage=2"));
    goals.back().context.targetArmour = -12.5;
    return goals;
}

// `trials` random builds of `items` for every goal, with and without a budget.
void expectBoundsHold(const jet::Table& heroes, const jet::Table& items, const Build& start,
                      unsigned seed, int trials) {
    const std::vector<PoolItem> pool = optimizer::readItems(items);
    const CHero record = builds::readHero(heroes, start.heroSN);
    const CHero hero = builds::evaluate(record, start, items).hero;
    const CItem empty = builds::evaluate(record, start, items).item;
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (const Goal& goal : everyGoal()) {
        for (const std::optional<std::int64_t> budget :
             {std::optional<std::int64_t>{}, std::optional<std::int64_t>{3000}}) {
            const std::string name = optimizer::goalText(goal) + (budget ? " budget" : "");
            const GoalBound bound(hero, goal, pool, false, empty, builds::kSlotCount,
                                  optimizer::roundingRoom(pool));
            ASSERT_TRUE(bound.sound()) << name;
            optimizer::BoxScratch scratch = bound.scratchOf();
            for (int trial = 0; trial < trials; ++trial) {
                std::vector<std::size_t> chosen(1 + trial % builds::kSlotCount);
                for (std::size_t& index : chosen) {
                    index = pick(random);
                }
                std::sort(chosen.begin(), chosen.end());
                Build build = start;
                std::int64_t price = 0;
                for (std::size_t k = 0; k < chosen.size(); ++k) {
                    build.slots[k] = pool[chosen[k]].serial;
                    price += pool[chosen[k]].price;
                }
                if (budget && price > *budget) {
                    continue;
                }
                const auto exact =
                    optimizer::goalValue(goal, builds::evaluate(record, build, items));
                if (!exact) {
                    continue;
                }
                const long double value = extended::toLongDouble(*exact);
                // The first k items carried, the others to come from the k-th's position on.
                Build prefix = start;
                ItemBox boxed{empty, empty};
                std::int64_t spent = 0;
                for (std::size_t k = 0; k <= chosen.size(); ++k) {
                    const CItem sums = builds::evaluate(record, prefix, items).item;
                    const bool has73 = std::count(prefix.slots.begin(), prefix.slots.end(), 73) > 0;
                    std::optional<std::int64_t> goldLeft;
                    if (budget) {
                        goldLeft = *budget - spent;
                    }
                    const int slots = static_cast<int>(chosen.size() - k);
                    const std::size_t from = k < chosen.size() ? chosen[k] : 0;
                    EXPECT_GE(bound.upper({sums, sums}, has73, from, slots, goldLeft, scratch),
                              value)
                        << name << " items " << ::testing::PrintToString(build.slots) << " after "
                        << k << " computed";
                    EXPECT_GE(bound.upper(boxed, has73, from, slots, goldLeft, scratch), value)
                        << name << " items " << ::testing::PrintToString(build.slots) << " after "
                        << k << " boxed";
                    if (k < chosen.size()) {
                        prefix.slots[k] = build.slots[k];
                        spent += pool[chosen[k]].price;
                        const bool carries73 = has73 || build.slots[k] == 73;
                        boxed = optimizer::boxWith(boxed, pool[chosen[k]], carries73);
                    }
                }
            }
        }
    }
}

struct HeroCase {
    std::int32_t hero;
    std::int32_t level;
    std::array<std::int32_t, builds::kExtraCount> extras;
};

class GoalBoundTest : public ::testing::TestWithParam<HeroCase> {};

TEST_P(GoalBoundTest, IsAtLeastTheGoalOfEveryBuildItBounds) {
    Build start;
    start.heroSN = GetParam().hero;
    start.level = GetParam().level;
    start.extras = GetParam().extras;
    expectBoundsHold(test_support::sampleHeroes(),
                     test_support::itemsOnly(test_support::sampleItems(), kItems), start,
                     static_cast<unsigned>(GetParam().hero), 150);
}

// One hero of each primary attribute, at low and high levels, with and without extras,
// negative ones too.
INSTANTIATE_TEST_SUITE_P(Heroes, GoalBoundTest,
                         ::testing::Values(HeroCase{1, 1, {}},
                                           HeroCase{50, 13, {2, 3, 0, 1, 10, 5}},
                                           HeroCase{98, 25, {0, 0, 4, 0, 0, 0}},
                                           HeroCase{7, 12, {}},
                                           HeroCase{7, 12, {0, 0, 0, 0, -1, 0}},
                                           HeroCase{30, 4, {-30, -25, -20, -9, -150, -40}}));

// Real values with no exact single-precision sum, negative values and prices, and
// extras of both signs.
TEST(GoalBoundTest, HoldsOnRandomUntidyData) {
    const jet::Table heroes = test_support::sampleHeroes();
    std::mt19937 random(21);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Build start;
        start.heroSN = std::uniform_int_distribution<int>(1, 144)(random);
        start.level = std::uniform_int_distribution<int>(1, 25)(random);
        for (std::int32_t& extra : start.extras) {
            extra = std::uniform_int_distribution<int>(-40, 20)(random);
        }
        SCOPED_TRACE("hero " + std::to_string(start.heroSN) + " seed " + std::to_string(seed));
        expectBoundsHold(heroes, optimizer_test::randomUntidyItems(seed, 8), start, seed, 60);
    }
}

#ifdef __SIZEOF_FLOAT128__
// A real field's sum in double rounds to the Single beside the exact sum, above it or
// below it as asked, and a whole field takes the whole part, as in long double.
TEST(AddToFieldTest, InDoubleRoundsOutwardFromTheExactSum) {
    __extension__ using Exact = __float128;  // holds every such sum of a Single and a double
    std::mt19937_64 random(73);
    std::uniform_real_distribution<double> size(-30.0, 24.0);
    for (int trial = 0; trial < 200000; ++trial) {
        const auto target = static_cast<float>(
            std::ldexp(size(random) > -3 ? 1.0 : -1.0, static_cast<int>(size(random))) *
            std::uniform_real_distribution<double>(1, 2)(random));
        double amount = std::ldexp(std::uniform_real_distribution<double>(-2, 2)(random),
                                   static_cast<int>(size(random)));
        if (trial % 4 == 0) {
            amount = static_cast<float>(amount);  // sums that are often exact
        }
        const Exact exact = Exact(target) + Exact(amount);
        for (const bool up : {true, false}) {
            CItem item;
            item.sngItemArmrP = target;
            item.intItemHPP = 7;
            optimizer::addToFieldInDouble(item, optimizer::Armour, amount, up);
            optimizer::addToFieldInDouble(item, optimizer::HitPoints, amount, up);
            const float result = item.sngItemArmrP;
            const float beyond =
                std::nextafter(result, up ? -std::numeric_limits<float>::infinity()
                                          : std::numeric_limits<float>::infinity());
            if (up) {
                ASSERT_TRUE(Exact(result) >= exact && Exact(beyond) < exact) << trial;
            } else {
                ASSERT_TRUE(Exact(result) <= exact && Exact(beyond) > exact) << trial;
            }
            CItem same;
            same.intItemHPP = 7;
            optimizer::addToField(same, optimizer::HitPoints, amount, up);
            ASSERT_EQ(item.intItemHPP, same.intItemHPP) << trial;
        }
    }
}
#endif

}  // namespace
