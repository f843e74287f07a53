#pragma once

#include <QIcon>
#include <QString>

namespace ui {

// The icon of the picture file `path`, read and decoded when it is first drawn or
// measured instead of now. The program's icon is set at start-up but only a window
// frame shows it: under X11 the window reads it as it first appears, and a run
// without a window frame (the offscreen scripted mode) never decodes it. Drawn, it
// is the same icon as QIcon(path).
QIcon iconOnFirstUse(const QString& path);

}  // namespace ui
