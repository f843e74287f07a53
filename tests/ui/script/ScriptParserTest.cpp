// Reading scripts: every action with its number or text, the lines that are
// skipped, and the lines that stop a script before anything runs.
#include <gtest/gtest.h>

#include "ui/script/ScriptParser.h"

namespace {

using ui::ScriptActionKind;

// Feeds script text to ui::parseScript and checks what comes back: a list of actions, or one error
// that holds a line number, the faulty line and a reason. Single lines go through two
// parameterized suites, one for lines that must be read and one for lines that must be refused.
// Separate tests then cover renames, the wording of reasons, the counting of skipped lines, and
// describeAction, which turns a parsed action back into its line. The tests share no state, so
// their order does not matter. A LineCase holds 0 or "" where the line gives no number or text.
struct LineCase {
    const char* line;
    ScriptActionKind kind;
    int number;
    const char* text;
};

class ScriptLine : public ::testing::TestWithParam<LineCase> {};

// The line is handed over as a whole script with no newline at its end, so these cases also show
// that the last line of a script need not be terminated.
TEST_P(ScriptLine, ReadsTheActionItsNumberAndText) {
    const LineCase& c = GetParam();
    const ui::ParsedScript parsed = ui::parseScript(c.line);
    ASSERT_FALSE(parsed.error) << c.line;
    // This stops the test instead of only noting the failure, because actions[0] below would read
    // past the end of an empty list.
    ASSERT_EQ(parsed.actions.size(), 1u);
    const ui::ScriptAction& action = parsed.actions[0];
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.number, c.number);
    EXPECT_EQ(action.text, c.text);
    EXPECT_EQ(action.line, 1);
}

// The rows pin down which blanks count. "language  zh " gives "zh", but "set 2  -3 " gives " -3 ",
// since one blank ends the number and the rest belongs to the text. Several numbers are the
// largest accepted, with the next one refused in the Faults list: tavern 12 and 13, slot 6 and 7,
// spell 10 and 11. In a quoted name a backslash escapes a quote or another backslash, while a
// backslash before n stays as two characters.
INSTANTIATE_TEST_SUITE_P(
    Actions, ScriptLine,
    ::testing::Values(
        LineCase{"tavern 1", ScriptActionKind::Tavern, 1, ""},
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
        LineCase{"language en", ScriptActionKind::Language, 0, "en"},
        LineCase{"language  zh ", ScriptActionKind::Language, 0, "zh"},
        // Spaces around a plain action and CR LF endings are forgiven.
        LineCase{"  goods 4 ", ScriptActionKind::Goods, 4, ""},
        LineCase{"level up\r", ScriptActionKind::LevelUp, 0, ""},
        // set keeps everything after the space that follows N.
        LineCase{"set 1 25", ScriptActionKind::SetExtra, 1, "25"},
        LineCase{"set 2  -3 ", ScriptActionKind::SetExtra, 2, " -3 "},
        LineCase{"set 3 1 2 3", ScriptActionKind::SetExtra, 3, "1 2 3"},
        LineCase{"set 4 ", ScriptActionKind::SetExtra, 4, ""},
        LineCase{"set 5", ScriptActionKind::SetExtra, 5, ""},
        LineCase{"set 6 # not a comment", ScriptActionKind::SetExtra, 6, "# not a comment"},
        LineCase{"set 6 abc\r", ScriptActionKind::SetExtra, 6, "abc"},
        // The build and the workbench.
        LineCase{"build VX1-H39-L4-I-E-C1234", ScriptActionKind::Build, 0, "VX1-H39-L4-I-E-C1234"},
        LineCase{"build  vx1-h1 ", ScriptActionKind::Build, 0, "vx1-h1"},
        LineCase{"copy-build", ScriptActionKind::CopyBuild, 0, ""},
        LineCase{"copy-summary", ScriptActionKind::CopySummary, 0, ""},
        LineCase{"undo-saved", ScriptActionKind::UndoSaved, 0, ""},
        LineCase{"find-item 商店3", ScriptActionKind::FindItem, 0, "商店3"},
        LineCase{"workbench", ScriptActionKind::Workbench, 0, ""},
        LineCase{"pin", ScriptActionKind::Pin, 0, ""},
        LineCase{"unpin 4", ScriptActionKind::Unpin, 4, ""},
        LineCase{"rank ehp", ScriptActionKind::Rank, 0, "ehp"},
        LineCase{"rank move-speed 3", ScriptActionKind::Rank, 3, "move-speed"},
        LineCase{"level-table", ScriptActionKind::LevelTable, 0, ""},
        LineCase{"target-armour -2.5", ScriptActionKind::TargetArmour, 0, "-2.5"},
        LineCase{"target-armour 2.25", ScriptActionKind::TargetArmour, 0, "2.25"},
        LineCase{"target-armour 1000", ScriptActionKind::TargetArmour, 0, "1000"},
        LineCase{"target-armour -100.00", ScriptActionKind::TargetArmour, 0, "-100.00"},
        LineCase{"save-build 我的 坦克", ScriptActionKind::SaveBuild, 0, "我的 坦克"},
        // A name is the rest of the line, or written in quotes.
        LineCase{"save-build \"  spaced \" ", ScriptActionKind::SaveBuild, 0, "  spaced "},
        LineCase{"load-build 我的 坦克 ", ScriptActionKind::LoadBuild, 0, "我的 坦克"},
        LineCase{"load-build \"say \\\"hi\\\" \\\\ \\n\"", ScriptActionKind::LoadBuild, 0,
                 "say \"hi\" \\ \\n"},
        LineCase{"delete-build x\"y", ScriptActionKind::DeleteBuild, 0, "x\"y"},
        LineCase{"load-last-build", ScriptActionKind::LoadLastBuild, 0, ""},
        LineCase{"save-pin 2", ScriptActionKind::SavePin, 2, ""},
        LineCase{"save-pin 4  tank and healer ", ScriptActionKind::SavePin, 4, "tank and healer"},
        LineCase{"save-pin 1 \"#1\"", ScriptActionKind::SavePin, 1, "#1"},
        LineCase{"copy-pin 1", ScriptActionKind::CopyPin, 1, ""},
        LineCase{"load-pin 4", ScriptActionKind::LoadPin, 4, ""},
        LineCase{"export-csv /tmp/a b.csv", ScriptActionKind::ExportCsv, 0, "/tmp/a b.csv"},
        LineCase{"export-chart c.png", ScriptActionKind::ExportChart, 0, "c.png"},
        // optimize keeps its arguments as written, once they are understood.
        LineCase{"optimize  ehp budget=5000 top=3 unique ", ScriptActionKind::Optimize, 0,
                 "ehp budget=5000 top=3 unique"},
        LineCase{"optimize weighted weights=dps=40,ehp=1", ScriptActionKind::Optimize, 0,
                 "weighted weights=dps=40,ehp=1"}));

