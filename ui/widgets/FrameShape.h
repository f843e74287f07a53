#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A rectangle outline of one colour; the inside shows the container's background.
// A one pixel high shape is a line.
class FrameShape : public QWidget {
    Q_OBJECT
  public:
    explicit FrameShape(QColor pen, QWidget* parent = nullptr);

    QColor penColor() const { return pen_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QColor pen_;
};

}  // namespace ui
