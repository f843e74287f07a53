#pragma once

#include <optional>
#include <string>

namespace platform {

// The path of an existing file or folder: `path` itself when it exists as written;
// otherwise the path found by matching each missing component against the entries
// of its parent folder without regard to ASCII letter case (a data folder copied
// from Windows may hold "data/HSDATA.MDB" where "Data/hsdata.mdb" is asked for).
// Where several entries match, the exact one wins, then the first in name order.
// Empty components and "." are kept as they are; ".." is never matched loosely.
// nullopt when no match exists.
std::optional<std::string> resolveCaseless(const std::string& path);

// The executable's folder joined with a relative data path written with
// backslashes as separators ("\\Data\\Image\\Hero\\7\\1.jpg"). The backslashes
// become '/', and the joint between the two has exactly one separator, so the
// root folder "/" gives "/Data/Image/Hero/7/1.jpg" rather than a doubled one.
std::string joinDataPath(const std::string& folder, const std::string& relativePath);

// joinDataPath, then resolveCaseless; the joined path as written when nothing
// matches, so that opening it reports the file as missing.
std::string locateDataFile(const std::string& folder, const std::string& relativePath);

}  // namespace platform
