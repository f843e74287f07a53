/*
 * Builds the spoken names of the interface's controls through display::access and compares them
 * with a table of expected strings. The table is read twice, first in Chinese without a catalogue,
 * then in English with a catalogue that wraps whatever it is given. The interface language is
 * shared state outside the tests, so the fixture puts it back to Chinese after each one.
 */
#include "display/AccessibleTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/Language.h"

namespace {

using namespace display::access;

// A catalogue that marks what it translates, so that the fixed parts of a name show
// as passed through translate() and the parts handed in as left alone.
std::string marking(const char* context, const char* source) {
    return std::string("<") + context + ":" + source + ">";
}

struct Case {
    const char* what;
    // A callable, not a finished string: a name built while kCases is initialised would keep the
    // language of that moment, and the second pass would test nothing.
    std::function<std::string()> name;
    const char* chinese;
    const char* marked;
};

// In the marked column, whatever stands outside the angle brackets came from the caller:
// goods("灵泉护符", 1100) has its name and number bare and only "，价格 " marked.
const Case kCases[] = {
    {"portrait", [] { return portrait("火焰领主"); }, "火焰领主", "火焰领主"},
    {"goods", [] { return goods("灵泉护符", 1100); }, "灵泉护符，价格 1100",
     "灵泉护符<AccessibleTexts:，价格 >1100"},
    {"goods of a negative price", [] { return goods("x", -5); }, "x，价格 -5",
     "x<AccessibleTexts:，价格 >-5"},
    {"a slot with goods", [] { return inventorySlot(2, "灵泉护符，价格 1100"); },
     "物品栏 2：灵泉护符，价格 1100",
     "<AccessibleTexts:物品栏 >2<AccessibleTexts:：>灵泉护符，价格 1100"},
    {"an empty slot", [] { return inventorySlot(6, ""); }, "物品栏 6：空",
     "<AccessibleTexts:物品栏 >6<AccessibleTexts:：><AccessibleTexts:空>"},
    {"figure", [] { return figure("攻击力", "45 - 52"); }, "攻击力 45 - 52", "攻击力 45 - 52"},
    {"extra without unit", [] { return extraBonus("附加属性:", "力量", ""); }, "附加属性 力量",
     "附加属性 力量"},
    {"extra with unit", [] { return extraBonus("Extras:", "Base dmg", "%"); },
     "Extras Base dmg（%）", "Extras Base dmg<AccessibleTexts:（>%<AccessibleTexts:）>"},
    {"level button", [] { return levelButtonDescription("等级增加", "Ctrl+Up"); },
     "等级增加，快捷键 Ctrl+Up", "等级增加<AccessibleTexts:，快捷键 >Ctrl+Up"},
    {"skill text", [] { return skillText("霜冻新星"); }, "霜冻新星 说明",
     "霜冻新星<AccessibleTexts: 说明>"},
    {"skill levels", [] { return skillLevels("霜冻新星"); }, "霜冻新星 各级数据",
     "霜冻新星<AccessibleTexts: 各级数据>"},
    {"hero picture", [] { return heroPicture("万律咏者"); }, "万律咏者 头像",
     "万律咏者<AccessibleTexts: 头像>"},
    {"attack picture", [] { return attackPicture(); }, "攻击力详情",
     "<AccessibleTexts:攻击力详情>"},
    {"armour picture", [] { return armourPicture(); }, "护甲详情", "<AccessibleTexts:护甲详情>"},
    {"attribute picture", [] { return attributePicture(); }, "英雄属性",
     "<AccessibleTexts:英雄属性>"},
    {"about button", [] { return aboutButton(); }, "关于本程序", "<AccessibleTexts:关于本程序>"},
    {"hero tabs", [] { return heroTabs(); }, "英雄资料", "<AccessibleTexts:英雄资料>"},
    {"saved info", [] { return savedInfo(); }, "上次保存的信息",
     "<AccessibleTexts:上次保存的信息>"},
    {"spell text", [] { return spellText(); }, "技能说明", "<AccessibleTexts:技能说明>"},
};

class AccessibleTexts : public ::testing::Test {
  protected:
    void TearDown() override { display::setInterfaceLanguage(display::Language::Chinese, nullptr); }
};

TEST_F(AccessibleTexts, ChineseAsWrittenAndEveryFixedPartThroughTheCatalogue) {
    for (const Case& c : kCases) {
        EXPECT_EQ(c.name(), c.chinese) << c.what;
    }
    // Set only after the first loop, which relies on Chinese being in force.
    display::setInterfaceLanguage(display::Language::English, &marking);
    for (const Case& c : kCases) {
        EXPECT_EQ(c.name(), c.marked) << c.what;
    }
}

TEST_F(AccessibleTexts, AnExtraBonusRowLosesEveryColonOfItsCaption) {
    // Colons go from the start, middle and end alike: ":a:b:" becomes "ab", then a space and the
    // name.
    EXPECT_EQ(extraBonus(":a:b:", "c", ""), "ab c");
    // The separating space stays even when the caption is empty.
    EXPECT_EQ(extraBonus("", "c", ""), " c");
}

}  // namespace
