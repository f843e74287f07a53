#pragma once

#include <string>

#include "display/LivePanel.h"
#include "display/StaticPanel.h"

namespace display {

// What CHero::HeroShowDataStatic and CHero::HeroShowData need of the main window:
// it applies their texts and tells the attack range text of the detail tab.
class HeroView {
  public:
    virtual ~HeroView() = default;

    virtual void showStaticPanel(const display::StaticPanel& panel) = 0;
    virtual void showLivePanel(const display::LivePanel& panel) = 0;
    // The caption stxtAtakRnge2 holds now (left by the last static panel).
    virtual std::string stxtAtakRnge2Caption() const = 0;
};

// The main window once it exists; null before, when the display methods still
// compute their results (HeroShowData stores the total armour) but show nothing.
extern HeroView* heroView;

}  // namespace display
