#pragma once

#include <QString>

// The texts that name the windows' controls to assistive technology (a screen
// reader hears them; nothing of them is drawn), gathered here so that they can be
// translated in one place. Where a name repeats a caption of the window, the
// caption is passed in, so that it is translated with the window.
namespace ui::access {

// A portrait: its hero's name.
QString portrait(const QString& heroName);
// A goods picture: its item's name and price.
QString goods(const QString& itemName, long long price);
// Inventory slot `slot` (1 to 6): the goods it holds ("" for an empty slot).
QString inventorySlot(int slot, const QString& goodsName);
// A figure beside its caption: "攻击力 45 - 52".
QString figure(const QString& caption, const QString& value);
// An extra-bonus edit: the row's caption, the field's caption and its unit.
QString extraBonus(const QString& rowCaption, const QString& fieldCaption, const QString& unit);
// A level button: its hint and the shortcut that does the same.
QString levelButtonDescription(const QString& hint, const QString& shortcut);
// The two memos of a skill tab, named after the skill.
QString skillText(const QString& skill);
QString skillLevels(const QString& skill);
// The picture of the selected hero on the information tab.
QString heroPicture(const QString& heroTitle);
QString attackPicture();
QString armourPicture();
QString attributePicture();
QString aboutButton();
// The tab pages of the hero, and their row of tabs.
QString heroTabs();
QString savedInfo();
// The skill list window's description memo.
QString spellText();

}  // namespace ui::access
