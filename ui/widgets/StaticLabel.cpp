/*
 * Shows a caption as plain text and keeps the caller's own string and colour, so both can be read
 * back unchanged.
 */
#include "ui/widgets/StaticLabel.h"

#include <QMouseEvent>

#include "ui/widgets/ControlProps.h"

namespace ui {

StaticLabel::StaticLabel(QWidget* parent) : QLabel(parent) {
    // Otherwise QLabel would guess the format and might render tags as markup.
    setTextFormat(Qt::PlainText);
}

void StaticLabel::setCaption(const QString& caption) {
    caption_ = caption;
    setText(toQtLines(caption));
}

void StaticLabel::setFontColor(const QColor& color) {
    fontColor_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void StaticLabel::setOpaque(bool on) {
    setAutoFillBackground(on);
}

void StaticLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace ui
