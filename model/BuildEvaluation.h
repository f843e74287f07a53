#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/Build.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "platform/jet/Table.h"

namespace builds {

// A build that cannot be computed: the data store failed while its rows were read.
class EvaluationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The application shell of a computation off the windows: a reported data store
// failure becomes an EvaluationError; the caption the item sums set for a repeated
// item is no failure and is not kept.
class EvaluationShell : public model::AppShell {
  public:
    void hideMainWindow() override { fail(); }
    void showMessage(const std::string&) override { fail(); }
    void requestEnd() override { fail(); }
    void setMainCaption(const std::string&) override {}

  private:
    [[noreturn]] static void fail() {
        throw EvaluationError("the data store could not be read for this build");
    }
};

// The stored fields of hero `serial`, read as a selection reads them. Throws
// EvaluationError when the table has no row for it or a field cannot be read.
CHero readHero(const jet::Table& heroes, std::int32_t serial);

// The statistics of one build: the hero record and the item sums after the
// recalculation chain, and the total armour the live panel computes from them.
struct BuildStats {
    CHero hero;
    CItem item;
    double totalArmour = 0.0;
};

// Runs the recalculation chain on a copy of `base` (a record from readHero): the
// build's level and extras, then ItemClear, ItemCalc over the build's slots and
// HeroCalcData, exactly as the main window does after a click. `base` must be the
// record of build.heroSN. Throws EvaluationError when an item row cannot be read.
BuildStats evaluate(const CHero& base, const Build& build, const jet::Table& items);

// The item sums of the build's slots: ItemClear and ItemCalc on a fresh CItem. They
// depend on the slots alone. Throws EvaluationError when an item row cannot be read.
CItem itemSums(const Build& build, const jet::Table& items);

// The rest of the chain for sums `item` that itemSums gave for build.slots: the same
// statistics as evaluate(base, build, items), without reading the items again.
BuildStats evaluateWithSums(const CHero& base, const Build& build, const CItem& item);

// The same for a hero read from `heroes`.
BuildStats evaluate(const jet::Table& heroes, const jet::Table& items, const Build& build);

}  // namespace builds
