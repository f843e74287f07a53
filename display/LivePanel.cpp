#include "display/LivePanel.h"

#include <array>

#include "display/RoundToInt64.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ExtendedArithmetic.h"

namespace display {

namespace {

using display::decimalText;
using display::fixedText;
using display::generalRealText;
using extended::Real;

// Tooltip lines are separated by one carriage return.
constexpr char lineBreak = '\r';

std::string joinLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (&line != lines.begin()) {
            text += lineBreak;
        }
        text += line;
    }
    return text;
}

// "22" or "22+6"; a negative bonus keeps its sign after the plus ("22+-3").
std::string withBonus(std::int32_t base, std::int32_t bonus) {
    std::string text = decimalText(base);
    if (bonus != 0) {
        text += "+" + decimalText(bonus);
    }
    return text;
}

struct AttributeBlock {
    const char* heading;
    std::array<const char*, 2> lines;
};

// Strength, agility, intelligence, always in this order.
constexpr std::array<AttributeBlock, 3> attributeBlocks{{
    {"力量:", {"-每点增加19点生命", "-每点增加生命回复速度"}},
    {"敏捷:", {"-每7点增加1点护甲", "-每点增加1%的攻击速度"}},
    {"智力:", {"-每点增加13点魔法", "-每点增加魔法回复速度"}},
}};

}  // namespace

Real baseArmour(const CHero& hero) {
    Real b = hero.intHeroAgilX * extended::k0_14;
    b = b + hero.intHeroDef;
    return b - 1;
}

std::optional<std::int64_t> damageReduction(double totalArmour) {
    const Real s = totalArmour;
    const Real numerator = s * 6;
    Real denominator = extended::k0_06 * s;
    denominator = denominator + 1;
    return display::roundToInt64(numerator / denominator);
}

std::optional<std::string> primaryAttributeText(int attributeCode) {
    if (attributeCode < 1 || attributeCode > 3) {
        return std::nullopt;
    }
    std::string text = "英雄属性:";
    for (std::size_t i = 0; i < attributeBlocks.size(); ++i) {
        const AttributeBlock& block = attributeBlocks[i];
        text += lineBreak;
        text += block.heading;
        if (static_cast<int>(i) + 1 == attributeCode) {
            text += lineBreak;
            text += "--主要属性";
            text += lineBreak;
            text += "-每点增加1点伤害";
        }
        for (const char* line : block.lines) {
            text += lineBreak;
            text += line;
        }
    }
    return text;
}

LivePanel computeLivePanel(const CHero& hero, const CItem& item, std::string_view atakRnge2Caption,
                           std::string_view separator) {
    LivePanel p;
    p.gboxItemCaption = "物品栏(" + decimalText(item.intItemSumMoney) + ")";
    p.stxtHPXCaption = decimalText(hero.intHeroHPX);
    p.stxtMPXCaption = decimalText(hero.intHeroMPX);
    p.stxtLvlCaption = decimalText(hero.intHeroLvl);

    p.stxtAtakCaption =
        decimalText(hero.intHeroAtakX) + "-" + withBonus(hero.intHeroAtakY, hero.intHeroAtakE);
    p.stxtArmrCaption = decimalText(hero.intHeroArmrX);
    if (hero.sngHeroArmrE != 0.0f) {
        p.stxtArmrCaption += "+" + fixedText("%4.1f", hero.sngHeroArmrE, separator);
    }
    p.stxtAgilXCaption = withBonus(hero.intHeroAgilX, hero.intHeroAgilE);
    p.stxtInteXCaption = withBonus(hero.intHeroInteX, hero.intHeroInteE);
    p.stxtStreXCaption = withBonus(hero.intHeroStreX, hero.intHeroStreE);

    const std::string attackInterval = fixedText("%2.2f", hero.sngHeroAtakTimeX, separator);
    p.staticText26Hint = "生命回复速度:" + fixedText("%2.2f", hero.sngHeroHpRegnX, separator);
    p.staticText28Hint = "魔法回复速度:" + fixedText("%2.2f", hero.sngHeroMpRegnX, separator);
    p.staticText30Hint = "攻击速度(攻击间隔)" + attackInterval;

    p.imgGongjiliHint = joinLines({
        "攻击力:" + p.stxtAtakCaption,
        "种类:英雄",
        "范围:" + std::string(atakRnge2Caption),
        "速度:" + attackInterval + "(" + decimalText(hero.intHeroAtakTimeY) + "%)",
        "对加强型护甲造成50%的伤害",
        "对其他护甲造成100%的伤害",
        "对虚无单位造成100%的伤害",
    });

    p.totalArmour = model::totalArmour(hero, item);
    const std::string base = generalRealText(baseArmour(hero), separator);
    if (const std::optional<std::int64_t> reduction = damageReduction(p.totalArmour)) {
        p.imgHujiaHint = joinLines({
            "护甲:" + p.stxtArmrCaption + "(" + base + ")",
            "伤害减少:" + decimalText(*reduction) + "%",
            "移动速度:" + decimalText(hero.intHeroMoveSpedX),
        });
    }

    p.imgHeroAttr2Hint = primaryAttributeText(hero.intHeroAttr);
    if (p.imgHeroAttr2Hint) {
        const auto colour = [&](int code) {
            return hero.intHeroAttr == code ? LabelColour::Red : LabelColour::Black;
        };
        p.staticText26Colour = colour(1);
        p.staticText30Colour = colour(2);
        p.staticText28Colour = colour(3);
    }
    return p;
}

}  // namespace display
