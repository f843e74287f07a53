/*
 * Puts the shared records, model context and display state back to start-up by assigning freshly
 * constructed values, so one test's leftovers cannot reach the next.
 */
#include "tests/support/RecordGlobals.h"

#include "display/HeroView.h"
#include "display/Language.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"

namespace test_support {

void resetRecordGlobals() {
    display::heroView = nullptr;
    display::setInterfaceLanguage(display::Language::Chinese, nullptr);
    model::modelContext = model::ModelContext{};
    objHero = CHero{};
    objItem = CItem{};
    intItemSlot = {};
}

}  // namespace test_support
