#include "model/BuildFigures.h"

#include <algorithm>
#include <array>

#include "model/ExtendedArithmetic.h"

namespace builds {

namespace {

using extended::Real;

constexpr std::array<FigureInfo, 10> kFigures{{
    {Figure::EffectiveHp, "ehp", "有效生命"},
    {Figure::Dps, "dps", "每秒伤害"},
    {Figure::HitPoints, "hp", "生命"},
    {Figure::Mana, "mana", "魔法"},
    {Figure::Armour, "armour", "护甲"},
    {Figure::AttackDamage, "damage", "攻击力"},
    {Figure::AttackSpeed, "attack-speed", "攻击速度"},
    {Figure::MoveSpeed, "move-speed", "移动速度"},
    {Figure::HpRegen, "hp-regen", "生命回复速度"},
    {Figure::MpRegen, "mp-regen", "魔法回复速度"},
}};

// 1 + 0.06 x armour: by how much the armour divides the damage taken.
Real armourDivisor(double armour) {
    const Real scaled = extended::k0_06 * Real(armour);
    return scaled + 1.0;
}

}  // namespace

std::span<const FigureInfo> allFigures() {
    return kFigures;
}

const FigureInfo& figureInfo(Figure figure) {
    return kFigures[static_cast<std::size_t>(figure)];
}

std::optional<Figure> figureByKey(std::string_view key) {
    const auto it = std::find_if(kFigures.begin(), kFigures.end(),
                                 [&](const FigureInfo& info) { return info.key == key; });
    if (it == kFigures.end()) {
        return std::nullopt;
    }
    return it->figure;
}

std::optional<Real> effectiveHp(const BuildStats& stats) {
    const Real divisor = armourDivisor(stats.totalArmour);
    if (!(divisor > 0)) {
        return std::nullopt;
    }
    return Real(stats.hero.intHeroHPX) * divisor;
}

Real averageAttack(const CHero& hero) {
    const Real range = Real(hero.intHeroAtakX) + Real(hero.intHeroAtakY);
    const Real average = range / 2.0;
    return average + Real(hero.intHeroAtakE);
}

std::optional<Real> damagePerSecond(const BuildStats& stats, double targetArmour) {
    const Real divisor = armourDivisor(targetArmour);
    const Real interval = stats.hero.sngHeroAtakTimeX;
    if (!(divisor > 0) || !(interval > 0)) {
        return std::nullopt;
    }
    const Real perSecond = averageAttack(stats.hero) / interval;
    return perSecond / divisor;
}

std::optional<Real> figureValue(const BuildStats& stats, Figure figure,
                                const FigureContext& context) {
    const CHero& hero = stats.hero;
    switch (figure) {
        case Figure::EffectiveHp:
            return effectiveHp(stats);
        case Figure::Dps:
            return damagePerSecond(stats, context.targetArmour);
        case Figure::HitPoints:
            return hero.intHeroHPX;
        case Figure::Mana:
            return hero.intHeroMPX;
        case Figure::Armour:
            return stats.totalArmour;
        case Figure::AttackDamage:
            return averageAttack(hero);
        case Figure::AttackSpeed:
            return hero.intHeroAtakTimeY;
        case Figure::MoveSpeed:
            return hero.intHeroMoveSpedX;
        case Figure::HpRegen:
            return hero.sngHeroHpRegnX;
        case Figure::MpRegen:
            return hero.sngHeroMpRegnX;
    }
    return std::nullopt;
}

}  // namespace builds
