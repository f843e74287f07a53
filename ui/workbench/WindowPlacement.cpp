/*
 * Finds room for one window beside another within a given area.
 */
#include "ui/workbench/WindowPlacement.h"

#include <algorithm>

namespace ui {

std::optional<QPoint> besidePosition(const QRect& mainFrame, const QSize& frame,
                                     const QRect& available) {
    // Also keeps the clamp below valid: its upper bound may not be less than its lower.
    if (frame.height() > available.height()) {
        return std::nullopt;
    }
    const int top = std::clamp(mainFrame.top(), available.top(),
                               available.top() + available.height() - frame.height());
    // QRect::right() is left + width - 1: left 0 and width 800 give 799, so the free space starts
    // at 800.
    if (mainFrame.right() + 1 + frame.width() <= available.right() + 1) {
        return QPoint(mainFrame.right() + 1, top);
    }
    if (mainFrame.left() - frame.width() >= available.left()) {
        return QPoint(mainFrame.left() - frame.width(), top);
    }
    return std::nullopt;
}

}  // namespace ui
