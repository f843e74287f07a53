#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

// A static text: a caption in a font colour, drawn on the container's background
// unless it is opaque. Mouse clicks pass through to the container, but a double
// click does not (a double click on a label is the label's own).
class StaticLabel : public QLabel {
    Q_OBJECT
  public:
    explicit StaticLabel(QWidget* parent = nullptr);

    // The caption as the program wrote it, carriage returns included.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    void setFontColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }

    // An opaque label fills its box with the window's background colour.
    void setOpaque(bool on);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    QColor fontColor_;
};

}  // namespace ui
