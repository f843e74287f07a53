/*
 * Routes the copy and paste keys either to a build or to text, depending on the focus. The
 * window's shortcuts check the focus when they fire and pass the key on to a text field that has
 * it. A build code field gets an event filter instead, which takes the keys before both the field
 * and the window's shortcuts.
 */
#include "ui/workbench/BuildShortcuts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace ui {

namespace {

// Ctrl+C and Ctrl+V of a build code field: the field's own copy and paste never
// see them.
class BuildCodeKeys : public QObject {
  public:
    // The parent owns the filter, so it lives as long as the field it watches.
    BuildCodeKeys(QObject* parent, std::function<void()> copy, std::function<void()> paste)
        : QObject(parent), copy_(std::move(copy)), paste_(std::move(paste)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt offers a key to the focused widget as ShortcutOverride before trying shortcuts;
        // accepting that keeps the window's shortcut from firing.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool copy = key->matches(QKeySequence::Copy);
        if (!copy && !key->matches(QKeySequence::Paste)) {
            return QObject::eventFilter(watched, event);
        }
        // Taken as a key press of the field, which then comes here.
        event->accept();
        // Both events get this far for one key stroke, so acting on the override too would copy or
        // paste twice.
        if (event->type() == QEvent::KeyPress) {
            copy ? copy_() : paste_();
        }
        return true;
    }

  private:
    std::function<void()> copy_;
    std::function<void()> paste_;
};

// The text field's own copy or paste, for a shortcut that reached the window
// although a text field has the focus.
void forwardToTextField(bool copy) {
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget the casts all give null and nothing happens.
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
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(shortcut, &QShortcut::activated, window, [copy, action = std::move(action)] {
        if (textFieldHasFocus()) {
            forwardToTextField(copy);
        } else {
            action();
        }
    });
}

}  // namespace

void installBuildCodeKeys(QWidget* field, std::function<void()> copy, std::function<void()> paste) {
    field->installEventFilter(new BuildCodeKeys(field, std::move(copy), std::move(paste)));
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
