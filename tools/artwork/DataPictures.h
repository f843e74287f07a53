#pragma once

#include <QImage>
#include <QString>

#include <string>
#include <vector>

#include "tools/artwork/HeroArt.h"
#include "tools/artwork/ItemArt.h"

namespace artwork {

// A table of texts with a header row, as the sample data's CSV files hold them.
struct TextTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;  // one text per header column

    // Index of a header name; throws std::runtime_error when the table lacks it.
    size_t column(const std::string& name) const;
};

// The looks of every hero row of heroes.csv: serial number, attribute (HeroQuality),
// faction (by tavern), glyphs of the name and the four skill names.
std::vector<HeroLook> heroLooks(const TextTable& heroes);

// The looks of every item row of items.csv: serial number, shop (by serial number),
// glyph of the Chinese name, motif from the bonuses.
std::vector<ItemLook> itemLooks(const TextTable& items);

// Draws every generated picture of a data folder under dataFolder (the folder that
// holds hsdata.mdb): Image/Hero/<SN>/1.jpg, 3.jpg to 6.jpg and character.gif for each
// hero; Image/Item/<SN>.jpg for each item; Image/Other/1.jpg to 5.jpg and my.jpg.
// Needs a QGuiApplication (GuiSession). Throws std::runtime_error when a file
// cannot be written.
void writeDataPictures(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items,
                       const QString& dataFolder);

// One overview picture of all portraits and then, from a new row, all item icons,
// twelve per row (one tavern or shop a row).
QImage dataContactSheet(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items);

}  // namespace artwork
