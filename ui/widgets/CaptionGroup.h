#pragma once

#include <QGroupBox>

namespace ui {

// A group box whose caption is kept as the program wrote it. A caption copied from
// a multi-line button shows on one line: the carriage returns are dropped, which
// joins Chinese text without a gap.
class CaptionGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit CaptionGroup(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

  private:
    QString caption_;
};

}  // namespace ui
