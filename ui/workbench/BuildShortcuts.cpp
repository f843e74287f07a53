#include "ui/workbench/BuildShortcuts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace ui {

namespace {

// The dynamic property that marks a build code field.
constexpr const char* kBuildCodeField = "vexaBuildCodeField";

// The text field's own copy or paste, for a shortcut that reached the window
// although a text field has the focus.
void forwardToTextField(bool copy) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        copy ? line->copy() : line->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        copy ? plain->copy() : plain->paste();
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        copy ? rich->copy() : rich->paste();
    }
}

void addShortcut(QWidget* window, const QKeySequence& keys, bool copy,
                 std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [copy, action = std::move(action)] {
        if (textFieldHasFocus() && !isBuildCodeField(QApplication::focusWidget())) {
            forwardToTextField(copy);
        } else {
            action();
        }
    });
}

}  // namespace

void markAsBuildCodeField(QWidget* field) {
    field->setProperty(kBuildCodeField, true);
}

bool isBuildCodeField(const QWidget* widget) {
    return widget != nullptr && widget->property(kBuildCodeField).toBool();
}

bool textFieldHasFocus() {
    QWidget* focus = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus) != nullptr ||
           qobject_cast<QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<QTextEdit*>(focus) != nullptr ||
           qobject_cast<QAbstractSpinBox*>(focus) != nullptr;
}

void installBuildShortcuts(QWidget* window, std::function<void()> copy,
                           std::function<void()> paste) {
    addShortcut(window, QKeySequence::Copy, true, std::move(copy));
    addShortcut(window, QKeySequence::Paste, false, std::move(paste));
}

}  // namespace ui
