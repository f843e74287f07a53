#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace web {

// What the page shows of one control of the main window, by the name the desktop
// program gives it: its text (a caption), its hint, whether it is shown, its font
// colour and, for a multi-line text, its lines. A member never set stays empty and
// is left out of the JSON.
struct ControlState {
    std::optional<std::string> text;
    std::optional<std::string> hint;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<std::string> fontColor;  // "#ff0000"
    std::optional<std::vector<std::string>> lines;
};

using Controls = std::map<std::string, ControlState>;

// The controls as one JSON object, by name; members in the order text, hint,
// visible, enabled, fontColor, lines.
std::string controlsJson(const Controls& controls);

}  // namespace web
