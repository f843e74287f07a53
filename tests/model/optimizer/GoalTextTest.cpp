// Goals and search parts as the command line and the scripted mode write them.
#include <gtest/gtest.h>

#include <functional>

#include "model/optimizer/ProblemText.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Figure;
namespace text = optimizer::text;

// Sends each pair of texts through text::goal and back through goalText. A figure given beside
// weights goes first with weight 1, unless the weights name it too, and then their number stands:
// "ehp" with "ehp=3,mana=0" gives 3 and 0. A lone figure is written back as its bare key, without
// "=1".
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
        // Fatal, because the loop below reads goal.terms[i] up to the expected count and would run
        // past the end of a shorter list.
        ASSERT_EQ(goal.terms.size(), c.terms.size()) << c.written;
        for (std::size_t i = 0; i < c.terms.size(); ++i) {
            EXPECT_EQ(goal.terms[i].figure, c.terms[i].first) << c.written;
            EXPECT_EQ(goal.terms[i].weight, c.terms[i].second) << c.written;
        }
        EXPECT_EQ(optimizer::goalText(goal), c.written);
    }
}

// The refused texts come first, then accepted ones close to them. A zero weight passes beside a
// positive one in the test above, but "dps=0" alone is refused.
TEST(GoalTextTest, RefusesBadGoalsAndNumbers) {
    // Each call is wrapped in a lambda so that it runs, and throws, inside EXPECT_THROW and not
    // while the list is built.
    const std::vector<std::function<void()>> bad = {
        [] { text::goal(std::nullopt, std::nullopt); },
        [] { text::goal("speed", std::nullopt); },
        [] { text::goal(std::nullopt, "dps"); },
        [] { text::goal(std::nullopt, "dps=-1"); },
        [] { text::goal(std::nullopt, "dps=abc"); },
        [] { text::goal(std::nullopt, "dps=1,dps=2"); },
        [] { text::goal(std::nullopt, "dps=0"); },
        [] { text::goal(std::nullopt, "dps=inf"); },
        [] { text::goal(std::nullopt, "dps=1e308,ehp=1e308"); },
        [] { text::goal(std::nullopt, "dps=1.0000001e100"); },
        [] { text::whole("12x", "the level", 1, 25); },
        [] { text::whole("26", "the level", 1, 25); },
        [] { text::whole("", "the level", 1, 25); },
        [] { text::serials("98,,102", "each kept item"); },
        [] { text::serials("98,-1", "each kept item"); },
        [] { text::extras("1,2,3"); },
        [] { text::extras("1,2,3,4,5,x"); },
        // A sign after a plus is no number, not -5.
        [] { text::whole("+-5", "the level", -9, 9); },
        [] { text::whole("++5", "the level", -9, 9); },
        [] { text::whole("+", "the level", -9, 9); },
        [] { text::extras("+-5,0,0,0,0,0"); },
        [] { text::real("1,5", "the target armour"); },
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // An exception of another type fails the case as well. The printed number counts from 0,
        // so case 0 is the goal with neither figure nor weights.
        EXPECT_THROW(bad[i](), std::invalid_argument) << "case " << i;
    }
    // Order and repeats survive: 98 named twice stays two entries, so a keep list can ask for two
    // copies of an item.
    EXPECT_EQ(text::serials("98,102,98", "x"), (std::vector<std::int32_t>{98, 102, 98}));
    // A single plus sign is allowed, so "+5" reads as 5, while "+-5" and "++5" are refused above.
    EXPECT_EQ(text::extras("1,-2,3,0,10,+5"), (std::array<std::int32_t, 6>{1, -2, 3, 0, 10, 5}));
    EXPECT_EQ(text::real("-2.5", "x"), -2.5);
    // 1e100 is still read as a weight while 1.0000001e100 throws above, so the limit lies at this
    // value or just beyond it.
    EXPECT_EQ(text::goal(std::nullopt, "dps=1e100").terms.front().weight, 1.0e100);
}

