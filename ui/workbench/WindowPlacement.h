#pragma once

#include <optional>

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the workbench window opens: beside the main window when the screen has room,
// otherwise where the player last put it (kept between runs in workbench.ini).
namespace ui {

// The top-left corner of a window of `frame` beside `mainFrame`: to its right, else to
// its left, the top edges level (moved up or down as far as the screen needs); none
// when neither side of the main window has room on `available`.
std::optional<QPoint> besidePosition(const QRect& mainFrame, const QSize& frame,
                                     const QRect& available);

// The workbench's geometry between runs, in workbench.ini of the program's settings
// folder. The file is used only when it is missing or an ordinary file of a sensible
// size: anything else in its place (a FIFO would block the window) is neither read
// nor written over.
class GeometryStore {
  public:
    // The geometry the last run saved; empty when there is none.
    static QByteArray load();
    static void save(const QByteArray& geometry);
};

}  // namespace ui
