/*
 * Paints a hero's portrait, skill icons and animated figure from the few values in HeroLook. The
 * three public functions set up a square picture and hand a painter to paintPortrait,
 * paintSkillIcon or paintFigure, which layer their shapes from back to front. Measures are shares
 * of the side s, so a picture keeps its proportions at other sizes. The animation keeps no state
 * between frames: heroFigureFrames works out a Pose for each one, and paintFigure draws from that
 * alone.
 */
#include "tools/artwork/HeroArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Emblems.h"

namespace artwork {

namespace {

QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// Adding 360 before the remainder keeps the hue from going negative: hue 10 turned by -38 gives
// 332. A grey has hue -1 in Qt, but its saturation of 0 keeps it grey whatever hue comes out.
QColor turnHue(const QColor& colour, int degrees) {
    const int hue = (colour.hsvHue() + degrees + 360) % 360;
    return QColor::fromHsv(hue, colour.hsvSaturation(), colour.value());
}

// Serials from 0 up give guardians 8, 10 or 12 rays and the blight 7, 8 or 9 thorns.
// heroFigureFrames repeats these formulas to find the emblem's turn per loop, so the two places
// must change together.
QPainterPath factionSigil(const HeroLook& hero, QPointF centre, qreal radius) {
    if (hero.faction == Faction::Guardians) {
        return sunSigil(centre, radius, 8 + 2 * (hero.serial % 3));
    }
    return thornSigil(centre, radius, 7 + hero.serial % 3);
}

void drawCornerMarks(QPainter& painter, const HeroLook& hero, qreal s, qreal band) {
    const FactionStyle style = factionStyle(hero.faction);
    painter.save();
    painter.setPen(QPen(style.frame.darker(200), s * 0.01));
    painter.setBrush(style.frameLight);
    // Slightly more than the band's width, so the mark stands out over the frame's inner edge. At
    // s = 64 the band is 4.48 wide, the radius 4.93 and the centre 2.24 from both edges, so the
    // outer part of the mark falls outside the picture.
    const qreal r = band * 1.1;
    const QPointF corners[] = {{band / 2, band / 2},
                               {s - band / 2, band / 2},
                               {band / 2, s - band / 2},
                               {s - band / 2, s - band / 2}};
    for (const QPointF& c : corners) {
        // Guardians set a gem in each corner; the blight grows a thorn.
        painter.drawPath(hero.faction == Faction::Guardians ? star(c, r, 4, 0.45, 0)
                                                            : star(c, r, 3, 0.35, 45));
    }
    painter.restore();
}

// The blight's heroes stand in a dimmer, bruised light than the guardians'.
QColor portraitColour(const HeroLook& hero) {
    const QColor base = attributeColour(hero.attribute, hero.serial);
    if (hero.faction == Faction::Guardians) {
        return base;
    }
    const QColor bruise(96, 40, 120);
    // Three parts of the hero's colour to one part bruise: a red of 200 becomes (600 + 96) / 4 =
    // 174. The result is then darkened by a factor of 1.25.
    return QColor((base.red() * 3 + bruise.red()) / 4, (base.green() * 3 + bruise.green()) / 4,
                  (base.blue() * 3 + bruise.blue()) / 4)
        .darker(125);
}

void paintPortrait(QPainter& painter, const HeroLook& hero, qreal s) {
    const QColor base = portraitColour(hero);
    const FactionStyle style = factionStyle(hero.faction);

    QRadialGradient glow(QPointF(s * 0.5, s * 0.42), s * 0.78);
    glow.setColorAt(0, base.lighter(165));
    glow.setColorAt(0.5, base);
    glow.setColorAt(1, base.darker(340));
    painter.fillRect(QRectF(0, 0, s, s), glow);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(style.sigil, hero.faction == Faction::Guardians ? 0.42 : 0.6));
    // The radius leaves 0.03 s to the picture's edge, less than the frame's 0.07 s, so the
    // emblem's outermost points reach under the frame drawn later.
    painter.drawPath(factionSigil(hero, QPointF(s / 2, s / 2), s * 0.47));

