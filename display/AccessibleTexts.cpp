#include "ui/AccessibleTexts.h"

#include <QCoreApplication>

#include "ui/widgets/ControlProps.h"

namespace ui::access {

QString portrait(const QString& heroName) {
    return heroName;
}

QString goods(const QString& itemName, long long price) {
    return itemName + QCoreApplication::translate("AccessibleTexts", "，价格 ") +
           QString::number(price);
}

QString inventorySlot(int slot, const QString& goodsName) {
    const QString place = QCoreApplication::translate("AccessibleTexts", "物品栏 ") +
                          QString::number(slot) +
                          QCoreApplication::translate("AccessibleTexts", "：");
    return place +
           (goodsName.isEmpty() ? QCoreApplication::translate("AccessibleTexts", "空") : goodsName);
}

QString figure(const QString& caption, const QString& value) {
    return caption + QLatin1Char(' ') + value;
}

QString extraBonus(const QString& rowCaption, const QString& fieldCaption, const QString& unit) {
    QString row = rowCaption;
    row.remove(QLatin1Char(':'));
    QString name = row + QLatin1Char(' ') + fieldCaption;
    if (!unit.isEmpty()) {
        name += QCoreApplication::translate("AccessibleTexts", "（") + unit +
                QCoreApplication::translate("AccessibleTexts", "）");
    }
    return name;
}

QString levelButtonDescription(const QString& hint, const QString& shortcut) {
    return hint + QCoreApplication::translate("AccessibleTexts", "，快捷键 ") + shortcut;
}

QString skillText(const QString& skill) {
    return skill + QCoreApplication::translate("AccessibleTexts", " 说明");
}

QString skillLevels(const QString& skill) {
    return skill + QCoreApplication::translate("AccessibleTexts", " 各级数据");
}

QString heroPicture(const QString& heroTitle) {
    return heroTitle + QCoreApplication::translate("AccessibleTexts", " 头像");
}

QString attackPicture() {
    return QCoreApplication::translate("AccessibleTexts", "攻击力详情");
}

QString armourPicture() {
    return QCoreApplication::translate("AccessibleTexts", "护甲详情");
}

QString attributePicture() {
    return QCoreApplication::translate("AccessibleTexts", "英雄属性");
}

QString aboutButton() {
    return QCoreApplication::translate("AccessibleTexts", "关于本程序");
}

QString heroTabs() {
    return QCoreApplication::translate("AccessibleTexts", "英雄资料");
}

QString savedInfo() {
    return QCoreApplication::translate("AccessibleTexts", "上次保存的信息");
}

QString spellText() {
    return QCoreApplication::translate("AccessibleTexts", "技能说明");
}

}  // namespace ui::access
