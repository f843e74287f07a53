// Goals and search parts as the command line and the scripted mode write them.
#include <gtest/gtest.h>

#include <functional>

#include "model/optimizer/ProblemText.h"

namespace {

using builds::Figure;
namespace text = optimizer::text;

TEST(GoalTextTest, ReadsAFigureWeightsOrBoth) {
    struct Case {
        std::optional<std::string> figure;
        std::optional<std::string> weights;
        std::vector<std::pair<Figure, long double>> terms;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"ehp", std::nullopt, {{Figure::EffectiveHp, 1}}, "ehp"},
        {std::nullopt,
         "dps=40,ehp=1",
         {{Figure::Dps, 40}, {Figure::EffectiveHp, 1}},
         "dps=40,ehp=1"},
        {"ehp", "dps=2.5", {{Figure::EffectiveHp, 1}, {Figure::Dps, 2.5}}, "ehp=1,dps=2.5"},
        {"ehp", "ehp=3,mana=0", {{Figure::EffectiveHp, 3}, {Figure::Mana, 0}}, "ehp=3,mana=0"},
    };
    for (const Case& c : cases) {
        const optimizer::Goal goal = text::goal(c.figure, c.weights);
        ASSERT_EQ(goal.terms.size(), c.terms.size()) << c.written;
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(goal.terms[i].figure, c.terms[i].first) << c.written;
            EXPECT_EQ(goal.terms[i].weight, c.terms[i].second) << c.written;
        }
        EXPECT_EQ(optimizer::goalText(goal), c.written);
    }
}

TEST(GoalTextTest, RefusesBadGoalsAndNumbers) {
    const std::vector<std::function<void()>> bad = {
        [] { text::goal(std::nullopt, std::nullopt); },
        [] { text::goal("speed", std::nullopt); },
        [] { text::goal(std::nullopt, "dps"); },
        [] { text::goal(std::nullopt, "dps=-1"); },
        [] { text::goal(std::nullopt, "dps=abc"); },
        [] { text::goal(std::nullopt, "dps=1,dps=2"); },
        [] { text::goal(std::nullopt, "dps=0"); },
        [] { text::goal(std::nullopt, "dps=inf"); },
        [] { text::whole("12x", "the level", 1, 25); },
        [] { text::whole("26", "the level", 1, 25); },
        [] { text::whole("", "the level", 1, 25); },
        [] { text::serials("98,,102", "each kept item"); },
        [] { text::serials("98,-1", "each kept item"); },
        [] { text::extras("1,2,3"); },
        [] { text::extras("1,2,3,4,5,x"); },
        [] { text::real("1,5", "the target armour"); },
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(bad[i](), std::invalid_argument) << "case " << i;
    }
    EXPECT_EQ(text::serials("98,102,98", "x"), (std::vector<std::int32_t>{98, 102, 98}));
    EXPECT_EQ(text::extras("1,-2,3,0,10,+5"), (std::array<std::int32_t, 6>{1, -2, 3, 0, 10, 5}));
    EXPECT_EQ(text::real("-2.5", "x"), -2.5);
}

}  // namespace
