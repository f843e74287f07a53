#include "ui/widgets/ChangeEdit.h"

#include <QMouseEvent>

namespace ui {

ChangeEdit::ChangeEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged fires for typing and for setText alike, and only when the text
    // differs from before.
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT changed(this); });
}

void ChangeEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clickedBy(this);
    }
}

void ChangeEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    event->accept();
}

}  // namespace ui
