#include "ui/widgets/FrameShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

FrameShape::FrameShape(QColor pen, QWidget* parent) : QWidget(parent), pen_(pen) {}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (height() <= 1 || width() <= 1) {
        painter.fillRect(rect(), pen_);
        return;
    }
    // Four one-pixel strips rather than an outlined rectangle: under a fractional
    // scale factor a one-pixel pen on the top row rounds to above the widget and is
    // clipped away, while filled strips always cover their device pixels.
    painter.fillRect(QRect(0, 0, width(), 1), pen_);
    painter.fillRect(QRect(0, height() - 1, width(), 1), pen_);
    painter.fillRect(QRect(0, 0, 1, height()), pen_);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), pen_);
}

void FrameShape::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace ui
