#include "ui/widgets/FrameShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

FrameShape::FrameShape(QColor pen, QWidget* parent) : QWidget(parent), pen_(pen) {}

void FrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(pen_);
    painter.setBrush(Qt::NoBrush);
    if (height() <= 1 || width() <= 1) {
        painter.fillRect(rect(), pen_);
        return;
    }
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FrameShape::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace ui
