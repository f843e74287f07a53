#pragma once

#include <QByteArray>

class QWidget;

namespace ui {

// The visible windows as one PNG picture: the main window, and the skill list
// window and the build workbench beside it on the right when they are visible.
// Nothing is drawn for a main window that is hidden. Empty when the picture cannot
// be encoded.
QByteArray screenshotPng(QWidget& mainWindow, QWidget* skillWindow, QWidget* workbench = nullptr);

}  // namespace ui
