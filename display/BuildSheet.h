#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/LivePanel.h"
#include "model/BuildEvaluation.h"
#include "model/BuildFigures.h"

// The statistics of a build as the build workbench shows them: every figure of the
// live panel, in the panel's own texts, and the derived figures (effective hit
// points, damage per second, total price and gains per 1000 gold), one row per
// build and level.
namespace display {

// Which way a measure counts.
enum class Better { Higher, Lower, Neither };

enum class Measure {
    Level,
    Strength,
    Agility,
    Intelligence,
    HitPoints,
    Mana,
    Attack,
    Armour,
    DamageReduction,
    AttackInterval,
    AttackSpeed,
    HpRegen,
    MpRegen,
    MoveSpeed,
    EffectiveHp,
    Dps,
    DpsTarget,
    Price,
    EffectiveHpPer1000,
    DpsPer1000,
};

struct MeasureInfo {
    Measure measure;
    std::string_view key;      // CSV and JSON column name: "hp"
    std::string_view caption;  // table heading: "生命"
    Better better;
    bool derived;  // shown only in the workbench, with its formula as tooltip
};

// Every measure, in the order above.
std::span<const MeasureInfo> allMeasures();
const MeasureInfo& measureInfo(Measure measure);

// One build at one level.
struct SheetRow {
    std::int32_t level = 1;
    builds::BuildStats stats;  // with stats.hero.dblHeroArmrS set as the panel sets it
    LivePanel panel;           // the live panel's texts for these statistics
    // The derived figures; none where undefined.
    std::optional<extended::Real> effectiveHp;
    std::optional<extended::Real> dps;
    std::optional<extended::Real> dpsTarget;
    // The same build without items, for the gains per 1000 gold.
    std::optional<extended::Real> bareEffectiveHp;
    std::optional<extended::Real> bareDps;
};

struct SheetOptions {
    double targetArmour = 0.0;
    std::string separator = ".";  // decimal separator of the texts
};

// The row of `build` (at its own level), through the recalculation chain. `base` is
// the hero record of build.heroSN (builds::readHero). Throws builds::EvaluationError.
SheetRow sheetRow(const CHero& base, const builds::Build& build, const jet::Table& items,
                  const SheetOptions& options);

// The rows of levels 1 to 25 of `build` (its own level is ignored).
std::vector<SheetRow> growthTable(const CHero& base, const builds::Build& build,
                                  const jet::Table& items, const SheetOptions& options);

// The text of a measure in a row, as the panel writes it (the derived ones with two
// decimals, "—" where undefined).
std::string cellText(const SheetRow& row, Measure measure, std::string_view separator = ".");
// The value of a measure, for charts and differences; none where undefined.
std::optional<extended::Real> cellValue(const SheetRow& row, Measure measure);
// The formula of a derived measure written out with the row's numbers; empty for
// the others.
std::string formulaText(const SheetRow& row, Measure measure, double targetArmour,
                        std::string_view separator = ".");

// The growth table as CSV: a header of measure keys, one line a level, CRLF line
// ends, UTF-8, full stops as decimal separators whatever the locale.
std::string growthCsv(const CHero& base, const builds::Build& build, const jet::Table& items,
                      double targetArmour);

}  // namespace display
