#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// How the list of saved builds names the last build of the previous run; no saved
// build takes this name, so that the two never look alike.
inline constexpr std::string_view kLastBuildName = "上次的构建";

struct NamedBuild {
    std::string name;
    std::string code;  // a build code, kept as written
};

// The player's named builds and the last build of a run, in one JSON file written
// whole or not at all. A file that cannot be read as such (damaged, or written by
// another program) is set aside under another name before anything is written, and
// reported; when it cannot be set aside, nothing is ever written over it.
class SavedBuilds {
  public:
    explicit SavedBuilds(std::string path);

    // Reads the file (none is an empty list). Returns a one-line report when the
    // file was damaged or foreign.
    std::optional<std::string> load();

    const std::vector<NamedBuild>& builds() const { return builds_; }
    const std::string& lastBuild() const { return last_; }
    const std::string& path() const { return path_; }

    // Each change is written at once; when the write fails the change is undone
    // and a one-line reason returned. A new name replaces a build of that name;
    // renaming a build to its own name changes nothing.
    std::optional<std::string> save(const std::string& name, const std::string& code);
    std::optional<std::string> rename(const std::string& from, const std::string& to);
    std::optional<std::string> remove(const std::string& name);
    std::optional<std::string> setLastBuild(const std::string& code);

    // $XDG_CONFIG_HOME/vexasim/builds.json, or ~/.config/vexasim/builds.json.
    static std::string defaultPath();
    // The folder of the program's own settings in the XDG configuration folder.
    static std::string configFolder();

  private:
    std::optional<std::string> write();
    std::optional<std::string> setAside(const std::string& why);

    std::string path_;
    std::vector<NamedBuild> builds_;
    std::string last_;
    bool writable_ = true;  // false when a damaged file could not be set aside
};

}  // namespace ui
