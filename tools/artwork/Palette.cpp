/*
 * Derives picture colours, faction and primary attribute by arithmetic on serial and shop numbers,
 * with no lookup tables. Hero functions first turn the serial into a tavern of twelve, so serials
 * 1 to 12 give tavern 1 and 13 starts tavern 2.
 */
#include "tools/artwork/Palette.h"

namespace artwork {

namespace {

int tavernOf(int serial) {
    return (serial - 1) / 12 + 1;
}

}  // namespace

QColor attributeColour(int attribute, int serial) {
    // Three shades per attribute so that the twelve heroes of a tavern do not look alike.
    const int shift = (serial % 3 - 1) * 9;
    switch (attribute) {
        case 1:
            return QColor::fromHsv((360 + 2 + shift) % 360, 205, 200);
        // The shift is -9, 0 or 9 for serials from 0 up; adding 360 keeps red positive, so 2 - 9
        // becomes 353.
        case 2:
            return QColor::fromHsv(128 + shift, 190, 170);
        case 3:
            return QColor::fromHsv(218 + shift, 195, 215);
        default:
            return QColor::fromHsv(210, 30, 140);
    }
}

QColor shopColour(int shop) {
    // The second modulo wraps shop 0 to index 11 instead of a negative hue.
    const int index = ((shop - 1) % 12 + 12) % 12;
    return QColor::fromHsv((index * 30 + 15) % 360, 170, 190);
}

FactionStyle factionStyle(Faction faction) {
    if (faction == Faction::Guardians) {
        return {QColor(196, 152, 52), QColor(255, 236, 170), QColor(255, 248, 210)};
    }
    return {QColor(70, 34, 86), QColor(190, 150, 215), QColor(30, 8, 40)};
}

Faction factionOfHero(int serial) {
    return (tavernOf(serial) - 1) % 4 < 2 ? Faction::Guardians : Faction::Blight;
}

int attributeOfHero(int serial) {
    const int tavern = tavernOf(serial);
    if (tavern <= 4) {
        return 3;
    }
    return tavern <= 8 ? 2 : 1;
}

}  // namespace artwork
