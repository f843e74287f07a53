/*
 * Lays captioned pictures out on a grid and paints them into one image. The index of a tile alone
 * decides its cell, row by row, so callers can shift later tiles by inserting ones without a
 * picture.
 */
#include "tools/artwork/ContactSheet.h"

#include <QFont>
#include <QPainter>

#include "tools/artwork/Canvas.h"

namespace artwork {

QImage contactSheet(const std::vector<SheetTile>& tiles, int columns, int cell) {
    const int gap = 6;
    const int captionHeight = 14;
    const int count = static_cast<int>(tiles.size());
    // Rounds up, so 13 tiles in 12 columns give 24 / 12 = 2 rows; no tiles still give one row.
    // columns must be at least 1.
    const int rows = qMax(1, (count + columns - 1) / columns);
    const int pitchX = cell + gap;
    const int pitchY = cell + captionHeight + gap;
    QImage sheet(columns * pitchX + gap, rows * pitchY + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(34, 36, 42));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = glyphFont(10);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(QColor(220, 222, 228));
    for (int i = 0; i < count; ++i) {
        if (tiles[static_cast<size_t>(i)].picture.isNull()) {
            continue;  // an empty cell
        }
        const int x = gap + (i % columns) * pitchX;
        const int y = gap + (i / columns) * pitchY;
        painter.drawImage(QRect(x, y, cell, cell), tiles[static_cast<size_t>(i)].picture);
        // The caption box borrows half a gap on each side, so neighbouring captions touch but do
        // not overlap.
        painter.drawText(QRect(x - gap / 2, y + cell, cell + gap, captionHeight), Qt::AlignCenter,
                         tiles[static_cast<size_t>(i)].caption);
    }
    return sheet;
}

}  // namespace artwork
