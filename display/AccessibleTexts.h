#pragma once

#include <string>

// The texts that name the windows' controls to assistive technology (a screen
// reader hears them; nothing of them is drawn), gathered here so that they can be
// translated in one place, and so that the desktop program and the web edition say
// the same. Where a name repeats a caption of the window, the caption is passed in,
// so that it is translated with the window. UTF-8 throughout.
namespace display::access {

// A portrait: its hero's name.
std::string portrait(const std::string& heroName);
// A goods picture: its item's name and price.
std::string goods(const std::string& itemName, long long price);
// Inventory slot `slot` (1 to 6): the goods it holds ("" for an empty slot).
std::string inventorySlot(int slot, const std::string& goodsName);
// A figure beside its caption: "攻击力 45 - 52".
std::string figure(const std::string& caption, const std::string& value);
// An extra-bonus edit: the row's caption (its colons left out), the field's caption
// and its unit.
std::string extraBonus(const std::string& rowCaption, const std::string& fieldCaption,
                       const std::string& unit);
// A level button: its hint and the shortcut that does the same.
std::string levelButtonDescription(const std::string& hint, const std::string& shortcut);
// The two memos of a skill tab, named after the skill.
std::string skillText(const std::string& skill);
std::string skillLevels(const std::string& skill);
// The picture of the selected hero on the information tab.
std::string heroPicture(const std::string& heroTitle);
std::string attackPicture();
std::string armourPicture();
std::string attributePicture();
std::string aboutButton();
// The tab pages of the hero, and their row of tabs.
std::string heroTabs();
std::string savedInfo();
// The skill list window's description memo.
std::string spellText();

}  // namespace display::access
