/*
 * Turns an optimizer report into rows of finished display texts, in the report's order. For each
 * build it joins the names of the items in the filled slots and the captions of the figures that
 * changed, using separators translated once before the loop.
 */
#include "display/FoundBuilds.h"

#include "display/BuildSheet.h"
#include "display/ItemNames.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"

namespace display {

std::vector<FoundBuildRow> foundBuildRows(const optimizer::Report& report,
                                          const jet::Table& items) {
    const std::string nameSeparator = translate("ui::OptimizerTab", "、");
    const std::string changeSeparator = translate("ui::OptimizerTab", "，");
    std::vector<FoundBuildRow> rows;
    for (const optimizer::ReportedBuild& found : report.builds) {
        FoundBuildRow row;
        // Taken before the row is appended, so the first build gets 1.
        row.rank = std::to_string(rows.size() + 1);
        row.value = optimizer::roundedValue(found.candidate.value);
        row.price = std::to_string(found.candidate.price);
        for (const std::int32_t serial : found.candidate.build.slots) {
            if (serial != 0) {
                row.items += (row.items.empty() ? "" : nameSeparator) + itemName(items, serial);
            }
        }
        row.code = builds::encodeBuildCode(found.candidate.build);
        for (const optimizer::FigureChange& change : found.figures) {
            // Both values must be present before they are compared; a figure undefined on either
            // side is left out. The change is found minus before, so 120 against 100 gives a
            // change of 20.
            if (change.value && change.before && *change.value != *change.before) {
                row.changes +=
                    (row.changes.empty() ? "" : changeSeparator) + figureCaption(change.figure) +
                    " " +
                    builds::figureChangeText(change.figure, *change.value - *change.before,
                                             userDecimalSeparator());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace display
