#pragma once

#include <QLineEdit>

namespace ui {

// A one-line edit whose change event fires whenever the text becomes different,
// whether the user typed or the program set it. A handler may set the text again
// from inside the event: that change raises the event once more, and the nested
// run finishes before the outer one goes on. A left click raises its own event.
class ChangeEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit ChangeEdit(QWidget* parent = nullptr);

  Q_SIGNALS:
    void changed(QObject* sender);
    void clickedBy(QObject* sender);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace ui
