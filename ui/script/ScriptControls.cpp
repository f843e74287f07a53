/*
 * Reads Qt's widget flags and parent chain without changing them.
 */
#include "ui/script/ScriptControls.h"

#include <QTabWidget>

namespace ui {

bool explicitlyHidden(const QWidget* control) {
    return control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QTabWidget* pageControlOf(const QWidget* page) {
    for (QWidget* up = page->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            // The nearest tab widget decides: a control deeper inside a page is not in its index,
            // so the answer is null.
            return tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

}  // namespace ui
