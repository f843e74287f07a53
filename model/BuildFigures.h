#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/BuildEvaluation.h"
#include "model/ExtendedArithmetic.h"

// The one vocabulary of the figures a build is shown and judged by: the live panel's
// own figures and the workbench's derived ones, each with its key, caption, direction,
// formula and the digits it deserves. The workbench's tables, the growth sheet, the
// item ranking, the optimizer, the scripted mode and vexadata all name their figures
// from here.
namespace builds {

// Which way a figure counts.
enum class Better { Higher, Lower, Neither };

// How machine output names a direction: "higher", "lower" or "neither".
std::string_view betterKey(Better better);

// Every figure, in the order the workbench's tables show them.
enum class Figure {
    Level,
    Strength,  // with the bonus of items and extras
    Agility,
    Intelligence,
    HitPoints,
    Mana,
    AttackDamage,  // average of the attack range plus the bonus damage
    Armour,        // total armour
    DamageReduction,
    AttackInterval,
    AttackSpeed,  // attack speed in percent
    HpRegen,
    MpRegen,
    MoveSpeed,
    EffectiveHp,  // physical effective hit points
    Dps,          // attack damage per second, against no armour
    DpsTarget,    // attack damage per second against the target armour
    Price,
    EffectiveHpPer1000,
    DpsPer1000,
};

struct FigureInfo {
    Figure figure;
    std::string_view key;      // command line, scripted mode, CSV and JSON: "ehp"
    std::string_view caption;  // windows: "有效生命"
    Better better;
    // How a derived figure is computed, in the captions of the figures it is computed
    // from: "生命 × (1 + 0.06 × 总护甲)"; empty for the live panel's own figures.
    std::string_view formula;
    int decimals;  // the digits after the decimal point people see
    bool single;   // its value is a single-precision number of the hero record

    // A figure of the workbench's own, not one of the live panel.
    constexpr bool derived() const { return !formula.empty(); }
};

// Every figure, in the order of Figure.
std::span<const FigureInfo> allFigures();
const FigureInfo& figureInfo(Figure figure);
std::optional<Figure> figureByKey(std::string_view key);

// The figures the item ranking and the optimizer judge builds by, larger being better,
// in the order they offer them (effective hit points first), and the lookup of their
// keys (none for another figure's key).
const std::vector<FigureInfo>& goalFigures();
std::optional<Figure> goalFigureByKey(std::string_view key);

// What a figure is measured against.
struct FigureContext {
    double targetArmour = 0.0;  // the armour of the target of the attacks
    // The same build without items, for the gains per 1000 gold; none without it.
    const BuildStats* bare = nullptr;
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

// A gain for its price: gain / price x 1000; none for a price not above 0.
std::optional<extended::Real> perThousandGold(extended::Real gain, std::int32_t price);

// The value of `figure` for a computed build; none where it is not defined. The
// damage reduction is the live panel's rounded percentage, which the display computes
// (display::damageReduction): none here.
std::optional<extended::Real> figureValue(const BuildStats& stats, Figure figure,
                                          const FigureContext& context = {});

// A value of `figure` for machines, in the C locale: the shortest decimal that reads
// back as the same number, as the same single for a single-precision figure whose
// value is one ("3.69", not "3.6900001"); "inf", "-inf" and "nan" for the others.
std::string figureNumber(Figure figure, extended::Real value);

// A value of `figure` for people: rounded to its decimals, `separator` as the decimal
// point, no minus sign on a value that shows as zero.
std::string figureText(Figure figure, extended::Real value, std::string_view separator = ".");

// A change of `figure` for people: as figureText, with "+" before a rise.
std::string figureChangeText(Figure figure, extended::Real change,
                             std::string_view separator = ".");

}  // namespace builds
