/*
 * Chooses a motif for an item and paints the item's icon. chooseMotif maps a serial and its
 * bonuses to an ItemMotif, and itemIcon later draws whichever motif the ItemLook carries, so the
 * choice and the painting are separate steps. While painting, motifPath supplies the outline and
 * motifColour the material, and the shop's colour fills the background and the badge. The outlines
 * are built around a centre c with a radius r, like those in Emblems.h, so they can stand in for
 * one another.
 */
#include "tools/artwork/ItemArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <utility>

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Emblems.h"
#include "tools/artwork/Palette.h"

namespace artwork {

// Listed serials get a fixed motif whatever their bonuses are. For the others, each bonus is
// divided by a reference amount to make unlike values comparable, and the largest share wins.
// Attack 30 and armour 6 give 0.5 and 0.6, so the item shows a shield.
ItemMotif chooseMotif(int serial, const ItemBonuses& b) {
    switch (serial) {
        case 18:
        case 56:
        case 61:
        case 69:
        case 87:
        case 99:
        case 109:
        case 110:
        case 111:
        case 135:
        case 136:
            return ItemMotif::Boot;
        case 73:
        case 98:
        case 102:
            return ItemMotif::Shield;
        case 105:
            return ItemMotif::Ring;
        case 107:
            return ItemMotif::Bolt;
        default:
            break;
    }
    // The divisors are floating point, so whole-number bonuses keep their fractions. Order matters
    // for ties: attack 30 and attack speed 30 both give 0.5, and the sword wins because it comes
    // first. Mana and mana regeneration compete as two separate rows and are not added up.
    const std::pair<double, ItemMotif> shares[] = {
        {b.attack / 60.0, ItemMotif::Sword},
        {b.armour / 10.0, ItemMotif::Shield},
        {b.hitPoints / 800.0, ItemMotif::Heart},
        {b.mana / 600.0, ItemMotif::Orb},
        {b.attackSpeed / 60.0, ItemMotif::Bolt},
        {b.strength / 25.0, ItemMotif::Hammer},
        {b.agility / 25.0, ItemMotif::Feather},
        {b.intelligence / 25.0, ItemMotif::Book},
        {b.hitPointRegeneration / 5.0, ItemMotif::Ring},
        {b.manaRegeneration / 150.0, ItemMotif::Orb},
    };
    ItemMotif best = ItemMotif::Gem;
    // Starting from 0 with a strict comparison means that zero and negative bonuses cannot win. An
    // item without a positive bonus keeps the gem.
    double bestShare = 0;
    for (const auto& [share, motif] : shares) {
        if (share > bestShare) {
            bestShare = share;
            best = motif;
        }
    }
    return best;
}

namespace {

QPainterPath heart(QPointF c, qreal r) {
    QPainterPath path;
    // Starts at the bottom point, runs up the left side to the notch at -0.4 r and comes back down
    // the right. The second curve mirrors the first one's control points, so a change to one side
    // needs the same change on the other.
    path.moveTo(c + QPointF(0, r * 0.9));
    path.cubicTo(c + QPointF(-r * 1.3, r * 0.05), c + QPointF(-r * 0.8, -r * 1.05),
                 c + QPointF(0, -r * 0.4));
    path.cubicTo(c + QPointF(r * 0.8, -r * 1.05), c + QPointF(r * 1.3, r * 0.05),
                 c + QPointF(0, r * 0.9));
    return path;
}

QPainterPath boot(QPointF c, qreal r) {
    QPainterPath path;
    path.moveTo(c + QPointF(-r * 0.45, -r * 0.9));
    // The shaft goes down to 0.15 r, the curve then forms the instep and toe, and the straight
    // sole leads back to the heel. The wing's root lies on the shaft's back edge, at x = -0.45 r.
    path.lineTo(c + QPointF(r * 0.15, -r * 0.9));
    path.lineTo(c + QPointF(r * 0.15, r * 0.15));
    path.quadTo(c + QPointF(r * 0.9, r * 0.25), c + QPointF(r * 0.95, r * 0.75));
    path.lineTo(c + QPointF(-r * 0.45, r * 0.75));
    path.closeSubpath();
    // A small wing on the heel: these boots are fast.
    path.addPolygon(QPolygonF({c + QPointF(-r * 0.45, -r * 0.35), c + QPointF(-r * 1.0, -r * 0.7),
                               c + QPointF(-r * 0.85, -r * 0.3), c + QPointF(-r * 1.0, -r * 0.1),
                               c + QPointF(-r * 0.45, -r * 0.05)}));
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath ring(QPointF c, qreal r) {
    QPainterPath band;
    band.addEllipse(c + QPointF(0, r * 0.2), r * 0.75, r * 0.75);
    QPainterPath hole;
    hole.addEllipse(c + QPointF(0, r * 0.2), r * 0.52, r * 0.52);
    // The band's centre lies 0.2 r below c, so its outer top edge is at 0.2 r - 0.75 r = -0.55 r,
    // exactly where the star is centred. Uniting the two gives a single outline, so the pen does
    // not draw the band's edge through the stone.
    return band.subtracted(hole).united(star(c + QPointF(0, -r * 0.55), r * 0.4, 4, 0.5, 0));
}

QPainterPath hammer(QPointF c, qreal r) {
    QPainterPath path;
    // The pommel begins at 0.72 r and the haft ends at 0.8 r. With the default odd-even rule that
    // overlap would become a hole; winding fill keeps it solid.
    path.setFillRule(Qt::WindingFill);
    // A war hammer: a heavy head with a striking face on the right and a spike on
    // the left, on a long haft with a round pommel.
    path.addRoundedRect(QRectF(c + QPointF(-r * 0.35, -r * 0.95), QSizeF(r * 0.95, r * 0.55)),
                        r * 0.08, r * 0.08);
    path.addPolygon(QPolygonF({c + QPointF(-r * 0.35, -r * 0.85), c + QPointF(-r * 0.95, -r * 0.67),
                               c + QPointF(-r * 0.35, -r * 0.5)}));
    path.addRect(QRectF(c + QPointF(-r * 0.09, -r * 0.4), QSizeF(r * 0.18, r * 1.2)));
    path.addEllipse(c + QPointF(0, r * 0.86), r * 0.14, r * 0.14);
    return path;
}

QPainterPath feather(QPointF c, qreal r) {
    QPainterPath path;
    // Two curves run from the quill's end up to the tip and back down the other side, and closing
    // the path adds the short slanted edge at the bottom.
    path.moveTo(c + QPointF(-r * 0.7, r * 0.95));
    path.quadTo(c + QPointF(-r * 0.6, -r * 0.4), c + QPointF(r * 0.65, -r * 0.95));
    path.quadTo(c + QPointF(r * 0.55, r * 0.2), c + QPointF(-r * 0.45, r * 0.55));
    path.closeSubpath();
    return path;
}

QPainterPath book(QPointF c, qreal r) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The pages are two mirrored shapes that meet along the spine, from -0.55 r to 0.9 r. Keeping
    // them separate lets the pen draw the spine as a line between them.
    path.addPolygon(QPolygonF({c + QPointF(0, -r * 0.55), c + QPointF(-r * 0.95, -r * 0.8),
                               c + QPointF(-r * 0.95, r * 0.65), c + QPointF(0, r * 0.9)}));
    path.addPolygon(QPolygonF({c + QPointF(0, -r * 0.55), c + QPointF(r * 0.95, -r * 0.8),
                               c + QPointF(r * 0.95, r * 0.65), c + QPointF(0, r * 0.9)}));
    return path;
}

QPainterPath motifPath(ItemMotif motif, QPointF c, qreal r) {
    // The gem leaves the switch and shares the star at the end with values that have no case.
    // Without a default label, compilers that check switches over enums can point out a new motif
    // that was not added here; motifColour works the same way.
    switch (motif) {
        case ItemMotif::Sword:
            return sword(c, r);
        case ItemMotif::Shield:
            return shield(c, r);
        case ItemMotif::Heart:
            return heart(c, r);
        case ItemMotif::Orb: {
            QPainterPath path;
            path.addEllipse(c, r * 0.8, r * 0.8);
            return path;
        }
        case ItemMotif::Boot:
            return boot(c, r);
        case ItemMotif::Ring:
            return ring(c, r);
        case ItemMotif::Hammer:
            return hammer(c, r);
        case ItemMotif::Feather:
            return feather(c, r);
        case ItemMotif::Book:
            return book(c, r);
        case ItemMotif::Bolt:
            return bolt(c, r);
        case ItemMotif::Gem:
            break;
    }
    return star(c, r * 0.9, 6, 0.62, 0);
}

// Each motif keeps a material colour of its own, so the shop colour stays the background.
QColor motifColour(ItemMotif motif) {
    switch (motif) {
        case ItemMotif::Sword:
        case ItemMotif::Hammer:
            return QColor(214, 220, 230);
        case ItemMotif::Shield:
            return QColor(200, 170, 90);
        case ItemMotif::Heart:
            return QColor(235, 60, 70);
        case ItemMotif::Orb:
            return QColor(90, 170, 255);
        case ItemMotif::Boot:
            return QColor(160, 105, 60);
        case ItemMotif::Ring:
            return QColor(250, 210, 80);
        case ItemMotif::Feather:
            return QColor(230, 245, 235);
        case ItemMotif::Book:
            return QColor(240, 228, 200);
        case ItemMotif::Bolt:
            return QColor(255, 232, 90);
        case ItemMotif::Gem:
            break;
    }
    return QColor(140, 240, 220);
}

void paintItem(QPainter& painter, const ItemLook& item, qreal s) {
    const QColor base = shopColour(item.shop);
    QRadialGradient back(QPointF(s * 0.4, s * 0.35), s * 0.8);
    back.setColorAt(0, base.lighter(135));
    back.setColorAt(1, base.darker(330));
    painter.fillRect(QRectF(0, 0, s, s), back);

    // A little up and left of the middle, which leaves room for the badge in the lower right
    // corner.
    const QPointF centre(s * 0.48, s * 0.46);
    const QPainterPath shape = motifPath(item.motif, centre, s * 0.32);
    const QColor material = motifColour(item.motif);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the same outline moved to the lower right in translucent black, drawn first so
    // that the motif covers most of it.
    painter.drawPath(shape.translated(s * 0.03, s * 0.035));
    // The shine runs from the upper left to the lower right of the motif, matching the side on
    // which the shadow falls.
    QLinearGradient shine(centre - QPointF(s * 0.3, s * 0.3), centre + QPointF(s * 0.3, s * 0.3));
    shine.setColorAt(0, material.lighter(135));
    shine.setColorAt(1, material.darker(170));
    painter.setBrush(shine);
    painter.setPen(
        QPen(material.darker(330), s * 0.018, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);

    // Badge with the name's first glyph.
    const QRectF badge(s * 0.62, s * 0.62, s * 0.3, s * 0.3);
    // The badge starts at 0.62 s, while the motif can reach about 0.8 s, so it is drawn afterwards
    // and covers the motif's corner. Its light rim sets it apart from the material.
    painter.setPen(QPen(QColor(255, 255, 255, 200), s * 0.012));
    painter.setBrush(base.darker(260));
    painter.drawEllipse(badge);
    // An inset of 0.055 s on each side keeps the glyph clear of the round rim: at size 64 the
    // badge is 19.2 pixels wide and the glyph's box 12.16.
    drawGlyph(painter, badge.adjusted(s * 0.055, s * 0.055, -s * 0.055, -s * 0.055), item.nameGlyph,
              Qt::white, Qt::transparent, 0);

    // Drawn last, so the bevel lies over the background and whatever reaches the picture's edge.
    drawBevel(painter, QRectF(0, 0, s, s), s * 0.06, base);
}

}  // namespace

QImage itemIcon(const ItemLook& item, int size) {
    return paintPicture(size, size, [&](QPainter& p) { paintItem(p, item, size); });
}

}  // namespace artwork
