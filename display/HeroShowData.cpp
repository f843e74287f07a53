#include "display/HeroView.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"

HeroView* heroView = nullptr;

// Runs once per hero selection, after HeroCalcData.
void CHero::HeroShowDataStatic() {
    const display::StaticPanel panel = display::computeStaticPanel(*this);
    if (heroView != nullptr) {
        heroView->showStaticPanel(panel);
    }
}

// The last step of every recalculation. The attack tooltip quotes the range text
// the detail tab shows, so it is read from the window rather than recomputed.
void CHero::HeroShowData() {
    const std::string range =
        heroView != nullptr ? heroView->stxtAtakRnge2Caption() : std::string();
    const display::LivePanel panel = display::computeLivePanel(*this, objItem, range);
    // The record keeps the total armour, with or without a window to show it.
    dblHeroArmrS = panel.totalArmour;
    if (heroView != nullptr) {
        heroView->showLivePanel(panel);
    }
}
