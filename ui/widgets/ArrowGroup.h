#pragma once

#include <vector>

#include <QObject>

class QWidget;

namespace ui {

// A group of like controls (the tavern buttons, the portraits, ...) that is one stop
// of the Tab order, as a toolbar or a grid of icons is: Tab enters the group at the
// control that last had the focus in it (the first at the start), and the arrow
// keys move the focus within the group, laid out in rows of `columns` controls;
// Home and End go to the first and the last control. Hidden controls are passed
// over. The controls keep their own focus policy while they are the group's stop
// and lose only its Tab part otherwise, so a click focuses a button as before.
class ArrowGroup : public QObject {
    Q_OBJECT
  public:
    // The controls in reading order; `parent` owns the group.
    ArrowGroup(std::vector<QWidget*> controls, int columns, QObject* parent);

    // The control Tab enters the group at.
    QWidget* stop() const { return controls_[stop_]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int indexOf(const QObject* control) const;
    bool shown(int index) const;
    void makeStop(int index);
    // The control an arrow, Home or End key leads to from `from`, or -1.
    int target(int from, int key) const;
    int firstShown(int from, int step) const;
    void moveFocus(int to);
    // When the stop is hidden, a shown control takes its place, and its focus.
    void handOver(int hidden);

    std::vector<QWidget*> controls_;
    std::vector<Qt::FocusPolicy> policies_;
    int columns_;
    int stop_ = 0;
};

}  // namespace ui
