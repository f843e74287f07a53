#pragma once

#include <functional>

class QWidget;

namespace ui {

// Ctrl+C and Ctrl+V on `window` copy and paste a build, except in a text field,
// where the keys keep their usual meaning.
void installBuildShortcuts(QWidget* window, std::function<void()> copy,
                           std::function<void()> paste);

// Ctrl+C and Ctrl+V in a build code field copy and paste the build, instead of a part
// of the field's text: a code pasted there replaces the whole field and loads.
void installBuildCodeKeys(QWidget* field, std::function<void()> copy, std::function<void()> paste);

// Whether the widget with the keyboard focus is a text field.
bool textFieldHasFocus();

}  // namespace ui
