// The optimizer's bound against the goal of random builds of a reduced item table:
// from every build on the way to a build, the bound over the slots and gold left and
// the items from the next one on is at least that build's goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "model/BuildEvaluation.h"
#include "model/ExtendedHost.h"
#include "model/optimizer/GoalBound.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Build;
using optimizer::Goal;
using optimizer::GoalBound;
using optimizer::PoolItem;

// Items with rules of their own (73, 98, 102, 105, 107, movement speed) and plain
// items of every kind.
const std::set<std::int64_t> kItems = {1,  6,  14, 19, 22, 24, 25, 38,  50,  67,  77,
                                       84, 92, 18, 61, 73, 87, 98, 102, 105, 107, 109};

struct HeroCase {
    std::int32_t hero;
    std::int32_t level;
    std::array<std::int32_t, builds::kExtraCount> extras;
};

class GoalBoundTest : public ::testing::TestWithParam<HeroCase> {};

TEST_P(GoalBoundTest, IsAtLeastTheGoalOfEveryBuildItBounds) {
    const jet::Table heroes = test_support::sampleHeroes();
    const jet::Table items = test_support::itemsOnly(test_support::sampleItems(), kItems);
    const std::vector<PoolItem> pool = optimizer::readItems(items);
    Build start;
    start.heroSN = GetParam().hero;
    start.level = GetParam().level;
    start.extras = GetParam().extras;
    const CHero record = builds::readHero(heroes, start.heroSN);
    const CHero hero = builds::evaluate(record, start, items).hero;
    const CItem empty = builds::evaluate(record, start, items).item;

    std::vector<Goal> goals;
    for (const auto& info : builds::allFigures()) {
        goals.push_back(*optimizer::singleFigureGoal(info.key));
    }
    goals.push_back(optimizer::weightedGoal("dps=40,ehp=1"));
    goals.push_back(optimizer::weightedGoal("hp=1,mana=1,armour=50,damage=10,attack-speed=5"));
    goals.push_back(optimizer::weightedGoal("dps=40,ehp=1,move-speed=3,hp-regen=20,mp-regen=9"));
    goals.push_back(optimizer::weightedGoal("dps=1"));
    goals.back().context.targetArmour = 8.0;

    std::mt19937 random(GetParam().hero);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    for (const Goal& goal : goals) {
        for (const std::optional<std::int64_t> budget :
             {std::optional<std::int64_t>{}, std::optional<std::int64_t>{6000}}) {
            const std::string name = optimizer::goalText(goal) + (budget ? " budget" : "");
            const GoalBound bound(hero, goal, pool, false, empty, builds::kSlotCount,
                                  optimizer::exactInSinglePrecision(pool));
            ASSERT_TRUE(bound.sound()) << name;
            builds::BuildStats scratch = bound.scratchOf();
            for (int trial = 0; trial < 150; ++trial) {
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
                const auto value =
                    optimizer::goalValue(goal, builds::evaluate(record, build, items));
                if (!value) {
                    continue;
                }
                // The first k items carried, the others to come from the k-th's position on.
                Build prefix = start;
                std::int64_t spent = 0;
                for (std::size_t k = 0; k < chosen.size(); ++k) {
                    const CItem sums = builds::evaluate(record, prefix, items).item;
                    const bool has73 = std::count(prefix.slots.begin(), prefix.slots.end(), 73) > 0;
                    std::optional<std::int64_t> goldLeft;
                    if (budget) {
                        goldLeft = *budget - spent;
                    }
                    const int slots = static_cast<int>(builds::kSlotCount - k);
                    EXPECT_GE(bound.upper(sums, has73, chosen[k], slots, goldLeft, scratch),
                              extended::toLongDouble(*value))
                        << name << " items " << ::testing::PrintToString(build.slots) << " after "
                        << k;
                    prefix.slots[k] = build.slots[k];
                    spent += pool[chosen[k]].price;
                }
            }
        }
    }
}

// One hero of each primary attribute, at low and high levels, with and without extras.
INSTANTIATE_TEST_SUITE_P(Heroes, GoalBoundTest,
                         ::testing::Values(HeroCase{1, 1, {}},
                                           HeroCase{50, 13, {2, 3, 0, 1, 10, 5}},
                                           HeroCase{98, 25, {0, 0, 4, 0, 0, 0}},
                                           HeroCase{7, 12, {}}));

}  // namespace