// The parameter is a bare pointer, which is fine for string literals because they live as long as
// the program.
class BadScriptLine : public ::testing::TestWithParam<const char*> {};

TEST_P(BadScriptLine, StopsTheScriptNamingTheLine) {
    // The faulty line is placed third, after an action and a comment, so the expected number 3
    // also proves that comment lines are counted. The valid save after it must not rescue the
    // script.
    const std::string script = std::string("tavern 2\n# fine so far\n") + GetParam() + "\nsave\n";
    const ui::ParsedScript parsed = ui::parseScript(script);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 3);
    // The error repeats the line exactly as written: for the case "build " the trailing blank has
    // to be there too.
    EXPECT_EQ(parsed.error->text, GetParam());
    // Nothing of a faulty script is run, not even the lines before the fault.
    EXPECT_TRUE(parsed.actions.empty());
}

// Many of these are near misses of accepted lines. "set  1 5" fails because just one blank may
// stand before the number of set, and "Tavern 1" and "language EN" fail because case matters.
// "rank ehp 7" is one above the "rank dps 6" that is read further down. A pin can be saved without
// a name, but "save-build" alone is refused, and so is the empty quoted name in load-build.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadScriptLine,
    ::testing::Values("tavern 0", "tavern 13", "tavern", "tavern x", "tavern +1", "tavern -1",
                      "tavern 1 2", "portrait 13", "shop 0", "goods 13", "slot 7", "set 0 5",
                      "set 7 5", "set x 5", "set  1 5", "click-edit 7", "spell 0", "spell 11",
                      "level", "level sideways", "levelup", "Tavern 1", "save now", "dance",
                      "tavern 0001", "build", "build ", "unpin 0", "unpin 5", "pin 1", "rank",
                      "rank beauty", "rank ehp 7", "rank ehp x", "target-armour",
                      "target-armour 1,5", "target-armour five", "language", "language fr",
                      "language EN", "language zh_CN", "save-build", "export-csv", "workbench now",
                      "copy-build x", "optimize", "optimize beauty", "optimize ehp budget=lots",
                      "optimize ehp top=0", "optimize ehp fast", "optimize ehp colour=red",
                      "optimize weighted", "optimize ehp keep=1,,2", "load-build",
                      "load-build \"unclosed", "load-build \"\"", "save-build \"a\"b",
                      "delete-build", "load-last-build now", "rename-build", "rename-build a",
                      "rename-build \"a b\"", "rename-build \"a b c", "rename-build a \"b",
                      "save-pin", "save-pin 0", "save-pin 5 x", "save-pin x", "save-pin 1 \"x",
                      "copy-pin 5", "copy-pin", "copy-pin 1 x", "load-pin 0", "load-pin 1 x"));

