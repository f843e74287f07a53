// Reading scripts: every action with its number or text, the lines that are
// skipped, and the lines that stop a script before anything runs.
#include <gtest/gtest.h>

#include "ui/script/ScriptParser.h"

namespace {

using ui::ScriptActionKind;

struct LineCase {
    const char* line;
    ScriptActionKind kind;
    int number;
    const char* text;
};

class ScriptLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLine, ReadsTheActionItsNumberAndText) {
    const LineCase& c = GetParam();
    const ui::ParsedScript parsed = ui::parseScript(c.line);
    ASSERT_FALSE(parsed.error) << c.line;
    ASSERT_EQ(parsed.actions.size(), 1u);
    const ui::ScriptAction& action = parsed.actions[0];
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.number, c.number);
    EXPECT_EQ(action.text, c.text);
    EXPECT_EQ(action.line, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ScriptLine,
    ::testing::Values(LineCase{"tavern 1", ScriptActionKind::Tavern, 1, ""},
                      LineCase{"tavern 12", ScriptActionKind::Tavern, 12, ""},
                      LineCase{"portrait 7", ScriptActionKind::Portrait, 7, ""},
                      LineCase{"shop 12", ScriptActionKind::Shop, 12, ""},
                      LineCase{"goods 3", ScriptActionKind::Goods, 3, ""},
                      LineCase{"slot 6", ScriptActionKind::Slot, 6, ""},
                      LineCase{"level up", ScriptActionKind::LevelUp, 0, ""},
                      LineCase{"level down", ScriptActionKind::LevelDown, 0, ""},
                      LineCase{"click-edit 6", ScriptActionKind::ClickEdit, 6, ""},
                      LineCase{"save", ScriptActionKind::Save, 0, ""},
                      LineCase{"skills", ScriptActionKind::Skills, 0, ""},
                      LineCase{"spell 10", ScriptActionKind::Spell, 10, ""},
                      LineCase{"quit", ScriptActionKind::Quit, 0, ""},
                      // Spaces around a plain action and CR LF endings are forgiven.
                      LineCase{"  goods 4 ", ScriptActionKind::Goods, 4, ""},
                      LineCase{"level up\r", ScriptActionKind::LevelUp, 0, ""},
                      // set keeps everything after the space that follows N.
                      LineCase{"set 1 25", ScriptActionKind::SetExtra, 1, "25"},
                      LineCase{"set 2  -3 ", ScriptActionKind::SetExtra, 2, " -3 "},
                      LineCase{"set 3 1 2 3", ScriptActionKind::SetExtra, 3, "1 2 3"},
                      LineCase{"set 4 ", ScriptActionKind::SetExtra, 4, ""},
                      LineCase{"set 5", ScriptActionKind::SetExtra, 5, ""},
                      LineCase{"set 6 # not a comment", ScriptActionKind::SetExtra, 6,
                               "# not a comment"},
                      LineCase{"set 6 abc\r", ScriptActionKind::SetExtra, 6, "abc"}));

class BadScriptLine : public ::testing::TestWithParam<const char*> {};

TEST_P(BadScriptLine, StopsTheScriptNamingTheLine) {
    const std::string script = std::string("tavern 2\n# fine so far\n") + GetParam() + "\nsave\n";
    const ui::ParsedScript parsed = ui::parseScript(script);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 3);
    EXPECT_EQ(parsed.error->text, GetParam());
    // Nothing of a faulty script is run, not even the lines before the fault.
    EXPECT_TRUE(parsed.actions.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadScriptLine,
                         ::testing::Values("tavern 0", "tavern 13", "tavern", "tavern x",
                                           "tavern +1", "tavern -1", "tavern 1 2", "portrait 13",
                                           "shop 0", "goods 13", "slot 7", "set 0 5", "set 7 5",
                                           "set x 5", "set  1 5", "click-edit 7", "spell 0",
                                           "spell 11", "level", "level sideways", "levelup",
                                           "Tavern 1", "save now", "dance", "tavern 0001"));

TEST(ScriptParser, SkipsEmptyAndCommentLinesButCountsThem) {
    const ui::ParsedScript parsed =
        ui::parseScript("# a build\n\n   \r\n  # indented note\ntavern 3\r\nportrait 2");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.actions.size(), 2u);
    EXPECT_EQ(parsed.actions[0].line, 5);
    EXPECT_EQ(parsed.actions[1].line, 6);
    EXPECT_EQ(parsed.actions[1].kind, ScriptActionKind::Portrait);
}

TEST(ScriptParser, AnEmptyScriptHasNoActions) {
    for (const char* script : {"", "\n\n", "# only a note\n"}) {
        const ui::ParsedScript parsed = ui::parseScript(script);
        EXPECT_FALSE(parsed.error);
        EXPECT_TRUE(parsed.actions.empty());
    }
}

TEST(ScriptParser, DescribesActionsAsTheirLines) {
    for (const char* line : {"tavern 4", "level down", "set 2 -7", "click-edit 1", "spell 9"}) {
        const ui::ParsedScript parsed = ui::parseScript(line);
        ASSERT_EQ(parsed.actions.size(), 1u) << line;
        EXPECT_EQ(ui::describeAction(parsed.actions[0]), line);
    }
}

}  // namespace
