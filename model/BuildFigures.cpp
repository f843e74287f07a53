/*
 * Holds the table of figures and computes and prints their values. figureValue picks a field of an
 * evaluated build or calls one of the formulas, and the per-1000-gold figures call back into it
 * for the build and its bare counterpart. A figure that has no value travels as nullopt through
 * every step, so callers must test before printing. figureNumber and figureText then turn a value
 * into text, looking up precision and decimals in the same table.
 */
#include "model/BuildFigures.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/ExtendedArithmetic.h"
#include "model/ExtendedHost.h"
#include "model/TranslationMarker.h"

namespace builds {

// There is no default case, so a compiler can warn when an enumerator is added without a key.
// Neither leaves the switch and shares the final return.
std::string_view betterKey(Better better) {
    switch (better) {
        case Better::Higher:
            return "higher";
        case Better::Lower:
            return "lower";
        case Better::Neither:
            break;
    }
    return "neither";
}

namespace {

using extended::Real;

// figureInfo indexes this array with the enumerator's number, so the rows must stand in exactly
// the order of Figure; a swapped pair would give both figures the wrong key, caption and decimals.
// The last field is true just for the three figures that figureValue reads from float fields of
// the hero, and an empty formula is what makes derived() false.
constexpr std::array<FigureInfo, 20> kFigures{{
    {Figure::Level, "level", VEXA_TRANSLATE_NOOP("BuildFigures", "等级"), Better::Neither, "", 0,
     false},
    {Figure::Strength, "strength", VEXA_TRANSLATE_NOOP("BuildFigures", "力量"), Better::Higher, "",
     0, false},
    {Figure::Agility, "agility", VEXA_TRANSLATE_NOOP("BuildFigures", "敏捷"), Better::Higher, "", 0,
     false},
    {Figure::Intelligence, "intelligence", VEXA_TRANSLATE_NOOP("BuildFigures", "智力"),
     Better::Higher, "", 0, false},
    {Figure::HitPoints, "hp", VEXA_TRANSLATE_NOOP("BuildFigures", "生命"), Better::Higher, "", 0,
     false},
    {Figure::Mana, "mana", VEXA_TRANSLATE_NOOP("BuildFigures", "魔法"), Better::Higher, "", 0,
     false},
    {Figure::AttackDamage, "damage", VEXA_TRANSLATE_NOOP("BuildFigures", "攻击力"), Better::Higher,
     "", 1, false},
    {Figure::Armour, "armour", VEXA_TRANSLATE_NOOP("BuildFigures", "护甲"), Better::Higher, "", 2,
     false},
    {Figure::DamageReduction, "damage-reduction", VEXA_TRANSLATE_NOOP("BuildFigures", "伤害减少"),
     Better::Higher, "", 0, false},
    {Figure::AttackInterval, "attack-interval", VEXA_TRANSLATE_NOOP("BuildFigures", "攻击间隔"),
     Better::Lower, "", 2, true},
    {Figure::AttackSpeed, "attack-speed", VEXA_TRANSLATE_NOOP("BuildFigures", "攻击速度"),
     Better::Higher, "", 0, false},
    {Figure::HpRegen, "hp-regen", VEXA_TRANSLATE_NOOP("BuildFigures", "生命回复速度"),
     Better::Higher, "", 2, true},
    {Figure::MpRegen, "mp-regen", VEXA_TRANSLATE_NOOP("BuildFigures", "魔法回复速度"),
     Better::Higher, "", 2, true},
    {Figure::MoveSpeed, "move-speed", VEXA_TRANSLATE_NOOP("BuildFigures", "移动速度"),
     Better::Higher, "", 0, false},
    {Figure::EffectiveHp, "ehp", VEXA_TRANSLATE_NOOP("BuildFigures", "有效生命"), Better::Higher,
     VEXA_TRANSLATE_NOOP("BuildFigures", "生命 × (1 + 0.06 × 总护甲)"), 2, false},
    {Figure::Dps, "dps", VEXA_TRANSLATE_NOOP("BuildFigures", "每秒伤害"), Better::Higher,
     VEXA_TRANSLATE_NOOP("BuildFigures", "(攻击力平均 + 额外攻击力) ÷ 攻击间隔"), 2, false},
    {Figure::DpsTarget, "dps-target", VEXA_TRANSLATE_NOOP("BuildFigures", "每秒伤害(目标护甲)"),
     Better::Higher,
     VEXA_TRANSLATE_NOOP("BuildFigures",
                         "(攻击力平均 + 额外攻击力) ÷ 攻击间隔 ÷ (1 + 0.06 × 目标护甲)"),
     2, false},
    {Figure::Price, "price", VEXA_TRANSLATE_NOOP("BuildFigures", "物品总价"), Better::Lower,
     VEXA_TRANSLATE_NOOP("BuildFigures", "物品栏中各物品价格之和"), 0, false},
    {Figure::EffectiveHpPer1000, "ehp-per-1000",
     VEXA_TRANSLATE_NOOP("BuildFigures", "每1000金有效生命"), Better::Higher,
     VEXA_TRANSLATE_NOOP("BuildFigures", "(有效生命 - 无物品时有效生命) ÷ 物品总价 × 1000"), 2,
     false},
    {Figure::DpsPer1000, "dps-per-1000", VEXA_TRANSLATE_NOOP("BuildFigures", "每1000金每秒伤害"),
     Better::Higher,
     VEXA_TRANSLATE_NOOP("BuildFigures", "(每秒伤害 - 无物品时每秒伤害) ÷ 物品总价 × 1000"), 2,
     false},
}};

// Each entry must be Better::Higher in kFigures, because users of the goals take the larger value
// as the better one. AttackInterval and Price, where lower is better, would be judged backwards
// here.
constexpr std::array<Figure, 11> kGoals{
    Figure::EffectiveHp, Figure::Dps,          Figure::DpsTarget, Figure::HitPoints,
    Figure::Mana,        Figure::AttackDamage, Figure::Armour,    Figure::AttackSpeed,
    Figure::MoveSpeed,   Figure::HpRegen,      Figure::MpRegen,
};

// 1 + 0.06 x armour: by how much the armour divides the damage taken.
Real armourDivisor(double armour) {
    // Armour 10 gives 0.6 + 1 = 1.6. Armour -20 gives -1.2 + 1 = -0.2, which is why callers test
    // the result before using it.
    const Real scaled = extended::k0_06 * Real(armour);
    return scaled + 1.0;
}

// A template so that one search serves both the fixed array and the goal vector. The match is
// exact, including case, and the first hit wins, so keys must stay unique.
template <typename Infos>
std::optional<Figure> byKey(const Infos& infos, std::string_view key) {
    const auto it = std::find_if(infos.begin(), infos.end(),
                                 [&](const FigureInfo& info) { return info.key == key; });
    if (it == infos.end()) {
        return std::nullopt;
    }
    return it->figure;
}

// The shortest decimal of `value` in the C locale.
template <typename Number>
std::string shortest(Number value) {
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    // Number decides the digits: a float needs fewer than a double to read back as itself.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::span<const FigureInfo> allFigures() {
    return kFigures;
}

const FigureInfo& figureInfo(Figure figure) {
    return kFigures[static_cast<std::size_t>(figure)];
}

std::optional<Figure> figureByKey(std::string_view key) {
    return byKey(kFigures, key);
}

const std::vector<FigureInfo>& goalFigures() {
    // Built once, on the first call, by copying rows out of kFigures; later calls return the same
    // vector, so references to it stay valid.
    static const std::vector<FigureInfo> goals = [] {
        std::vector<FigureInfo> infos;
        for (const Figure figure : kGoals) {
            infos.push_back(figureInfo(figure));
        }
        return infos;
    }();
    return goals;
}

std::optional<Figure> goalFigureByKey(std::string_view key) {
    return byKey(goalFigures(), key);
}

std::optional<Real> effectiveHp(const BuildStats& stats) {
    const Real divisor = armourDivisor(stats.totalArmour);
    // A divisor of zero or less, from armour of about -16.67 downwards, would give zero or
    // negative hit points. Above that, 1000 hit points with armour 10 give 1000 x 1.6 = 1600.
    if (!(divisor > 0)) {
        return std::nullopt;
    }
    return Real(stats.hero.intHeroHPX) * divisor;
}

Real averageAttack(const CHero& hero) {
    // Both ends are converted before the addition, so the sum cannot overflow an int32 and the
    // half survives: 51 to 56 averages 53.5.
    const Real range = Real(hero.intHeroAtakX) + Real(hero.intHeroAtakY);
    const Real average = range / 2.0;
    return average + Real(hero.intHeroAtakE);
}

std::optional<Real> damagePerSecond(const BuildStats& stats, double targetArmour) {
    const Real divisor = armourDivisor(targetArmour);
    const Real interval = stats.hero.sngHeroAtakTimeX;
    // Both values are divided by below, so both must be above zero. An attack of 50 to 60 with
    // bonus 10 averages 65; at interval 1.3 that is 50 per second, and target armour 5 divides it
    // by 1.3 to about 38.46.
    if (!(divisor > 0) || !(interval > 0)) {
        return std::nullopt;
    }
    const Real perSecond = averageAttack(stats.hero) / interval;
    return perSecond / divisor;
}

std::optional<Real> perThousandGold(Real gain, std::int32_t price) {
    // A build without items costs 0 and so has no value here, rather than a division by zero. A
    // gain of 390 for 2600 gold gives 0.15 x 1000 = 150.
    if (price <= 0) {
        return std::nullopt;
    }
    const Real perGold = Real(gain) / Real(price);
    return perGold * 1000.0;
}

namespace {

// (figure - figure of the bare build) / price x 1000.
std::optional<Real> gainPer1000(const BuildStats& stats, Figure figure,
                                const FigureContext& context) {
    // The default context carries no bare build, and without one there is no gain to measure.
    if (context.bare == nullptr) {
        return std::nullopt;
    }
    // Called with EffectiveHp or Dps, neither of which leads back here, so the recursion ends
    // after one step. If either build lacks the figure, the gain is undefined too.
    const std::optional<Real> value = figureValue(stats, figure, context);
    const std::optional<Real> bare = figureValue(*context.bare, figure, context);
    if (!value || !bare) {
        return std::nullopt;
    }
    return perThousandGold(Real(*value) - Real(*bare), stats.item.intItemSumMoney);
}

}  // namespace

std::optional<Real> figureValue(const BuildStats& stats, Figure figure,
                                const FigureContext& context) {
    const CHero& hero = stats.hero;
    switch (figure) {
        case Figure::Level:
            return hero.intHeroLvl;
        case Figure::Strength:
            return Real(hero.intHeroStreX) + Real(hero.intHeroStreE);
        case Figure::Agility:
            return Real(hero.intHeroAgilX) + Real(hero.intHeroAgilE);
        case Figure::Intelligence:
            return Real(hero.intHeroInteX) + Real(hero.intHeroInteE);
        case Figure::HitPoints:
            return hero.intHeroHPX;
        case Figure::Mana:
            return hero.intHeroMPX;
        case Figure::AttackDamage:
            return averageAttack(hero);
        case Figure::Armour:
            return stats.totalArmour;
        case Figure::DamageReduction:
            return std::nullopt;
        case Figure::AttackInterval:
            return hero.sngHeroAtakTimeX;
        case Figure::AttackSpeed:
            return hero.intHeroAtakTimeY;
        case Figure::HpRegen:
            return hero.sngHeroHpRegnX;
        case Figure::MpRegen:
            return hero.sngHeroMpRegnX;
        case Figure::MoveSpeed:
            return hero.intHeroMoveSpedX;
        case Figure::EffectiveHp:
            return effectiveHp(stats);
        case Figure::Dps:
            // Target armour 0 makes the divisor 1, so this is the undivided damage;
            // context.targetArmour affects DpsTarget alone.
            return damagePerSecond(stats, 0.0);
        case Figure::DpsTarget:
            return damagePerSecond(stats, context.targetArmour);
        case Figure::Price:
            return stats.item.intItemSumMoney;
        case Figure::EffectiveHpPer1000:
            return gainPer1000(stats, Figure::EffectiveHp, context);
        case Figure::DpsPer1000:
            return gainPer1000(stats, Figure::Dps, context);
    }
    return std::nullopt;
}

// The digits come from the host's library, on the same value as a long double.
std::string figureNumber(Figure figure, Real value) {
    const long double host = extended::toLongDouble(value);
    const auto single = static_cast<float>(host);
    // The float form is used only if narrowing lost nothing. A stored 3.69f then prints as 3.69
    // instead of its longer double digits, while a value computed between singles, such as an
    // average, keeps double precision.
    if (figureInfo(figure).single && static_cast<long double>(single) == host) {
        return shortest(single);
    }
    return shortest(static_cast<double>(host));
}

std::string figureText(Figure figure, Real value, std::string_view separator) {
    char digits[128];
    const auto result = std::to_chars(digits, digits + sizeof digits, extended::toLongDouble(value),
                                      std::chars_format::fixed, figureInfo(figure).decimals);
    std::string text(digits, result.ptr);
    // Runs after rounding, since only the text shows whether any digit is left: -0.004 with two
    // decimals becomes "-0.00" and then "0.00", while "-0.01" keeps its sign.
    if (text.starts_with('-') && text.find_first_of("123456789", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

std::string figureChangeText(Figure figure, Real change, std::string_view separator) {
    const std::string text = figureText(figure, change, separator);
    // The test is on the rounded text, not on the number: a rise of 0.004 with two decimals reads
    // "0.00" and gets no plus, 0.25 reads "+0.25". A fall already carries its minus from
    // figureText.
    const bool shown = text.find_first_of("123456789") != std::string::npos;
    return change > 0 && shown ? "+" + text : text;
}

}  // namespace builds
