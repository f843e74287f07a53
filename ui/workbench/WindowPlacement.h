#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the workbench window opens: beside the main window when the screen has room,
// otherwise where the player last put it (kept between runs in workbench.ini, see
// WorkbenchPosition.h).
namespace ui {

// The top-left corner of a window of `frame` beside `mainFrame`: to its right, else to
// its left, the top edges level (moved up or down as far as the screen needs); none
// when neither side of the main window has room on `available`.
std::optional<QPoint> besidePosition(const QRect& mainFrame, const QSize& frame,
                                     const QRect& available);

}  // namespace ui
