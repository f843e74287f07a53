/*
 * Turns data paths whose letter case may differ from the disk into paths that exist.
 * locateDataFile joins the folder and the relative path, then resolveCaseless tries the result as
 * written before it walks the components from left to right. Each step extends a prefix already
 * settled, so a loose match in one folder decides where the next name is looked up, and no other
 * match is tried later.
 */
#include "platform/CasePath.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/CaseFold.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    // With the error code, a path that cannot be checked counts as missing instead of throwing.
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

// The entry of `folder` whose name equals `name` without regard to case, the
// first in name order so that the choice does not depend on the directory order.
std::optional<std::string> findEntry(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) {
        return std::nullopt;
    }
    std::vector<std::string> matches;
    // A read error ends the listing, and matches found before it still count.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        std::string entry = it->path().filename().string();
        if (equalIgnoringAsciiCase(entry, name)) {
            matches.push_back(std::move(entry));
        }
    }
    if (matches.empty()) {
        return std::nullopt;
    }
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

std::optional<std::string> resolveCaseless(const std::string& path) {
    if (exists(path)) {
        return path;
    }
    // Walk the components, keeping the exact name where it exists and looking
    // the name up loosely where it does not.
    std::string resolved = path.starts_with('/') ? "/" : "";
    std::size_t pos = resolved.size();
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        std::size_t end = slash == std::string::npos ? path.size() : slash;
        std::string component = path.substr(pos, end - pos);
        if (!component.empty()) {
            // With only "/d/IMG/A.JPG" on disk, "/d/Img/a.jpg" grows as "/d", "/d/IMG",
            // "/d/IMG/A.JPG".
            std::string exact = resolved + component;
            if (component == "." || component == ".." || exists(exact)) {
                resolved = std::move(exact);
            } else {
                auto match = findEntry(resolved, component);
                if (!match) {
                    return std::nullopt;
                }
                resolved += *match;
            }
        }
        if (slash == std::string::npos) {
            break;
        }
        if (!resolved.empty() && resolved.back() != '/') {
            resolved += '/';
        }
        pos = slash + 1;
    }
    // "." and ".." were appended unchecked, and a matched entry may be a link that leads nowhere,
    // so the whole path is tested once more.
    if (!exists(resolved)) {
        return std::nullopt;
    }
    return resolved;
}

std::string joinDataPath(const std::string& folder, const std::string& relativePath) {
    std::string relative = relativePath;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::string joined = folder;
    // "/app/" with "/Data" loses one slash and "/app" with "Data" gains one; an empty folder adds
    // none, so a relative path stays relative.
    if (!joined.empty() && joined.back() == '/' && relative.starts_with('/')) {
        joined.pop_back();
    } else if (!joined.empty() && joined.back() != '/' && !relative.starts_with('/')) {
        joined += '/';
    }
    return joined + relative;
}

std::string locateDataFile(const std::string& folder, const std::string& relativePath) {
    std::string joined = joinDataPath(folder, relativePath);
    return resolveCaseless(joined).value_or(joined);
}

}  // namespace platform
