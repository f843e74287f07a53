#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/BuildEvaluation.h"
#include "model/ExtendedArithmetic.h"

namespace builds {

// The figures a build is judged by.
enum class Figure {
    EffectiveHp,  // physical effective hit points
    Dps,          // attack damage per second against the target armour
    HitPoints,
    Mana,
    Armour,        // total armour
    AttackDamage,  // average of the attack range plus the bonus damage
    AttackSpeed,   // attack speed in percent
    MoveSpeed,
    HpRegen,
    MpRegen,
};

struct FigureInfo {
    Figure figure;
    std::string_view key;      // for the command line and the scripted mode: "ehp"
    std::string_view caption;  // for the windows: "有效生命"
};

// Every figure, in the order above. For each of them a larger value is better.
std::span<const FigureInfo> allFigures();
const FigureInfo& figureInfo(Figure figure);
std::optional<Figure> figureByKey(std::string_view key);

// What a figure is measured against: the armour of the target of the attacks.
struct FigureContext {
    double targetArmour = 0.0;
};

// Physical effective hit points: hit points x (1 + 0.06 x total armour), the damage
// of plain attacks it takes to kill the hero after the armour's damage reduction.
// None where 1 + 0.06 x total armour is not above 0.
std::optional<extended::Real> effectiveHp(const BuildStats& stats);

// Average attack damage: (low end + high end of the attack range) / 2 + bonus.
extended::Real averageAttack(const CHero& hero);

// Damage per second: average attack damage / attack interval, reduced by the
// target armour's damage reduction, that is divided by 1 + 0.06 x target armour.
// None where that divisor is not above 0 or the interval is not above 0.
std::optional<extended::Real> damagePerSecond(const BuildStats& stats, double targetArmour);

// The value of `figure` for a computed build; none where it is not defined.
std::optional<extended::Real> figureValue(const BuildStats& stats, Figure figure,
                                          const FigureContext& context = {});

}  // namespace builds
