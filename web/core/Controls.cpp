/*
 * Builds the JSON by appending to one string, control by control in the map's name order, with
 * names and texts passed through quoted.
 */
#include "web/core/Controls.h"

#include "platform/CodePage.h"
#include "platform/JsonText.h"

namespace web {
namespace {

std::string quoted(const std::string& text) {
    return platform::jsonQuoted(platform::sanitizeUtf8(text));
}

}  // namespace

std::string controlsJson(const Controls& controls) {
    std::string out = "{";
    for (const auto& [name, control] : controls) {
        if (out.size() > 1) {
            out += ',';
        }
        out += quoted(name) + ":{";
        std::string members;
        // `json` goes in as it stands, so strings must be quoted first; `key` is not escaped and
        // has to be a plain literal.
        const auto add = [&members](const char* key, const std::string& json) {
            members += (members.empty() ? "\"" : ",\"") + std::string(key) + "\":" + json;
        };
        if (control.text) {
            add("text", quoted(*control.text));
        }
        if (control.hint) {
            add("hint", quoted(*control.hint));
        }
        // Tests whether the flag was set, not its value: a set false still gives "visible":false.
        if (control.visible) {
            add("visible", *control.visible ? "true" : "false");
        }
        if (control.enabled) {
            add("enabled", *control.enabled ? "true" : "false");
        }
        if (control.fontColor) {
            add("fontColor", quoted(*control.fontColor));
        }
        // A set but empty list still gives "lines":[].
        if (control.lines) {
            std::string lines = "[";
            for (const std::string& line : *control.lines) {
                lines += (lines.size() > 1 ? "," : "") + quoted(line);
            }
            add("lines", lines + "]");
        }
        // A control with no member set keeps its name, with {} as its value.
        out += members + "}";
    }
    return out + "}";
}

}  // namespace web
