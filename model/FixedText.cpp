/*
 * Fills numbered places while scanning the pattern once from left to right, appending to a
 * separate string so that inserted text is not scanned again.
 */
#include "model/FixedText.h"

namespace model {

std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            // Only one digit is read: "%10" with the argument "7" gives "70".
            const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (place < arguments.size()) {
                text += arguments[place];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string asWritten(const FixedText& text) {
    return fillPlaces(text.source, text.arguments);
}

}  // namespace model
