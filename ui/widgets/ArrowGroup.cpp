/*
 * Makes a group of controls one Tab stop by rewriting their focus policies, and moves the focus
 * inside it by key. An event filter on the controls drives this: a key press goes through target
 * and firstShown to moveFocus, while focus-in, hide and show events can move the stop. Changes of
 * the stop go through makeStop, which keeps stop_ and the policies in step. controls_ and
 * policies_ run in parallel, so an index means the same control in both.
 */
#include "ui/widgets/ArrowGroup.h"

#include <QKeyEvent>
#include <QWidget>

#include "ui/widgets/FocusFrame.h"

namespace ui {

ArrowGroup::ArrowGroup(std::vector<QWidget*> controls, int columns, QObject* parent)
    : QObject(parent), controls_(std::move(controls)), columns_(columns) {
    // Each policy is saved before makeStop(0) overwrites it, since makeStop restores from the
    // saved one.
    for (QWidget* control : controls_) {
        policies_.push_back(control->focusPolicy());
        control->installEventFilter(this);
    }
    makeStop(0);
}

int ArrowGroup::indexOf(const QObject* control) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i] == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// isHidden stays false when only a parent is hidden, so hiding a whole page leaves the stop alone.
bool ArrowGroup::shown(int index) const {
    return !controls_[index]->isHidden();
}

void ArrowGroup::makeStop(int index) {
    stop_ = index;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Qt::FocusPolicy own = policies_[i];
        // Qt::StrongFocus is reduced to Qt::ClickFocus; Qt::TabFocus alone becomes Qt::NoFocus.
        const Qt::FocusPolicy clickOnly =
            (own & Qt::ClickFocus) != 0 ? Qt::ClickFocus : Qt::NoFocus;
        controls_[i]->setFocusPolicy(static_cast<int>(i) == index ? own : clickOnly);
    }
}

// Walks by `step` past hidden controls until an index leaves the range. A step of 0 would loop
// forever on a hidden control.
int ArrowGroup::firstShown(int from, int step) const {
    const int count = static_cast<int>(controls_.size());
    for (int i = from; i >= 0 && i < count; i += step) {
        if (shown(i)) {
            return i;
        }
    }
    return -1;
}

int ArrowGroup::target(int from, int key) const {
    const int count = static_cast<int>(controls_.size());
    switch (key) {
        case Qt::Key_Right:
            return firstShown(from + 1, 1);
        case Qt::Key_Left:
            return firstShown(from - 1, -1);
        case Qt::Key_Down:
            // With 3 columns and 7 controls, Down from 1 tries 4; if that is hidden, 7 is out of
            // range and gives -1.
            return firstShown(from + columns_, columns_);
        case Qt::Key_Up:
            return firstShown(from - columns_, -columns_);
        case Qt::Key_Home:
            return firstShown(0, 1);
        case Qt::Key_End:
            return firstShown(count - 1, -1);
        default:
            return -1;
    }
}

void ArrowGroup::moveFocus(int to) {
    makeStop(to);
    // The window is marked first, so the frame condition already holds when the control gains the
    // focus.
    noteKeyboardFocus(*controls_[to]);
    controls_[to]->setFocus(Qt::TabFocusReason);
}

void ArrowGroup::handOver(int hidden) {
    if (hidden != stop_) {
        return;
    }
    int next = firstShown(hidden + 1, 1);
    if (next < 0) {
        next = firstShown(hidden - 1, -1);
    }
    if (next < 0) {
        return;  // nothing of the group is shown; the first control shown takes over
    }
    if (controls_[hidden]->hasFocus()) {
        moveFocus(next);
    } else {
        makeStop(next);
    }
}

bool ArrowGroup::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOf(watched);
    if (index < 0) {
        return false;
    }
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrow keys can carry the keypad modifier, so it is ignored; with any other modifier
            // the control gets the key.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                return false;
            }
            const int k = key->key();
            const bool arrow = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up ||
                               k == Qt::Key_Down || k == Qt::Key_Home || k == Qt::Key_End;
            if (!arrow) {
                return false;
            }
            const int to = target(index, k);
            if (to >= 0) {
                moveFocus(to);
            }
            // At the group's edge the focus stays where it is.
            return true;
        }
        case QEvent::FocusIn:
            makeStop(index);
            return false;
        case QEvent::Hide:
            // Only a control hidden itself, not one whose window or page is hidden.
            if (shown(index)) {
                return false;
            }
            handOver(index);
            return false;
        case QEvent::Show:
            if (!shown(stop_)) {
                makeStop(index);
            }
            return false;
        default:
            return false;
    }
}

}  // namespace ui
