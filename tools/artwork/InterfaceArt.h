#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace artwork {

// Primary-attribute icon: 1 strength (red), 2 agility (green), 3 intelligence (blue),
// each with the glyph of its attribute's name.
QImage attributeIcon(int attribute, int size = 25);

// The armour icon beside the armour value: a steel shield.
QImage armourIcon(int size);

// The attack icon beside the attack value: a sword over a red field.
QImage attackIcon(int size);

// The author's picture in the main window's corner: a monogram on a night sky.
QImage authorPicture(int size = 64);

// Spell icon n (1 to 10) of the skill list window, coloured by the spell's element
// and marked with the first glyph of its name.
QImage spellIcon(int n, const QString& spellName, int size = 64);

// The program's icon: the game's emblem, a gold star over both faction sigils.
QImage appIcon(int size = 256);

// The two mouse pointers, 32 x 32 with alpha. General: a translucent blue arrow;
// Hand: a white arrow with a dark outline. Both point to the upper left; their
// hot spots are the arrows' tips.
enum class CursorStyle { General, Hand };
QImage cursorPicture(CursorStyle style);
QPoint cursorHotSpot(CursorStyle style);

}  // namespace artwork
