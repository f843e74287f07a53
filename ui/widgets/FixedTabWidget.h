#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace ui {

// Tab pages whose tabs all have one fixed width; a longer caption is elided.
class FixedTabWidget : public QTabWidget {
    Q_OBJECT
  public:
    FixedTabWidget(int tabWidth, QWidget* parent = nullptr);

  private:
    class Bar : public QTabBar {
      public:
        Bar(int tabWidth, QWidget* parent) : QTabBar(parent), tabWidth_(tabWidth) {}

      protected:
        QSize tabSizeHint(int index) const override;

      private:
        int tabWidth_;
    };
};

}  // namespace ui
