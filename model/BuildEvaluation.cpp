/*
 * Computes a build's statistics from the data tables without the main window. The hero record is
 * read first, then the item sums; level and extras go onto a copy of the record before the
 * recalculation and the total armour. Both readings can be kept and reused for other builds.
 */
#include "model/BuildEvaluation.h"

#include <string>

#include "model/TotalArmour.h"

namespace builds {

CHero readHero(const jet::Table& heroes, std::int32_t serial) {
    jet::Cursor cursor(heroes);
    const auto key = heroes.columnIndex("HeroSN");
    if (!key || !heroes.findRow(*key, serial)) {
        throw EvaluationError("no hero " + std::to_string(serial) + " in the data");
    }
    CHero hero;
    hero.intHeroSN = serial;
    EvaluationShell shell;
    HeroReadData(hero, &cursor, shell);
    return hero;
}

CItem itemSums(const Build& build, const jet::Table& items) {
    CItem item;
    jet::Cursor cursor(items);
    EvaluationShell shell;
    // A failure reported through the shell is already an EvaluationError and passes this handler;
    // a DataError thrown directly is converted, so callers meet one type for both.
    try {
        ItemCalc(item, build.slots, model::ItemTable(&cursor), shell);
    } catch (const jet::DataError& error) {
        throw EvaluationError(error.what());
    }
    return item;
}

BuildStats evaluateWithSums(const CHero& base, const Build& build, const CItem& item) {
    BuildStats stats{base, item, 0.0};
    applyLevelAndExtras(stats.hero, build);
    HeroCalcData(stats.hero, stats.item);
    stats.totalArmour = model::totalArmour(stats.hero, stats.item);
    return stats;
}

BuildStats evaluate(const CHero& base, const Build& build, const jet::Table& items) {
    return evaluateWithSums(base, build, itemSums(build, items));
}

BuildStats evaluate(const jet::Table& heroes, const jet::Table& items, const Build& build) {
    return evaluate(readHero(heroes, build.heroSN), build, items);
}

}  // namespace builds
