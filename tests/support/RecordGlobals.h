#pragma once

namespace test_support {

// The globals of the records and the display back to their state at start-up: the
// hero and item records and the inventory (objHero, objItem, intItemSlot), the
// model's table cursors and shell (model::modelContext) and the window the display
// writes into (display::heroView). Tests of the record methods without windows call
// it; resetProgramGlobals() calls it too.
void resetRecordGlobals();

}  // namespace test_support
