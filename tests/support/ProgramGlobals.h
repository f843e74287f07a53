#pragma once

// The program's globals, all of them, back to their state at start-up: the hero
// and item records and the inventory (objHero, objItem, intItemSlot), the model's
// table cursors and shell (modelContext), the window the display writes into
// (heroView), the data module and the executable's folder (DataMo, strAppPath),
// and the two windows (Form1, Form2). Tests that run the windows call it before
// and after each test, once the windows of the test are gone.
void resetProgramGlobals();
