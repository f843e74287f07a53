#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "tools/artwork/Csv.h"
#include "tools/artwork/HeroArt.h"
#include "tools/artwork/ItemArt.h"

namespace artwork {

// The looks of every hero row of heroes.csv: serial number, attribute (HeroQuality),
// faction (by tavern), glyphs of the name and the four skill names.
std::vector<HeroLook> heroLooks(const CsvTable& heroes);

// The looks of every item row of items.csv: serial number, shop (by serial number),
// glyph of the Chinese name, motif from the bonuses.
std::vector<ItemLook> itemLooks(const CsvTable& items);

// Draws every generated picture of a data folder under dataFolder (the folder that
// holds hsdata.mdb): Image/Hero/<SN>/1.jpg, 3.jpg to 6.jpg and character.gif for each
// hero; Image/Item/<SN>.jpg for each item; Image/Other/1.jpg to 5.jpg and my.jpg.
// Needs a QGuiApplication (GuiSession). Throws std::runtime_error when a file
// cannot be written.
void writeDataPictures(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items,
                       const QString& dataFolder);

// One overview picture of all portraits followed by all item icons, twelve per row
// (one tavern or shop a row).
QImage dataContactSheet(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items);

}  // namespace artwork
