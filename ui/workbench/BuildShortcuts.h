#pragma once

#include <functional>

class QWidget;

namespace ui {

// Ctrl+C and Ctrl+V on `window` copy and paste a build, except in a text field,
// where the keys keep their usual meaning. In a build code field they copy and paste
// the build too: a code pasted there replaces the whole field and loads.
void installBuildShortcuts(QWidget* window, std::function<void()> copy,
                           std::function<void()> paste);

// Marks a text field as the place of a build code, for the shortcuts.
void markAsBuildCodeField(QWidget* field);
bool isBuildCodeField(const QWidget* widget);

// Whether the widget with the keyboard focus is a text field.
bool textFieldHasFocus();

}  // namespace ui
