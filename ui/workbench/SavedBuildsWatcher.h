#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QFileSystemWatcher>
#include <QObject>

namespace ui {

class SavedBuilds;

// Follows the file of saved builds while other processes change it: when the file
// on disk is no longer the one last read or written (another process wrote it, also
// by renaming a new file over it, or removed it), reads it again and calls
// `changed` with the notice of that reading. It watches the file and its folder, or
// while the folder is missing the nearest folder above it.
class SavedBuildsWatcher : public QObject {
  public:
    using Changed = std::function<void(const std::optional<std::string>& notice)>;

    SavedBuildsWatcher(SavedBuilds& saved, Changed changed);

    // Reads the file again now if it changed; whether it did.
    bool check();

  private:
    void watch();

    SavedBuilds& saved_;
    Changed changed_;
    QFileSystemWatcher watcher_;
};

}  // namespace ui