// rename-build OLD NEW: OLD ends at a blank unless quoted; NEW is the rest of the line.
TEST(ScriptParser, ReadsTheOldAndNewNameOfARename) {
    // In the second row the unquoted old name stops at its first blank, and the new name keeps its
    // inner blank but loses the one at the end. The last row shows what quotes add: escaped quotes
    // inside the old name, and outer blanks kept in " c ".
    const struct {
        const char* line;
        const char* from;
        const char* to;
    } cases[] = {
        {"rename-build a b", "a", "b"},
        {"rename-build 坦克 新的 坦克 ", "坦克", "新的 坦克"},
        {"rename-build \"old name\"   new name", "old name", "new name"},
        {"rename-build \"a \\\"b\\\"\" \" c \"", "a \"b\"", " c "},
    };
    for (const auto& c : cases) {
        const ui::ParsedScript parsed = ui::parseScript(c.line);
        ASSERT_FALSE(parsed.error) << c.line;
        ASSERT_EQ(parsed.actions.size(), 1u);
        EXPECT_EQ(parsed.actions[0].kind, ScriptActionKind::RenameBuild);
        // A rename carries two names in one action: the old one in text, where other build actions
        // keep their only name, and the new one in newName.
        EXPECT_EQ(parsed.actions[0].text, c.from) << c.line;
        EXPECT_EQ(parsed.actions[0].newName, c.to) << c.line;
    }
}

TEST(ScriptParser, SaysWhyANameIsNotUnderstood) {
    // Only a fragment of each reason is compared, so the wording around it may change. A letter
    // touching the closing quote, as in "tank"s, is reported differently from a further word after
    // a blank, as in "tank" extra.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"load-build \"tank", "not closed"},
        {"delete-build \"tank\"s", "closing quote"},
        {"rename-build tank", "missing"},
        {"save-build \"tank\" extra", "nothing may follow"},
        {"rename-build tank \"big tank\" x", "nothing may follow"},
        {"save-pin 1 \"tank\" x", "nothing may follow"},
    };
    for (const auto& c : cases) {
        const ui::ParsedScript parsed = ui::parseScript(c.line);
        ASSERT_TRUE(parsed.error) << c.line;
        EXPECT_NE(parsed.error->reason.find(c.reason), std::string::npos) << parsed.error->reason;
    }
}

// The target armour is a value the workbench's box holds: within its range and with
// no more decimals than it shows.
TEST(ScriptParser, SaysWhyATargetArmourIsNotTaken) {
    // The values fail for different causes. 1000.01 and -100.5 lie just outside the range, and
    // 2.125 has a third decimal. 1e2 would be 100 and in range, but the notation is refused, as
    // are a leading plus and a missing digit on either side of the point. The words nan and inf
    // are here because common number conversions accept them.
    for (const char* value : {"nan", "inf", "-inf", "5000", "1000.01", "-100.5", "2.125", "1e2",
                              "+5", "0x10", ".5", "5.", "1,5"}) {
        const ui::ParsedScript parsed = ui::parseScript(std::string("target-armour ") + value);
        ASSERT_TRUE(parsed.error) << value;
        // One message serves every cause, so it states the whole rule rather than the part that
        // was broken.
        EXPECT_NE(parsed.error->reason.find("from -100 to 1000 with at most 2 decimals"),
                  std::string::npos)
            << value << ": " << parsed.error->reason;
    }
}

TEST(ScriptParser, SaysWhyAnOptimizeLineIsNotUnderstood) {
    // The fault sits on the second line, after a valid action, so the reported number must come
    // from the script and not from the optimize arguments. The reason has to name the argument
    // that was wrong.
    const ui::ParsedScript parsed = ui::parseScript("workbench\noptimize ehp budget=lots\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_NE(parsed.error->reason.find("budget"), std::string::npos) << parsed.error->reason;
}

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
    // A script with nothing to do is a success with an empty list. A faulty script has an empty
    // list as well, so callers must look at error to tell the two apart.
    for (const char* script : {"", "\n\n", "# only a note\n"}) {
        const ui::ParsedScript parsed = ui::parseScript(script);
        EXPECT_FALSE(parsed.error);
        EXPECT_TRUE(parsed.actions.empty());
    }
}

TEST(ScriptParser, DescribesActionsAsTheirLines) {
    // These lines are already in the form describeAction writes, which is why they can be compared
    // unchanged. A name with a blank or a quote in it comes back quoted, and a simple one such as
    // tank comes back bare. "rank hp" has number 0, which must be left out and not written as
    // "rank hp 0". A line with surplus blanks would not survive the round trip.
    for (const char* line : {"tavern 4",
                             "level down",
                             "set 2 -7",
                             "click-edit 1",
                             "spell 9",
                             "build VX1-H2",
                             "unpin 2",
                             "rank dps 6",
                             "rank hp",
                             "level-table",
                             "target-armour 3",
                             "optimize ehp budget=900 unique",
                             "save-build tank",
                             "load-build \"a b\"",
                             "delete-build \"x\\\"y\"",
                             "load-last-build",
                             "rename-build \"old one\" new",
                             "save-pin 2",
                             "save-pin 3 \"tank 2\"",
                             "copy-pin 1",
                             "load-pin 4"}) {
        const ui::ParsedScript parsed = ui::parseScript(line);
        // The size check also catches a refused line, since a script with an error has no actions.
        ASSERT_EQ(parsed.actions.size(), 1u) << line;
        EXPECT_EQ(ui::describeAction(parsed.actions[0]), line);
    }
}

}  // namespace
