#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// The picture drawn in the middle of an item icon.
enum class ItemMotif { Sword, Shield, Heart, Orb, Boot, Ring, Hammer, Feather, Book, Bolt, Gem };

// The bonuses of one item row that decide its motif.
struct ItemBonuses {
    int strength = 0;
    int agility = 0;
    int intelligence = 0;
    int attack = 0;
    int hitPoints = 0;
    int mana = 0;
    int attackSpeed = 0;
    double armour = 0;
    double hitPointRegeneration = 0;
    double manaRegeneration = 0;
};

// Items whose effect is a fixed rule of their serial number get the motif of that
// rule (boots for move speed, a shield for the armour auras, a ring for the
// regeneration ring, a bolt for the swift blade); every other item shows its
// strongest bonus, measured against the largest value such a bonus usually has.
ItemMotif chooseMotif(int serial, const ItemBonuses& bonuses);

struct ItemLook {
    int serial = 0;
    int shop = 0;
    QString nameGlyph;
    ItemMotif motif = ItemMotif::Gem;
};

// Icon of an item: its motif on its shop's colour, a bevelled edge, and the first
// glyph of its name on a small badge in the lower right corner.
QImage itemIcon(const ItemLook& item, int size = 64);

}  // namespace artwork
