#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/BuildSheet.h"
#include "model/Build.h"
#include "model/BuildFigures.h"
#include "model/CommonHero.h"

// The growth chart of the build workbench as the desktop's tab and the web page both
// draw it: its title, its lines (each figure over the levels, or each relative to its
// value at level 1), its value axis, and the names its exports propose.
namespace display {

// The size of an exported chart, in pixels.
inline constexpr int kChartExportWidth = 1000;
inline constexpr int kChartExportHeight = 600;

// One figure over the levels: (level, value) where the figure is defined.
struct ChartLine {
    builds::Figure figure = builds::Figure::Level;
    std::vector<std::pair<std::int32_t, double>> points;
};

struct GrowthChartPicture {
    std::string title;
    std::vector<ChartLine> lines;
    std::int32_t firstLevel = builds::kMinLevel;
    std::int32_t lastLevel = builds::kMaxLevel;
    std::int32_t currentLevel = 0;  // marked by a vertical line; 0 for none
    // The value axis: its round bounds, the step of its ticks, and its caption.
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    std::string valueTitle;
};

// The chart of `figures` (in that order) over the `rows` of the growth table of
// `build`, whose hero record is `base` (none where the data cannot compute it). With
// `relative`, each value is divided by the figure's value at level 1 and multiplied by
// 100, and a figure without a value at level 1 (or of 0 there) is left out. The axis
// holds 0 and every finite value shown.
GrowthChartPicture growthChart(const std::optional<CHero>& base, const builds::Build& build,
                               const std::vector<SheetRow>& rows,
                               const std::vector<builds::Figure>& figures, bool relative);

// What the growth tab exports.
enum class GrowthExport { Csv, Chart };

// The name an export of the growth tab proposes: what the file holds (the table or
// the chart, the hero, the level and, for the chart, the figures `charted`), with the
// characters no file name may hold made "_", and ".csv" or ".png".
std::string growthExportName(GrowthExport kind, const std::optional<CHero>& base,
                             std::int32_t level, const std::vector<builds::Figure>& charted);

}  // namespace display
