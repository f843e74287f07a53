#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/LivePanel.h"
#include "model/BuildEvaluation.h"
#include "model/BuildFigures.h"

// The statistics of a build as the build workbench shows them: every figure of the
// vocabulary (model/BuildFigures.h), the live panel's in the panel's own texts, the
// derived ones (effective hit points, damage per second, total price and gains per
// 1000 gold) with their formulas, one row per build and level.
namespace display {

// One build at one level.
struct SheetRow {
    std::int32_t level = 1;
    builds::BuildStats stats;  // with stats.hero.dblHeroArmrS set as the panel sets it
    builds::BuildStats bare;   // the same build without items, for the gains per 1000 gold
    double targetArmour = 0.0;
    LivePanel panel;  // the live panel's texts for these statistics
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

// A figure's caption in the interface's language: "有效生命", "Effective HP".
std::string figureCaption(builds::Figure figure);

// The text of a figure in a row: the live panel's own text, the derived figures with
// their decimals (builds::figureText), "—" where undefined.
std::string cellText(const SheetRow& row, builds::Figure figure, std::string_view separator = ".");
// The value of a figure, for charts, differences and machines; none where undefined.
std::optional<extended::Real> cellValue(const SheetRow& row, builds::Figure figure);
// The formula of a derived figure written out with the row's numbers; empty for the
// others: "有效生命 = 生命 × (1 + 0.06 × 总护甲) = 739 × (1 + 0.06 × 10.76) = 1216.10".
std::string formulaText(const SheetRow& row, builds::Figure figure,
                        std::string_view separator = ".");

// A row as one JSON object for machines: every figure's key with its value as a
// number (builds::figureNumber; null where undefined), then "texts": the live panel's
// texts of its figures by key. {"level":9,"strength":25,...,"texts":{"level":"9",
// "strength":"20+5",...}}
std::string rowJson(const SheetRow& row);

// The growth table as CSV, UTF-8, CRLF line ends, full stops as decimal points
// whatever the locale: a header of figure keys, then one line a level. First the
// values of every figure as numbers (builds::figureNumber, empty where undefined),
// then the live panel's texts of its figures in columns KEY-text. Levels `first` to
// `last`, within 1 to 25.
std::string growthCsv(const CHero& base, const builds::Build& build, const jet::Table& items,
                      double targetArmour, std::int32_t first = builds::kMinLevel,
                      std::int32_t last = builds::kMaxLevel);

}  // namespace display
