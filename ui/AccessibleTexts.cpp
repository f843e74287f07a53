/*
 * Composes each text from its arguments and fixed Chinese wording and keeps no state, so a caller
 * must ask again and set the name anew whenever a value changes.
 */
#include "ui/AccessibleTexts.h"

#include "ui/widgets/ControlProps.h"

namespace ui::access {

QString portrait(const QString& heroName) {
    return heroName;
}

// The price is written as plain digits: 500 gives the name followed by "，价格 500".
QString goods(const QString& itemName, long long price) {
    return itemName + u8("，价格 ") + QString::number(price);
}

QString inventorySlot(int slot, const QString& goodsName) {
    const QString place = u8("物品栏 ") + QString::number(slot) + u8("：");
    return place + (goodsName.isEmpty() ? u8("空") : goodsName);
}

QString figure(const QString& caption, const QString& value) {
    return caption + QLatin1Char(' ') + value;
}

// Row "A:", field "B" and unit "%" give "A B（%）"; without a unit the brackets are left out too.
// Every ASCII colon in the row's caption is removed, but a full-width one would stay.
QString extraBonus(const QString& rowCaption, const QString& fieldCaption, const QString& unit) {
    QString row = rowCaption;
    row.remove(QLatin1Char(':'));
    QString name = row + QLatin1Char(' ') + fieldCaption;
    if (!unit.isEmpty()) {
        name += u8("（") + unit + u8("）");
    }
    return name;
}

QString levelButtonDescription(const QString& hint, const QString& shortcut) {
    return hint + u8("，快捷键 ") + shortcut;
}

QString skillText(const QString& skill) {
    return skill + u8(" 说明");
}

QString skillLevels(const QString& skill) {
    return skill + u8(" 各级数据");
}

QString heroPicture(const QString& heroTitle) {
    return heroTitle + u8(" 头像");
}

QString attackPicture() {
    return u8("攻击力详情");
}

QString armourPicture() {
    return u8("护甲详情");
}

QString attributePicture() {
    return u8("英雄属性");
}

QString aboutButton() {
    return u8("关于本程序");
}

QString heroTabs() {
    return u8("英雄资料");
}

QString savedInfo() {
    return u8("上次保存的信息");
}

QString spellText() {
    return u8("技能说明");
}

}  // namespace ui::access
