#pragma once

#include <QColor>

namespace artwork {

// The two factions of Vexa. Guardians wear gold, the blight wears bruised violet.
enum class Faction { Guardians, Blight };

// Main hue of a hero picture: red for strength (1), green for agility (2), blue for
// intelligence (3), the colours of the tavern buttons; anything else is slate grey.
// The serial number shifts the hue a little so that neighbours in a tavern differ.
QColor attributeColour(int attribute, int serial);

// Main hue of the goods of one shop (1 to 12), twelve hues around the colour wheel.
QColor shopColour(int shop);

struct FactionStyle {
    QColor frame;       // outer frame band
    QColor frameLight;  // thin highlight inside the band
    QColor sigil;       // the faction's emblem drawn behind a portrait
};

FactionStyle factionStyle(Faction faction);

// The faction by tavern: taverns come in pairs, guardians first, blight second.
Faction factionOfHero(int serial);

// The primary attribute by tavern: 1-4 intelligence, 5-8 agility, 9-12 strength.
int attributeOfHero(int serial);

}  // namespace artwork
