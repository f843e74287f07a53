#pragma once

#include <QByteArray>

#include "ui/workbench/ActionResult.h"

namespace ui {

// The workbench's place on the screen between runs, in workbench.ini of the
// program's configuration folder. The file is used only when it is missing or an
// ordinary file of a sensible size (also through a symbolic link): anything else in
// its place (a FIFO would block the window) leaves the window where it opens and is
// never written over.

// The geometry last written (QWidget::saveGeometry), or nothing.
QByteArray readWorkbenchGeometry();

// Writes the geometry whole or not at all, through the program's one writer of
// files; refused with the reason when it is not written.
ActionResult writeWorkbenchGeometry(const QByteArray& geometry);

}  // namespace ui