// Two rounds through searchParts: one with every text set, to see each land in its own part, and
// one with little more than a figure, to pin down the defaults.
TEST(GoalTextTest, ReadsTheSearchPartsBothCallersName) {
    text::SearchTexts texts;
    texts.figure = "ehp";
    texts.weights = "dps=40";
    texts.targetArmour = "2.5";
    texts.budget = "5000";
    texts.keep = "98,102";
    texts.exclude = "1,2";
    texts.top = "3";
    texts.timeLimit = "2.5";
    texts.unique = true;
    const text::SearchParts parts = text::searchParts(texts, "top");
    EXPECT_EQ(parts.timeLimit, 2.5);
    EXPECT_EQ(optimizer::goalText(parts.goal), "ehp=1,dps=40");
    EXPECT_EQ(parts.goal.context.targetArmour, 2.5);
    // The budget is an optional, so this fails on an unset budget as well as on a wrong number.
    EXPECT_EQ(parts.constraints.budget, 5000);
    EXPECT_EQ(parts.constraints.keep, (std::vector<std::int32_t>{98, 102}));
    EXPECT_EQ(parts.constraints.exclude, (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(parts.constraints.unique);
    // The text flag has the opposite sense: allItems was left unset, so the search keeps to
    // available items.
    EXPECT_TRUE(parts.constraints.availableOnly);
    EXPECT_EQ(parts.top, 3);

    text::SearchTexts plain;
    plain.figure = "move-speed";
    plain.allItems = true;
    const text::SearchParts defaults = text::searchParts(plain, "top");
    EXPECT_EQ(optimizer::goalText(defaults.goal), "move-speed");
    EXPECT_EQ(defaults.goal.context.targetArmour, 0.0);
    // No budget text means no limit at all, which differs from a budget of 0: that is a valid
    // limit, as the messages in the next test show.
    EXPECT_FALSE(defaults.constraints.budget);
    EXPECT_TRUE(defaults.constraints.keep.empty());
    EXPECT_TRUE(defaults.constraints.exclude.empty());
    EXPECT_FALSE(defaults.constraints.unique);
    EXPECT_FALSE(defaults.constraints.availableOnly);
    EXPECT_EQ(defaults.top, 5);
    EXPECT_EQ(defaults.timeLimit, text::kDefaultTimeLimit);
}

// Each case spoils a valid set of texts and gives the start of the message it must cause. The name
// passed for the top count is put into the message as it stands, so "--top" and "top" yield
// different texts for the same rule.
TEST(GoalTextTest, ReportsTheFirstBadSearchPartUnderTheCallersName) {
    struct Case {
        std::function<void(text::SearchTexts&)> change;
        std::string topName;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[](text::SearchTexts& t) { t.figure.reset(); }, "top",
         "a goal is needed: a figure or weights"},
        {[](text::SearchTexts& t) { t.targetArmour = "1,5"; }, "top",
         "the target armour is a number from -100 to 1000 with at most 2 decimals, not \"1,5\""},
        {[](text::SearchTexts& t) { t.targetArmour = "5000"; }, "top",
         "the target armour is a number from -100 to 1000 with at most 2 decimals, not \"5000\""},
        {[](text::SearchTexts& t) { t.targetArmour = "2.125"; }, "top",
         "the target armour is a number from -100 to 1000 with at most 2 decimals, not "
         "\"2.125\""},
        {[](text::SearchTexts& t) { t.budget = "-5"; }, "top",
         "the budget must be a whole number from 0 to 2147483647, not \"-5\""},
        {[](text::SearchTexts& t) { t.keep = "98,,1"; }, "top",
         "each kept item must be a whole number from 1 to 2147483647, not \"\""},
        {[](text::SearchTexts& t) { t.exclude = "x"; }, "top",
         "each excluded item must be an item's serial number or name, and no item is named "
         "\"x\""},
        {[](text::SearchTexts& t) { t.top = "0"; }, "top",
         "top must be a whole number from 1 to 100, not \"0\""},
        {[](text::SearchTexts& t) { t.top = "101"; }, "--top",
         "--top must be a whole number from 1 to 100, not \"101\""},
        {[](text::SearchTexts& t) { t.timeLimit = "-1"; }, "top",
         "the time limit must be a number of seconds above 0 and at most 1000000, not \"-1\""},
        {[](text::SearchTexts& t) { t.timeLimit = "nan"; }, "top", "the time limit must be"},
        // Two bad parts: the goal comes first, then the budget before the top.
        {[](text::SearchTexts& t) {
             t.figure = "speed";
             t.budget = "x";
         },
         "top", "unknown goal \"speed\""},
        {[](text::SearchTexts& t) {
             t.budget = "x";
             t.top = "0";
         },
         "top", "the budget must be"},
    };
    for (const Case& c : cases) {
        text::SearchTexts texts;
        // A valid goal has to be there first: goal errors are reported before the others and would
        // hide the part a case is about.
        texts.figure = "ehp";
        c.change(texts);
        try {
            // The item table is passed so that "x" can be looked up and refused as a name. Without
            // a table, names are checked as words alone.
            text::searchParts(texts, c.topName, &test_support::sampleItems());
            // Reached when nothing was thrown. It is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& error) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test. That lets a case give just "the time limit must be" and leave out the
            // rest.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

// The scripted form is one line of words parted by spaces: the goal, then name=value pairs and
// bare flags in any order. In "weights=dps=40" the value itself holds an equals sign, so the name
// has to end at the first one.
TEST(GoalTextTest, ReadsTheScriptedAction) {
    const text::SearchParts arguments = text::scriptedSearch(
        "ehp budget=5000 top=3 unique keep=98,102 exclude=1,2 weights=dps=40 target-armour=2.5");
    ASSERT_EQ(arguments.goal.terms.size(), 2u);
    EXPECT_EQ(arguments.goal.terms[0].figure, builds::Figure::EffectiveHp);
    EXPECT_EQ(arguments.goal.terms[1].figure, builds::Figure::Dps);
    EXPECT_EQ(arguments.goal.terms[1].weight, 40.0L);
    EXPECT_EQ(arguments.goal.context.targetArmour, 2.5);
    EXPECT_EQ(arguments.constraints.budget, 5000);
    EXPECT_EQ(arguments.top, 3);
    EXPECT_TRUE(arguments.constraints.unique);
    EXPECT_TRUE(arguments.constraints.availableOnly);
    EXPECT_EQ(arguments.constraints.keep, (std::vector<std::int32_t>{98, 102}));
    EXPECT_EQ(arguments.constraints.exclude, (std::vector<std::int32_t>{1, 2}));

    // Spaces at the start, at the end and in runs between words must not count as empty words.
    const text::SearchParts plain = text::scriptedSearch("  move-speed   all-items ");
    EXPECT_EQ(plain.goal.terms.size(), 1u);
    EXPECT_FALSE(plain.constraints.budget);
    EXPECT_FALSE(plain.constraints.availableOnly);
    EXPECT_EQ(plain.top, 5);

    // Beside bad values, these cover the shape of the line: no words, an unknown word or name, an
    // option or flag given twice, a flag with a value, an option without one, and "weighted" with
    // no weights.
    for (const char* bad :
         {"", "speed", "weighted", "ehp budget=x", "ehp top=0", "ehp fast", "ehp colour=red",
          "ehp top=2 top=3", "ehp keep=98,,1", "weighted weights=dps=-2", "ehp unique unique",
          "ehp unique=1", "ehp budget", "ehp budget=+-5"}) {
        EXPECT_THROW(text::scriptedSearch(bad), std::invalid_argument) << bad;
    }
}

TEST(GoalTextTest, ProblemOfTakesTheHeroLevelAndExtrasButNotTheSlots) {
    builds::Build current;
    current.heroSN = 50;
    current.level = 12;
    // Filled slots, so that copying them into the problem would show up below.
    current.slots = {1, 2, 3, 0, 0, 0};
    current.extras = {1, 0, 2, 0, 5, 3};
    const text::SearchParts parts = text::scriptedSearch("dps budget=6000 top=3 keep=98");
    const optimizer::Problem problem = text::problemOf(parts, current);
    EXPECT_EQ(problem.start.heroSN, 50);
    EXPECT_EQ(problem.start.level, 12);
    EXPECT_EQ(problem.start.extras, current.extras);
    // The empty braces make six zeros, the mark of free slots. The search fills the slots itself,
    // and what must stay in the build comes through constraints.keep.
    EXPECT_EQ(problem.start.slots, (std::array<std::int32_t, 6>{}));
    EXPECT_EQ(problem.constraints.keep, (std::vector<std::int32_t>{98}));
    EXPECT_EQ(problem.constraints.budget, 6000);
    EXPECT_EQ(problem.top, 3);
}

TEST(GoalTextTest, TakesKeptAndExcludedItemsByNameOrSerialNumber) {
    const jet::Table& items = test_support::sampleItems();
    // 微光圣徽 is item 102, 命运纺锤 item 120, which the shops do not sell.
    const text::SearchParts parts =
        text::scriptedSearch("dps keep=98,微光圣徽 exclude=命运纺锤,1", &items);
    // Names and numbers may be mixed, and the serials come out in the order of the list.
    EXPECT_EQ(parts.constraints.keep, (std::vector<std::int32_t>{98, 102}));
    EXPECT_EQ(parts.constraints.exclude, (std::vector<std::int32_t>{120, 1}));
    // The English names the English interface shows name the same items.
    EXPECT_EQ(
        text::itemSerials("Glimmer Sigil,命运纺锤,Morningstar Banner", "each kept item", &items),
        (std::vector<std::int32_t>{102, 120, 98}));
    // Before the tables are open, the names are checked as words alone.
    EXPECT_EQ(text::scriptedSearch("dps keep=98,微光圣徽").constraints.keep,
              (std::vector<std::int32_t>{98}));
    // The message here is a piece that may stand anywhere in the error text, unlike the prefixes
    // of the test on bad search parts.
    struct Bad {
        const char* list;
        const char* message;
    };
    // "glimmer sigil" fails where "Glimmer Sigil" is found, so upper and lower case matter in
    // names. The empty entry and "-1" are refused with the offending text quoted.
    for (const Bad& bad : {Bad{"98,没有这件", "no item is named \"没有这件\""},
                           Bad{"glimmer sigil", "no item is named \"glimmer sigil\""},
                           Bad{"98,,102", "not \"\""}, Bad{"-1", "not \"-1\""}}) {
        try {
            text::itemSerials(bad.list, "each kept item", &items);
            ADD_FAILURE() << bad.list;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
            // The caller's phrase must open the message whichever rule was broken, so the user can
            // tell which list is wrong.
            EXPECT_EQ(std::string(error.what()).rfind("each kept item", 0), 0u) << error.what();
        }
    }
}

}  // namespace
