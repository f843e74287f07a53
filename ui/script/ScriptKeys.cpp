#include "ui/script/ScriptKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace ui {
namespace {

std::optional<QKeyCombination> parseKey(std::string_view name) {
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return std::nullopt;
    }
    return sequence[0];
}

// The text a key types: a printable key without Ctrl, Alt or Meta.
QString typedText(QKeyCombination key) {
    const int code = key.key();
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 ||
        code < Qt::Key_Space || code > Qt::Key_AsciiTilde) {
        return {};
    }
    const QChar character(code);
    return (modifiers & Qt::ShiftModifier) != 0 ? QString(character) : QString(character).toLower();
}

}  // namespace

std::optional<std::vector<QKeyCombination>> parseScriptKeys(std::string_view names) {
    std::vector<QKeyCombination> keys;
    while (!names.empty()) {
        const std::size_t end = names.find(' ');
        const std::string_view name = names.substr(0, end);
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
        if (name.empty()) {
            continue;
        }
        const std::optional<QKeyCombination> key = parseKey(name);
        if (!key) {
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    if (keys.empty()) {
        return std::nullopt;
    }
    return keys;
}

void pressKey(QKeyCombination key, QWidget* window) {
    const QString text = typedText(key);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWidget* receiver = QApplication::focusWidget();
        if (receiver == nullptr) {
            receiver = window;
        }
        // Sent rather than posted: Qt then tries the shortcuts first, as for a key
        // of the keyboard, and the key runs to its end before the next one.
        QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
        QApplication::sendEvent(receiver, &event);
    }
}

}  // namespace ui
