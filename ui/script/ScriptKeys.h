#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <QKeyCombination>

class QWidget;

namespace ui {

// The keys of a script's `key` line: key names as Qt writes them ("Tab",
// "Shift+Tab", "Return", "Space", "Right", "Ctrl+Up", "5", "Minus"), separated by
// spaces; nothing when a name is not a single key.
std::optional<std::vector<QKeyCombination>> parseScriptKeys(std::string_view names);

// Presses and releases the key as the keyboard would: the control that has the
// focus gets it, after the window's shortcuts had their chance. Without a focused
// control, `window` gets it.
void pressKey(QKeyCombination key, QWidget* window);

}  // namespace ui
