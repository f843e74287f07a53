#pragma once

#include <QColor>
#include <QPushButton>

namespace ui {

// A push button whose caption is drawn as centred lines, a carriage return in the
// caption starting a new line; a line too wide for the button wraps. It reports a
// click with itself as the sender. Space clicks it, and so do Enter and Return.
class MultiLineButton : public QPushButton {
    Q_OBJECT
  public:
    explicit MultiLineButton(QWidget* parent = nullptr);

    // The caption as the program wrote it, carriage returns included.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The font colour of the caption; invalid for the palette's button text.
    void setFontColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }

    QSize sizeHint() const override;

  Q_SIGNALS:
    void clickedBy(QObject* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString caption_;
    QColor fontColor_;
};

}  // namespace ui
