#pragma once

#include <optional>
#include <string>

#include "model/Build.h"
#include "model/BuildCode.h"

class TForm1;

// A build going into and out of the main window.
namespace ui {

// The build the main window shows: its hero, level, extras and inventory.
builds::Build currentBuild();

// Shows `build` in the main window through its own handlers, as a player would
// click it: the hero's tavern and portrait, each occupied inventory slot to empty
// it, the shop and goods of every item in slot order, the level buttons, then the
// extra-bonus edits whose text differs. A free slot between items is filled with a
// stand-in first and emptied again at the end. The build must have passed
// builds::checkAgainstData.
void loadBuild(TForm1& form, const builds::Build& build);

// Reads a code and, when it names a build of the data, loads it; otherwise changes
// nothing and returns why.
std::optional<builds::CodeError> loadBuildCode(TForm1& form, const std::string& code);

// Buys item `serial` in the main window: its shop and goods picture; with a full
// inventory, slot `replaceSlot` (0 to 5) is emptied first.
void buyItem(TForm1& form, std::int32_t serial, std::size_t replaceSlot);

}  // namespace ui
