/*
 * Swaps in a tab bar that reports one width for every tab.
 */
#include "ui/widgets/FixedTabWidget.h"

namespace ui {

FixedTabWidget::FixedTabWidget(int tabWidth, QWidget* parent) : QTabWidget(parent) {
    auto* bar = new Bar(tabWidth, this);
    bar->setElideMode(Qt::ElideRight);
    // Expanding tabs would stretch past that width.
    bar->setExpanding(false);
    setTabBar(bar);
}

QSize FixedTabWidget::Bar::tabSizeHint(int index) const {
    return {tabWidth_, QTabBar::tabSizeHint(index).height()};
}

}  // namespace ui
