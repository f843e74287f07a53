/*
 * Builds each accessible name by joining the caller's words with fixed fragments looked up through
 * translate() in the "AccessibleTexts" context. The functions share no state and can be called in
 * any order. Arguments go in as they are given, so captions and names must already be in the
 * language of the window.
 */
#include "display/AccessibleTexts.h"

#include <algorithm>

#include "display/Language.h"

namespace display::access {

// Each text is written out in its translate() call, where lupdate finds it.

std::string portrait(const std::string& heroName) {
    return heroName;
}

std::string goods(const std::string& itemName, long long price) {
    return itemName + translate("AccessibleTexts", "，价格 ") + std::to_string(price);
}

std::string inventorySlot(int slot, const std::string& goodsName) {
    // The number is written as given, with no range check. Slot 2 with an empty name reads,
    // untranslated, "物品栏 2：空".
    const std::string place = translate("AccessibleTexts", "物品栏 ") + std::to_string(slot) +
                              translate("AccessibleTexts", "：");
    return place + (goodsName.empty() ? translate("AccessibleTexts", "空") : goodsName);
}

std::string figure(const std::string& caption, const std::string& value) {
    return caption + ' ' + value;
}

std::string extraBonus(const std::string& rowCaption, const std::string& fieldCaption,
                       const std::string& unit) {
    // Works on a copy, since the caption on screen keeps its colons. Only the ASCII colon is
    // removed, wherever it stands; it is never part of a longer UTF-8 sequence, so erasing single
    // bytes cannot split a character. "力量:" with field "基础" and unit "点" gives "力量 基础（点）".
    std::string row = rowCaption;
    row.erase(std::remove(row.begin(), row.end(), ':'), row.end());
    std::string name = row + ' ' + fieldCaption;
    // A field without a unit gets no empty brackets.
    if (!unit.empty()) {
        name += translate("AccessibleTexts", "（") + unit + translate("AccessibleTexts", "）");
    }
    return name;
}

std::string levelButtonDescription(const std::string& hint, const std::string& shortcut) {
    return hint + translate("AccessibleTexts", "，快捷键 ") + shortcut;
}

std::string skillText(const std::string& skill) {
    return skill + translate("AccessibleTexts", " 说明");
}

std::string skillLevels(const std::string& skill) {
    return skill + translate("AccessibleTexts", " 各级数据");
}

std::string heroPicture(const std::string& heroTitle) {
    return heroTitle + translate("AccessibleTexts", " 头像");
}

std::string attackPicture() {
    return translate("AccessibleTexts", "攻击力详情");
}

std::string armourPicture() {
    return translate("AccessibleTexts", "护甲详情");
}

std::string attributePicture() {
    return translate("AccessibleTexts", "英雄属性");
}

std::string aboutButton() {
    return translate("AccessibleTexts", "关于本程序");
}

std::string heroTabs() {
    return translate("AccessibleTexts", "英雄资料");
}

std::string savedInfo() {
    return translate("AccessibleTexts", "上次保存的信息");
}

std::string spellText() {
    return translate("AccessibleTexts", "技能说明");
}

}  // namespace display::access
