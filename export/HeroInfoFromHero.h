#pragma once

#include <string>

#include "export/HeroInfo.h"

class CHero;

namespace heroinfo {

// The export's input for the hero on show: its titles and skill texts from the
// record, the captions the detail tab shows, the about
// menu's game-version line and the export's date and time.
HeroInfoInput heroInfoInput(const CHero& hero, const display::DetailCaptions& detailCaptions,
                            const std::string& pop1no2Caption, const std::string& dateTimeText);

}  // namespace heroinfo
