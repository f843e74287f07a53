#pragma once

#include <string>
#include <vector>

#include "model/optimizer/ResultReport.h"

// The workbench's table of the builds an optimizer search found, as the desktop's
// optimizer tab and the web page's panel show it.
namespace display {

// One build found: the texts of its columns in the interface's language.
struct FoundBuildRow {
    std::string rank;   // from 1
    std::string value;  // the goal's value, eight significant digits
    std::string price;
    std::string items;  // the names of the items carried, in slot order
    std::string code;   // the build code
    // Every goal figure that differs from the build compared with: its caption and
    // its change, the user's decimal separator in it.
    std::string changes;
};

// A row for each build of `report`, in its order; the names from `items`.
std::vector<FoundBuildRow> foundBuildRows(const optimizer::Report& report, const jet::Table& items);

}  // namespace display
