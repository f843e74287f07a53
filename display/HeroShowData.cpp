#include "display/HeroView.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"

namespace display {

HeroView* heroView = nullptr;

}  // namespace display

// Runs once per hero selection, after HeroCalcData.
void CHero::HeroShowDataStatic() {
    const display::StaticPanel panel = display::computeStaticPanel(*this);
    if (display::heroView != nullptr) {
        display::heroView->showStaticPanel(panel);
    }
}

// The last step of every recalculation. The attack tooltip quotes the range text
// the detail tab shows, so it is read from the window rather than recomputed.
void CHero::HeroShowData() {
    const std::string range =
        display::heroView != nullptr ? display::heroView->stxtAtakRnge2Caption() : std::string();
    const display::LivePanel panel = display::computeLivePanel(*this, objItem, range);
    // The record keeps the total armour, with or without a window to show it.
    dblHeroArmrS = panel.totalArmour;
    if (display::heroView != nullptr) {
        display::heroView->showLivePanel(panel);
    }
}
