/*
 * Composes the changing texts of the hero display from a hero and its items, without touching a
 * control. computeLivePanel fills the short captions first and then builds the tooltips out of
 * them, so the order of its steps matters. The armour tooltip rests on the total armour, which is
 * also handed back in the panel, and on baseArmour and damageReduction, which calculate in
 * extended precision. Language and decimal separator affect only the texts, not the numbers behind
 * them.
 */
#include "display/LivePanel.h"

#include <array>

#include "display/Language.h"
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
        // Comparing addresses finds the first element, so the break goes between lines only, and
        // empty lines are kept too.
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
    std::string heading;
    std::array<std::string, 2> lines;
};

// Strength, agility, intelligence, always in this order.
std::array<AttributeBlock, 3> attributeBlocks() {
    // Built anew at each call, so the texts follow a change of the interface language. The
    // position in the array plus 1 is the attribute code.
    return {{
        {translate("LivePanel", "力量:"),
         {translate("LivePanel", "-每点增加19点生命"),
          translate("LivePanel", "-每点增加生命回复速度")}},
        {translate("LivePanel", "敏捷:"),
         {translate("LivePanel", "-每7点增加1点护甲"),
          translate("LivePanel", "-每点增加1%的攻击速度")}},
        {translate("LivePanel", "智力:"),
         {translate("LivePanel", "-每点增加13点魔法"),
          translate("LivePanel", "-每点增加魔法回复速度")}},
    }};
}

}  // namespace

// Agility 20 with a fixed armour of 3 gives 2.8 + 3 - 1 = 4.8.
Real baseArmour(const CHero& hero) {
    Real b = hero.intHeroAgilX * extended::k0_14;
    b = b + hero.intHeroDef;
    return b - 1;
}

std::optional<std::int64_t> damageReduction(double totalArmour) {
    // A total armour of 5 gives 30 / 1.3, about 23.08, so 23 percent. Negative armour goes through
    // the same formula and gives a negative figure.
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
    std::string text = translate("LivePanel", "英雄属性:");
    const std::array<AttributeBlock, 3> blocks = attributeBlocks();
    // The blocks keep their order whatever the code; the two extra lines go right below the
    // heading of the primary one. With code 2 they stand between "敏捷:" and its own two lines.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const AttributeBlock& block = blocks[i];
        text += lineBreak;
        text += block.heading;
        if (static_cast<int>(i) + 1 == attributeCode) {
            text += lineBreak;
            text += translate("LivePanel", "--主要属性");
            text += lineBreak;
            text += translate("LivePanel", "-每点增加1点伤害");
        }
        for (const std::string& line : block.lines) {
            text += lineBreak;
            text += line;
        }
    }
    return text;
}

LivePanel computeLivePanel(const CHero& hero, const CItem& item, std::string_view atakRnge2Caption,
                           std::string_view separator) {
    LivePanel p;
    p.gboxItemCaption = translate("LivePanel", "物品栏(") + decimalText(item.intItemSumMoney) + ")";
    p.stxtHPXCaption = decimalText(hero.intHeroHPX);
    p.stxtMPXCaption = decimalText(hero.intHeroMPX);
    p.stxtLvlCaption = decimalText(hero.intHeroLvl);

    // Only the upper end carries the bonus; the lower end is written without it.
    p.stxtAtakCaption =
        decimalText(hero.intHeroAtakX) + "-" + withBonus(hero.intHeroAtakY, hero.intHeroAtakE);
    p.stxtArmrCaption = decimalText(hero.intHeroArmrX);
    // Without a bonus the caption stays a bare number. The width of 4 puts a space before a short
    // bonus, as 5.8 becomes " 5.8", while 12.5 fills it exactly.
    if (hero.sngHeroArmrE != 0.0f) {
        p.stxtArmrCaption += "+" + fixedText("%4.1f", hero.sngHeroArmrE, separator);
    }
    p.stxtAgilXCaption = withBonus(hero.intHeroAgilX, hero.intHeroAgilE);
    p.stxtInteXCaption = withBonus(hero.intHeroInteX, hero.intHeroInteE);
    p.stxtStreXCaption = withBonus(hero.intHeroStreX, hero.intHeroStreE);

    // These three texts are used again in the hints below, so label and tooltip cannot show
    // different figures.
    p.hpRegenText = fixedText("%2.2f", hero.sngHeroHpRegnX, separator);
    p.mpRegenText = fixedText("%2.2f", hero.sngHeroMpRegnX, separator);
    p.attackIntervalText = fixedText("%2.2f", hero.sngHeroAtakTimeX, separator);
    p.staticText26Hint = translate("LivePanel", "生命回复速度:") + p.hpRegenText;
    p.staticText28Hint = translate("LivePanel", "魔法回复速度:") + p.mpRegenText;
    p.staticText30Hint = translate("LivePanel", "攻击速度(攻击间隔)") + p.attackIntervalText;

    // Quotes the attack caption and the interval text, which must be filled by now. The range
    // comes from the caller, since it is a caption already on display and not worked out here.
    p.imgGongjiliHint = joinLines({
        translate("LivePanel", "攻击力:") + p.stxtAtakCaption,
        translate("LivePanel", "种类:英雄"),
        translate("LivePanel", "范围:") + std::string(atakRnge2Caption),
        translate("LivePanel", "速度:") + p.attackIntervalText + "(" +
            decimalText(hero.intHeroAtakTimeY) + "%)",
        translate("LivePanel", "对加强型护甲造成50%的伤害"),
        translate("LivePanel", "对其他护甲造成100%的伤害"),
        translate("LivePanel", "对虚无单位造成100%的伤害"),
    });

    p.totalArmour = model::totalArmour(hero, item);
    // Shown with up to 15 significant digits, unlike the one decimal of the bonus in the caption.
    const std::string base = generalRealText(baseArmour(hero), separator);
    // Without a reduction the hint stays empty, yet totalArmour is still handed back.
    if (const std::optional<std::int64_t> reduction = damageReduction(p.totalArmour)) {
        p.imgHujiaHint = joinLines({
            translate("LivePanel", "护甲:") + p.stxtArmrCaption + "(" + base + ")",
            translate("LivePanel", "伤害减少:") + decimalText(*reduction) + "%",
            translate("LivePanel", "移动速度:") + decimalText(hero.intHeroMoveSpedX),
        });
    }

    // A code outside 1 to 3 gives no text, and then the three colours stay empty as well.
    p.imgHeroAttr2Hint = primaryAttributeText(hero.intHeroAttr);
    if (p.imgHeroAttr2Hint) {
        const auto colour = [&](int code) {
            return hero.intHeroAttr == code ? LabelColour::Red : LabelColour::Black;
        };
        // The label numbers do not follow the attribute codes: agility, code 2, belongs to
        // staticText30 and intelligence, code 3, to staticText28.
        p.staticText26Colour = colour(1);
        p.staticText30Colour = colour(2);
        p.staticText28Colour = colour(3);
    }
    return p;
}

}  // namespace display
