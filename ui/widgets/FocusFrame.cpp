#include "ui/widgets/FocusFrame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace ui {

bool showsFocusFrame(const QWidget& control) {
    // Qt sets the attribute on the window when Tab, Shift+Tab or a shortcut moves
    // the focus, and the arrow keys of the control groups set it too.
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusFrame(QPainter& painter, const QWidget& control) {
    if (!showsFocusFrame(control)) {
        return;
    }
    painter.save();
    QPen pen(control.palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(control.rect()).adjusted(1, 1, -1, -1));
    painter.restore();
}

void noteKeyboardFocus(QWidget& control) {
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace ui
