// The key names of the scripted mode's `key` lines.
#include <gtest/gtest.h>

#include "ui/script/ScriptKeys.h"
#include "ui/script/ScriptParser.h"

TEST(ScriptKeys, NamesAreReadAsQtWritesThem) {
    // The two blanks after the first Tab are part of the test: they must not count as an empty key
    // name.
    const auto keys = ui::parseScriptKeys("Tab  Shift+Tab Return Space Ctrl+Up 7 End");
    ASSERT_TRUE(keys);
    const std::vector<QKeyCombination> expected = {
        Qt::Key_Tab,   Qt::SHIFT | Qt::Key_Tab, Qt::Key_Return,
        Qt::Key_Space, Qt::CTRL | Qt::Key_Up,   Qt::Key_7,
        Qt::Key_End};
    EXPECT_EQ(*keys, expected);
}

TEST(ScriptKeys, ALineWithoutKeysOrWithAnUnknownOneIsRefused) {
    // One bad name refuses the whole list, even after a good one, and a comma does not separate
    // keys.
    for (const char* names : {"", " ", "Tab Bogus", "Ctrl+", "Ctrl+A,Ctrl+B"}) {
        EXPECT_FALSE(ui::parseScriptKeys(names)) << names;
    }
    // The first line is fine, so the error must carry the number of the second.
    const ui::ParsedScript refused = ui::parseScript("key Tab\nkey Nonsense\n");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->line, 2);
    const ui::ParsedScript read = ui::parseScript("key Shift+Tab Return\n");
    ASSERT_EQ(read.actions.size(), 1u);
    EXPECT_EQ(read.actions[0].kind, ui::ScriptActionKind::Key);
    EXPECT_EQ(ui::describeAction(read.actions[0]), "key Shift+Tab Return");
}
