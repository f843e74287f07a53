#pragma once

#include <QByteArray>

class QWidget;

namespace ui {

// The visible windows as one PNG picture: the main window, and the skill list
// window beside it on the right when that is visible. Nothing is drawn for a main
// window that is hidden. Empty when the picture cannot be encoded.
QByteArray screenshotPng(QWidget& mainWindow, QWidget* skillWindow);

}  // namespace ui