    const QRectF glyphBox(s * 0.21, s * 0.2, s * 0.58, s * 0.58);
    // The glyph's shadow: the same glyph without an outline, shifted to the lower right and drawn
    // first so that the white one covers most of it.
    drawGlyph(painter, glyphBox.translated(s * 0.025, s * 0.03), hero.nameGlyph,
              withAlpha(Qt::black, 0.45), Qt::transparent, 0);
    drawGlyph(painter, glyphBox, hero.nameGlyph, Qt::white, base.darker(420), s * 0.03);

    const qreal band = s * 0.07;
    // The frame goes over the finished picture, and the corner marks go over the frame; the other
    // way round the band would cut through them.
    drawFrame(painter, QRectF(0, 0, s, s), band, style.frame, style.frameLight);
    drawCornerMarks(painter, hero, s, band);
}

QPainterPath skillMotif(int skill, QPointF centre, qreal r) {
    switch (skill) {
        case 1:
            return bolt(centre, r);
        case 2:
            return star(centre, r, 4, 0.28, 45);
        case 3: {
            QPainterPath rings;
            rings.addEllipse(centre, r, r);
            rings.addEllipse(centre, r * 0.8, r * 0.8);
            rings.addEllipse(centre, r * 0.55, r * 0.55);
            rings.addEllipse(centre, r * 0.35, r * 0.35);
            // With odd-even filling the four nested ellipses leave two bands, from r to 0.8 r and
            // from 0.55 r to 0.35 r. The middle lies inside all four and stays empty.
            rings.setFillRule(Qt::OddEvenFill);
            return rings;
        }
        // Reached for slot 4, as skillIcon limits the slot to 1 to 4.
        default:
            return star(centre, r, 5, 0.45, 0);
    }
}

// Needs skill in 1 to 4, because skill - 1 indexes the glyph array; skillIcon sees to that. The
// hue turns by -38 degrees for skill 1, by 0 for skill 2 and by +38 for skill 3, so skill 2 keeps
// the hero's own hue.
void paintSkillIcon(QPainter& painter, const HeroLook& hero, int skill, qreal s) {
    const QColor heroColour = attributeColour(hero.attribute, hero.serial);
    // The ultimate (skill 4) glows gold whatever the hero's colour.
    const QColor base =
        skill == 4 ? QColor::fromHsv(42, 200, 215) : turnHue(heroColour, (skill - 2) * 38);

    QLinearGradient sky(QPointF(0, 0), QPointF(s, s));
    sky.setColorAt(0, base.lighter(140));
    sky.setColorAt(1, base.darker(300));
    painter.fillRect(QRectF(0, 0, s, s), sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(base.lighter(190), 0.55));
    painter.drawPath(skillMotif(skill, QPointF(s / 2, s / 2), s * 0.4));

    drawGlyph(painter, QRectF(s * 0.27, s * 0.27, s * 0.46, s * 0.46), hero.skillGlyphs[skill - 1],
              Qt::white, base.darker(400), s * 0.03);
    drawBevel(painter, QRectF(0, 0, s, s), s * 0.07, base);
}

// Figure drawing, in the frame's own units (the canvas is s wide).
struct Pose {
    // In pixels, and negative lifts the body because y grows downwards. At size 120 it runs from
    // -4.2 to 4.2.
    qreal bob;    // vertical offset of the body
    qreal sway;   // weapon angle in degrees
    qreal pulse;  // 0..1 brightness of the aura and the orb
    qreal turn;   // emblem rotation in degrees
};

void drawWeapon(QPainter& painter, const HeroLook& hero, const QColor& base, qreal s,
                const Pose& pose, QPointF hand) {
    painter.save();
    // With the origin in the hand, the weapons below are drawn relative to the grip and the sway
    // swings them around it.
    painter.translate(hand);
    painter.rotate(pose.sway);
    const QColor metal(220, 225, 235);
    switch (hero.attribute) {
        case 1: {  // strength: a broad cleaver
            painter.setPen(QPen(QColor(90, 60, 30), s * 0.035, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, s * 0.12), QPointF(0, -s * 0.3));
            painter.setPen(QPen(metal.darker(200), s * 0.01));
            painter.setBrush(metal);
            QPainterPath blade;
            blade.moveTo(0, -s * 0.3);
            blade.quadTo(s * 0.2, -s * 0.28, s * 0.17, -s * 0.1);
            blade.lineTo(0, -s * 0.14);
            blade.closeSubpath();
            painter.drawPath(blade);
            break;
        }
        case 2: {  // agility: a curved bow with its string
            painter.setPen(QPen(QColor(120, 80, 40), s * 0.03, Qt::SolidLine, Qt::RoundCap));
            // drawPath would otherwise fill the open curve with whatever brush the earlier drawing
            // left set.
            painter.setBrush(Qt::NoBrush);
            QPainterPath bow;
            bow.moveTo(0, -s * 0.26);
            bow.quadTo(s * 0.16, 0, 0, s * 0.22);
            painter.drawPath(bow);
            painter.setPen(QPen(QColor(235, 235, 220), s * 0.008));
            // The string joins the two end points of the curve above; move them together.
            painter.drawLine(QPointF(0, -s * 0.26), QPointF(0, s * 0.22));
            break;
        }
        default: {  // intelligence and others: a staff crowned with a glowing orb
            painter.setPen(QPen(QColor(110, 80, 50), s * 0.03, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(0, s * 0.2), QPointF(0, -s * 0.28));
            // The glow's radius grows from 0.09 s to 0.13 s with the pulse, and at its largest
            // just fills the ellipse below. When it is smaller, the transparent last colour fills
            // the rest, so no hard rim shows.
            QRadialGradient orb(QPointF(0, -s * 0.32), s * (0.09 + 0.04 * pose.pulse));
            orb.setColorAt(0, Qt::white);
            orb.setColorAt(0.4, base.lighter(180));
            orb.setColorAt(1, withAlpha(base, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(orb);
            painter.drawEllipse(QPointF(0, -s * 0.32), s * 0.13, s * 0.13);
            break;
        }
    }
    painter.restore();
}

// Paints one frame from back to front. The background, emblem, aura and frame stay at their
// height, while the body, its glyph and the weapon are drawn inside a save and restore pair that
// shifts them by the bob.
void paintFigure(QPainter& painter, const HeroLook& hero, qreal s, const Pose& pose) {
    const QColor base = attributeColour(hero.attribute, hero.serial);
    const FactionStyle style = factionStyle(hero.faction);
    const bool guardian = hero.faction == Faction::Guardians;

    QRadialGradient night(QPointF(s / 2, s * 0.45), s * 0.75);
    night.setColorAt(0, base.darker(230));
    night.setColorAt(1, base.darker(700));
    painter.fillRect(QRectF(0, 0, s, s), night);

    // The emblem turns slowly behind the figure.
    painter.save();
    // The origin moves to the emblem's centre before the rotation, so the emblem, drawn around (0,
    // 0), turns on the spot.
    painter.translate(s / 2, s * 0.42);
    painter.rotate(pose.turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(guardian ? style.sigil : style.frameLight, 0.16));
    painter.drawPath(factionSigil(hero, QPointF(0, 0), s * 0.44));
    painter.restore();

    // Aura on the ground.
    const qreal auraR = s * (0.27 + 0.04 * pose.pulse);
    QRadialGradient aura(QPointF(s / 2, s * 0.86), auraR);
    aura.setColorAt(0, withAlpha(base.lighter(170), 0.55 + 0.3 * pose.pulse));
    aura.setColorAt(1, withAlpha(base, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(aura);
    painter.drawEllipse(QPointF(s / 2, s * 0.86), auraR, auraR * 0.32);

    painter.save();
    painter.translate(0, pose.bob);
    const qreal cx = s / 2;

    // Legs.
    painter.setBrush(base.darker(300));
    // The legs start at 0.7 s and the cloak's hem lies at 0.76 s, so the cloak, drawn later, hides
    // their tops.
    painter.drawRoundedRect(QRectF(cx - s * 0.1, s * 0.7, s * 0.07, s * 0.16), s * 0.02, s * 0.02);
    painter.drawRoundedRect(QRectF(cx + s * 0.03, s * 0.7, s * 0.07, s * 0.16), s * 0.02, s * 0.02);

    // Cloak, lit from the upper left.
    QPainterPath cloak;
    cloak.moveTo(cx - s * 0.11, s * 0.38);
    cloak.lineTo(cx + s * 0.11, s * 0.38);
    cloak.quadTo(cx + s * 0.2, s * 0.58, cx + s * 0.19, s * 0.76);
    cloak.lineTo(cx - s * 0.19, s * 0.76);
    cloak.quadTo(cx - s * 0.2, s * 0.58, cx - s * 0.11, s * 0.38);
    QLinearGradient cloth(QPointF(cx - s * 0.2, 0), QPointF(cx + s * 0.2, 0));
    cloth.setColorAt(0, base.lighter(130));
    cloth.setColorAt(1, base.darker(190));
    painter.setBrush(cloth);
    painter.setPen(QPen(base.darker(400), s * 0.008));
    painter.drawPath(cloak);

    // Shoulder guards in the faction's metal.
    painter.setBrush(style.frame);
    painter.setPen(QPen(style.frame.darker(250), s * 0.006));
    painter.drawEllipse(QPointF(cx - s * 0.12, s * 0.4), s * 0.06, s * 0.04);
    painter.drawEllipse(QPointF(cx + s * 0.12, s * 0.4), s * 0.06, s * 0.04);

    // Hooded head with glowing eyes.
    painter.setBrush(base.darker(240));
    painter.drawEllipse(QPointF(cx, s * 0.29), s * 0.085, s * 0.095);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 24));
    painter.drawEllipse(QPointF(cx, s * 0.305), s * 0.055, s * 0.06);
    const QColor eyes = guardian ? QColor(255, 240, 170) : QColor(255, 70, 110);
    // The alpha moves between 0.7 and 1, so the eyes dim with the aura but do not go out.
    painter.setBrush(withAlpha(eyes, 0.7 + 0.3 * pose.pulse));
    painter.drawEllipse(QPointF(cx - s * 0.022, s * 0.3), s * 0.012, s * 0.008);
    painter.drawEllipse(QPointF(cx + s * 0.022, s * 0.3), s * 0.012, s * 0.008);

    // The hero's glyph worn on the chest.
    drawGlyph(painter, QRectF(cx - s * 0.07, s * 0.47, s * 0.14, s * 0.14), hero.nameGlyph,
              style.frameLight, style.frame.darker(300), s * 0.006);

    // Drawn last in the shifted group, so the weapon lies over the cloak and rises and sinks with
    // the body.
    drawWeapon(painter, hero, base, s, pose, QPointF(cx + s * 0.2, s * 0.55));
    painter.restore();

    drawFrame(painter, QRectF(0, 0, s, s), s * 0.025, style.frame, style.frameLight);
}

}  // namespace

QImage heroPortrait(const HeroLook& hero, int size) {
    return paintPicture(size, size, [&](QPainter& p) { paintPortrait(p, hero, size); });
}

QImage skillIcon(const HeroLook& hero, int skill, int size) {
    // Out-of-range skills fall back to the nearest slot: 0 becomes 1 and 9 becomes 4.
    const int slot = qBound(1, skill, 4);
    return paintPicture(size, size, [&](QPainter& p) { paintSkillIcon(p, hero, slot, size); });
}

std::vector<QImage> heroFigureFrames(const HeroLook& hero, int frameCount, int size) {
    // A frameCount of 0 skips the loop and gives an empty vector.
    std::vector<QImage> frames;
    frames.reserve(static_cast<size_t>(frameCount));
    // One full turn of the emblem's pattern per loop, so the loop has no seam.
    const qreal symmetry = hero.faction == Faction::Guardians ? 720.0 / (8 + 2 * (hero.serial % 3))
                                                              : 360.0 / (7 + hero.serial % 3);
    for (int i = 0; i < frameCount; ++i) {
        // The last frame stops one step short of a full circle, as the first frame already shows
        // that position. With 12 frames the step is 30 degrees and the last phase 330.
        const qreal phase = 2 * M_PI * i / frameCount;
        // The pulse peaks when the body is highest. The sway runs 0.8 radians ahead, so weapon and
        // body do not reverse together. For serial 1 the emblem turns 72 degrees per loop with 10
        // rays, two ray spacings, or 45 degrees with 8 thorns, one spacing; in 12 frames that is 6
        // or 3.75 degrees a step.
        const Pose pose{-size * 0.035 * qSin(phase), 9 * qSin(phase + 0.8), 0.5 + 0.5 * qSin(phase),
                        symmetry * i / frameCount};
        frames.push_back(paintPicture(
            size, size, [&](QPainter& p) { paintFigure(p, hero, size, pose); }, false, 1));
    }
    return frames;
}

}  // namespace artwork
