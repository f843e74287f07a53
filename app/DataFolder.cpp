/*
 * Builds one line from a heading and a list of folders; with no folders the heading comes back
 * alone.
 */
#include "app/DataFolder.h"

namespace app {

std::string searchedFoldersLine(const std::vector<std::string>& searched, std::string_view heading,
                                std::string_view separator) {
    std::string line(heading);
    for (std::size_t i = 0; i < searched.size(); ++i) {
        // Heading "H" with folders a and b and separator ", " gives "H a, b".
        line += (i == 0 ? std::string(" ") : std::string(separator)) + searched[i];
    }
    return line;
}

}  // namespace app
