#pragma once

#include <string>
#include <vector>

#include "display/DetailCaptions.h"
#include "model/CommonHero.h"

namespace heroinfo {

// Everything the hero info file says, as UTF-8 texts: the hero's own fields, the
// captions the detail tab shows for its base data, the game-version line of the
// about menu and the date and time of the export.
struct HeroInfoInput {
    // The hero whose titles, names and skill texts the file holds.
    CHero hero;

    // The captions the detail tab shows.
    display::DetailCaptions detail;

    // The game-version line of the about menu, leading spaces and all.
    std::string pop1no2Caption;
    // The export's date and time, as the user's locale writes them.
    std::string dateTimeText;
};

// The lines of the hero info file, as UTF-8 without line ends: 42 of them, or
// more where a text holds line breaks of its own (CR LF, CR or LF), each of
// which starts a new line.
std::vector<std::string> heroInfoLines(const HeroInfoInput& input);

// The file's bytes: the lines in code page 936 (GBK, '?' for what it cannot
// hold), each ended by CR LF, the last one included; no byte-order mark.
std::string heroInfoFileBytes(const HeroInfoInput& input);

}  // namespace heroinfo
