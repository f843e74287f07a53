#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QJsonObject>

#include "model/SavedBuildNames.h"
#include "ui/workbench/ActionResult.h"

namespace ui {

struct NamedBuild {
    std::string name;
    std::string code;  // a build code, kept as written
};

// The player's named builds and the last build of a run, in one JSON file written
// whole or not at all, which several VexaSim processes may share.
//
// Every change is made under a lock on the file (a lock file beside it), on what the
// file holds at that moment, so that a change made by another process in between
// stays; afterwards the list is what the file holds. A change that would make the
// file larger than the program reads is refused.
//
// A file that cannot be read as ours is set aside under another name before anything
// is written, and reported: a damaged one, one of another program, one of an older
// version. A file of a newer version is never moved or written: its builds are
// listed when they can be, and every change is refused. When a file cannot be read
// or set aside, nothing is ever written over it. What the file holds that this
// program does not know (other members, other fields of a build) stays when it is
// rewritten. An entry whose name is no valid name, or repeats one before it, is not
// listed (and reported) but stays in the file.
class SavedBuilds {
  public:
    explicit SavedBuilds(std::string path);

    // Reads the file again (none is an empty list). Returns a one-line notice when
    // the file was set aside, cannot be read or written, or holds entries that are
    // not listed.
    std::optional<std::string> load();
    // Reads the file again after another process changed it, as load() does but
    // never setting it aside: a file that is not ours to read is only reported, and
    // the list stays as it was, until the next change sets it aside.
    std::optional<std::string> reload();
    // Whether the file on disk is another than the one last read or written: another
    // process changed it.
    bool changedOnDisk() const;

    const std::vector<NamedBuild>& builds() const { return builds_; }
    const std::string& lastBuild() const { return last_; }
    const std::string& path() const { return path_; }
    // The build of a name (cleaned as every action cleans it), or none.
    const NamedBuild* find(const std::string& name) const;

    // Each change is written at once; when it is refused or its write fails the file
    // stays as it was and the result says why. Names are cleaned
    // (cleanBuildName) and must be valid (buildNameProblem). A new name replaces a
    // build of that name; renaming a build to its own name changes nothing.
    ActionResult save(const std::string& name, const std::string& code);
    ActionResult rename(const std::string& from, const std::string& to);
    ActionResult remove(const std::string& name);
    ActionResult setLastBuild(const std::string& code);

    // $XDG_CONFIG_HOME/vexasim/builds.json, or ~/.config/vexasim/builds.json.
    static std::string defaultPath();
    // The folder of the program's own settings in the XDG configuration folder.
    static std::string configFolder();

  private:
    struct Identity {
        bool exists = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modified = 0, changed = 0;  // nanoseconds
        bool operator==(const Identity&) const = default;
    };

    struct ReadOutcome {
        std::optional<std::string> notice;
        bool setAside = false;  // the file was damaged, older or foreign and was set aside
    };

    // Reads the file into the members; one that is not ours to read is set aside when
    // `mayMoveAside`, or else left where it is and reported.
    ReadOutcome read(bool mayMoveAside = true);
    ReadOutcome notOurs(bool mayMoveAside, const std::string& why);
    ReadOutcome setAside(const std::string& why);
    // Lists the builds of `root`; a notice when some cannot be listed.
    std::optional<std::string> list(const QJsonObject& root);
    // Takes the lock, reads the file, lets `apply` change the document (its members
    // and its "builds") or refuse, and writes it when it changed.
    template <typename Change>
    ActionResult change(Change apply);
    ActionResult write(QJsonObject root);
    Identity identityNow() const;
    // The place in builds_ of the build of a cleaned name.
    std::optional<qsizetype> listedAs(const std::string& name) const;

    std::string path_;
    QJsonObject document_;  // the file as last read or written
    std::vector<NamedBuild> builds_;
    std::vector<qsizetype> entries_;  // each listed build's index in document_["builds"]
    std::string last_;
    // Why nothing may be written: a newer version, or a file that cannot be read.
    std::optional<std::string> readOnly_;
    Identity identity_;  // the file last read or written
};

}  // namespace ui
