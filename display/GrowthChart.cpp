/*
 * Prepares the growth chart as plain data and proposes names for its exports. `growthChart` walks
 * the rows once for each figure, collecting points and widening one value range shared by all the
 * lines, which `niceScale` then turns into round axis bounds. `growthExportName` builds its name
 * from translated pieces and data texts, and replaces unsuitable characters only once the pieces
 * are together.
 */
#include "display/GrowthChart.h"

#include <algorithm>
#include <cmath>

#include "display/ChartScale.h"
#include "display/Language.h"
#include "model/BuildCode.h"

namespace display {

namespace {

std::string heroTitle(const CHero& base) {
    return dataText(base.strHeroTitlCN, base.strHeroTitlEN);
}

}  // namespace

GrowthChartPicture growthChart(const std::optional<CHero>& base, const builds::Build& build,
                               const std::vector<SheetRow>& rows,
                               const std::vector<builds::Figure>& figures, bool relative) {
    GrowthChartPicture picture;
    picture.title = translate("GrowthTab", "成长(等级 1-25)");
    if (base) {
        picture.title = translate(
            {"GrowthTab",
             VEXA_TRANSLATE_NOOP("GrowthTab", "%1 %2级  %3"),
             {heroTitle(*base), std::to_string(build.level), builds::encodeBuildCode(build)}});
    }
    picture.currentLevel = build.level;
    picture.valueTitle = relative ? translate("GrowthTab", "等级1 = 100") : std::string();
    double low = 0.0;
    // The range starts at 0 to 1, or 0 to 100 in the relative view, and only ever widens. The axis
    // therefore holds zero, and a chart without points still gets a valid scale.
    double high = relative ? 100.0 : 1.0;
    for (const builds::Figure figure : figures) {
        ChartLine line{figure, {}};
        // Relative to level 1, figures of any size share the axis; a figure without a
        // value at level 1 (or of 0 there) is left out of that view.
        std::optional<extended::Real> first;
        // The first row serves as level 1, so `rows` must begin there. Past this check `first`
        // holds a non-zero value whenever the loop below divides by it.
        if (relative && !rows.empty()) {
            first = cellValue(rows.front(), figure);
            if (!first || *first == 0) {
                continue;
            }
        }
        for (const SheetRow& row : rows) {
            if (const std::optional<extended::Real> value = cellValue(row, figure)) {
                const double y = static_cast<double>(relative ? *value / *first * 100 : *value);
                // The point is kept even when its value is infinite; only the range passes over
                // it. In the relative view 150 against 50 at level 1 is stored as 300.
                line.points.emplace_back(row.level, y);
                // An infinite value has no place on the axis.
                if (std::isfinite(y)) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        picture.lines.push_back(std::move(line));
    }
    // A range of 0 to 739 becomes 0 to 800 in steps of 200, since steps of 100 would take eight
    // intervals and the default allows six.
    const AxisScale scale = niceScale(low, high);
    picture.low = scale.low;
    picture.high = scale.high;
    picture.step = scale.step;
    return picture;
}

std::string growthExportName(GrowthExport kind, const std::optional<CHero>& base,
                             std::int32_t level, const std::vector<builds::Figure>& charted) {
    std::string name = kind == GrowthExport::Csv ? translate("GrowthTab", "成长表")
                                                 : translate("GrowthTab", "成长图");
    if (base) {
        name += "-" + heroTitle(*base);
    }
    name += translate(
        {"GrowthTab", VEXA_TRANSLATE_NOOP("GrowthTab", "-%1级"), {std::to_string(level)}});
    if (kind == GrowthExport::Chart && !charted.empty()) {
        std::string joined;
        for (const builds::Figure figure : charted) {
            joined += (joined.empty() ? "" : "+") + figureCaption(figure);
        }
        name += "-" + joined;
    }
    // A name from the data store never reaches into another folder.
    for (char& c : name) {
        // Where char is signed, the bytes of Chinese text in UTF-8 are negative and would pass for
        // control characters without this cast. The characters replaced are all ASCII, so no
        // multi-byte character is split.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return name + (kind == GrowthExport::Csv ? ".csv" : ".png");
}

}  // namespace display
