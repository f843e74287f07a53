#include "ui/widgets/MultiLineButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/widgets/ControlProps.h"
#include "ui/widgets/FocusFrame.h"

namespace ui {

MultiLineButton::MultiLineButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { Q_EMIT clickedBy(this); });
}

void MultiLineButton::setCaption(const QString& caption) {
    caption_ = caption;
    // The accessible text carries the lines too, for screen readers and tests.
    setAccessibleName(toQtLines(caption));
    update();
}

void MultiLineButton::setFontColor(const QColor& color) {
    fontColor_ = color;
    update();
}

QSize MultiLineButton::sizeHint() const {
    return size();
}

void MultiLineButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The bevel takes two pixels each side; the caption uses all the rest, so that
    // three lines of CJK text fit the shop buttons.
    const QRect area = rect().adjusted(2, 2, -2, -2);
    QColor color = fontColor_.isValid() ? fontColor_ : palette().color(QPalette::ButtonText);
    if (!isEnabled()) {
        color = palette().color(QPalette::Disabled, QPalette::ButtonText);
    }
    painter.setPen(color);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, toQtLines(caption_));
    paintFocusFrame(painter, *this);
}

void MultiLineButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace ui
