#pragma once

#include <QString>

class QWidget;

namespace ui {

// Saves the visible windows as one PNG picture: the main window, and the skill
// list window and the build workbench beside it on the right when they are visible.
// Nothing is drawn for a main window that is hidden. False when the file cannot be
// written.
bool saveScreenshot(const QString& path, QWidget& mainWindow, QWidget* skillWindow,
                    QWidget* workbench = nullptr);

}  // namespace ui
