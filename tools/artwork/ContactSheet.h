#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

struct SheetTile {
    QString caption;
    QImage picture;
};

// One overview picture: the tiles in rows of `columns`, each picture scaled to
// cell x cell with its caption below, on a dark background. A tile without a
// picture leaves its cell empty.
QImage contactSheet(const std::vector<SheetTile>& tiles, int columns, int cell);

}  // namespace artwork
