#pragma once

class QPainter;
class QWidget;

namespace ui {

// Whether the control shows a focus frame: it has the focus, and the focus of its
// window has been moved with the keyboard (Tab, Shift+Tab, an arrow key or a
// shortcut) since the window was made. A window used with the mouse alone shows
// no frame, so that it looks as it always did.
bool showsFocusFrame(const QWidget& control);

// Draws the focus frame just inside the control's edge, when it shows one.
void paintFocusFrame(QPainter& painter, const QWidget& control);

// Records that the keyboard moved the focus in the control's window.
void noteKeyboardFocus(QWidget& control);

}  // namespace ui
