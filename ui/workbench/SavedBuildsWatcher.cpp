/*
 * Turns file system signals into a fresh reading of the saved builds. A signal only prompts a
 * look: it renews the watches, then check() compares the file on disk with the one last read or
 * written, and only a difference leads to a reload and the callback.
 */
#include "ui/workbench/SavedBuildsWatcher.h"

#include <QDir>
#include <QFileInfo>

#include "ui/workbench/SavedBuilds.h"

namespace ui {

SavedBuildsWatcher::SavedBuildsWatcher(SavedBuilds& saved, Changed changed)
    : saved_(saved), changed_(std::move(changed)) {
    // Watches are renewed before the check, so a change made after the check still raises a
    // signal.
    const auto onChange = [this] {
        watch();
        check();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, onChange);
    watch();
}

bool SavedBuildsWatcher::check() {
    if (!saved_.changedOnDisk()) {
        return false;
    }
    changed_(saved_.reload());
    return true;
}

void SavedBuildsWatcher::watch() {
    // A file replaced by a rename is a new file: its watch ends with the old one,
    // and the folder's tells of the new one.
    const QString file = QString::fromStdString(saved_.path());
    QString folder = QFileInfo(file).absolutePath();
    // With /a/b missing and /a present, /a is watched; creating b there signals, and the next call
    // moves the watch down.
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot()) {
        folder = QFileInfo(folder).absolutePath();
    }
    const QStringList wanted =
        QFileInfo::exists(file) ? QStringList{folder, file} : QStringList{folder};
    const QStringList watched = watcher_.files() + watcher_.directories();
    for (const QString& path : watched) {
        if (!wanted.contains(path)) {
            watcher_.removePath(path);
        }
    }
    for (const QString& path : wanted) {
        if (!watched.contains(path)) {
            watcher_.addPath(path);
        }
    }
}

}  // namespace ui
