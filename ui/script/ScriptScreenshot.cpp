/*
 * Grabs each window that is visible into a pixmap, then paints the pixmaps side by side on white,
 * tops aligned, and returns the picture as PNG bytes.
 */
#include "ui/script/ScriptScreenshot.h"

#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ui {

QByteArray screenshotPng(QWidget& mainWindow, QWidget* skillWindow, QWidget* workbench) {
    std::vector<QPixmap> shots;
    for (QWidget* window : {&mainWindow, skillWindow, workbench}) {
        if (window != nullptr && window->isVisible()) {
            shots.push_back(window->grab());
        }
    }
    // A run whose main window never showed still leaves a picture: an empty one of
    // the window's size says so plainly.
    int width = shots.empty() ? mainWindow.width() : 0;
    int height = shots.empty() ? mainWindow.height() : 0;
    for (const QPixmap& shot : shots) {
        width += shot.width();
        height = std::max(height, shot.height());
    }
    // An image without width or height is null and could not be painted or saved, hence the
    // minimum of 1. Pixmaps of 800x600 and 300x400 give a picture of 1100x600.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    for (const QPixmap& shot : shots) {
        painter.drawPixmap(x, 0, shot);
        x += shot.width();
    }
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return {};
    }
    return png;
}

}  // namespace ui
