/*
 * Draws the small pictures of the program's windows: value icons, spell icons, the author's
 * picture, the program icon and the mouse pointers. Each function passes paintPicture a lambda
 * that paints a background, then a shape or glyph, and in most of the square icons a bevel or
 * frame on top. Coordinates are shares of the side s, except for the pointers, which are laid out
 * in whole pixels. Functions share no changing state and can be called in whatever order suits the
 * caller.
 */
#include "tools/artwork/InterfaceArt.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "tools/artwork/Canvas.h"
#include "tools/artwork/Emblems.h"
#include "tools/artwork/Palette.h"

namespace artwork {

QImage attributeIcon(int attribute, int size) {
    static const QString names[] = {QStringLiteral("力"), QStringLiteral("敏"),
                                    QStringLiteral("智")};
    // Values outside 1 to 3 are pulled to the nearest end, so 0 shows the first glyph and 7 the
    // third. The index must stay in step with the order of names.
    const int index = qBound(1, attribute, 3) - 1;
    // The serial is fixed at 1, so an attribute's icon has the same shade wherever it is drawn.
    const QColor base = attributeColour(index + 1, 1);
    return paintPicture(size, size, [&](QPainter& p) {
        const qreal s = size;
        QRadialGradient g(QPointF(s * 0.4, s * 0.35), s * 0.8);
        g.setColorAt(0, base.lighter(150));
        g.setColorAt(1, base.darker(260));
        p.fillRect(QRectF(0, 0, s, s), g);
        drawGlyph(p, QRectF(s * 0.16, s * 0.16, s * 0.68, s * 0.68), names[index], Qt::white,
                  base.darker(400), s * 0.04);
        drawBevel(p, QRectF(0, 0, s, s), s * 0.08, base);
    });
}

QImage armourIcon(int size) {
    return paintPicture(size, size, [&](QPainter& p) {
        const qreal s = size;
        QLinearGradient back(QPointF(0, 0), QPointF(0, s));
        back.setColorAt(0, QColor(70, 86, 110));
        back.setColorAt(1, QColor(26, 32, 44));
        p.fillRect(QRectF(0, 0, s, s), back);
        const QPainterPath body = shield(QPointF(s / 2, s * 0.5), s * 0.4);
        QLinearGradient steel(QPointF(s * 0.2, 0), QPointF(s * 0.8, 0));
        steel.setColorAt(0, QColor(236, 240, 246));
        steel.setColorAt(1, QColor(120, 130, 148));
        p.setPen(QPen(QColor(30, 34, 44), s * 0.04));
        p.setBrush(steel);
        p.drawPath(body);
        p.setPen(QPen(QColor(200, 160, 60), s * 0.06));
        // The two gold lines cross on the shield. Both stay inside the square the shield is fitted
        // into, which runs from 0.1 s to 0.9 s.
        p.drawLine(QPointF(s / 2, s * 0.2), QPointF(s / 2, s * 0.82));
        p.drawLine(QPointF(s * 0.24, s * 0.42), QPointF(s * 0.76, s * 0.42));
        drawBevel(p, QRectF(0, 0, s, s), s * 0.06, QColor(70, 86, 110));
    });
}

QImage attackIcon(int size) {
    return paintPicture(size, size, [&](QPainter& p) {
        const qreal s = size;
        QLinearGradient back(QPointF(0, 0), QPointF(s, s));
        back.setColorAt(0, QColor(190, 50, 40));
        back.setColorAt(1, QColor(60, 10, 12));
        p.fillRect(QRectF(0, 0, s, s), back);
        p.save();
        // Moving the origin to the middle first makes the sword turn on the spot. The steel
        // gradient is given in the same turned coordinates, so its shading still runs across the
        // blade.
        p.translate(s / 2, s / 2);
        p.rotate(45);
        QLinearGradient steel(QPointF(-s * 0.1, 0), QPointF(s * 0.1, 0));
        steel.setColorAt(0, QColor(245, 245, 250));
        steel.setColorAt(1, QColor(130, 136, 150));
        p.setPen(QPen(QColor(30, 20, 20), s * 0.03));
        p.setBrush(steel);
        p.drawPath(sword(QPointF(0, 0), s * 0.46));
        // Undoes the turn before the bevel, which has to line up with the picture's edges.
        p.restore();
        drawBevel(p, QRectF(0, 0, s, s), s * 0.06, QColor(150, 40, 32));
    });
}

QImage authorPicture(int size) {
    return paintPicture(size, size, [&](QPainter& p) {
        const qreal s = size;
        QLinearGradient sky(QPointF(0, 0), QPointF(0, s));
        sky.setColorAt(0, QColor(18, 24, 60));
        sky.setColorAt(1, QColor(80, 40, 110));
        p.fillRect(QRectF(0, 0, s, s), sky);
        // A few fixed stars.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220, 210));
        // Positions are shares of the side: at size 64 the first star lands at (9.6, 11.52).
        const QPointF stars[] = {{0.15, 0.18}, {0.82, 0.12}, {0.7, 0.3}, {0.25, 0.78}, {0.88, 0.7}};
        // Inside this loop the name star means the point and hides the function that draws star
        // shapes.
        for (const QPointF& star : stars) {
            p.drawEllipse(QPointF(star.x() * s, star.y() * s), s * 0.015, s * 0.015);
        }
        p.setBrush(QColor(255, 236, 170, 60));
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.34, s * 0.34);
        QPainterPath letter;
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(100);
        font.setBold(true);
        letter.addText(0, 0, font, QStringLiteral("O"));
        const QRectF bounds = letter.boundingRect();
        // Scales the letter by its measured height, so its size does not depend on the 100 pixels
        // chosen above. A height of 75 at size 64 gives 29.44 / 75, about 0.39.
        const qreal scale = s * 0.46 / bounds.height();
        p.save();
        p.translate(s / 2, s / 2);
        p.scale(scale, scale);
        // The last transformation acts first: the letter is centred on the origin, then scaled,
        // then moved to the middle of the picture.
        p.translate(-bounds.center());
        // The painter scales the pen as well, so dividing by scale keeps the outline at 0.05 s, or
        // 3.2 pixels at size 64.
        p.setPen(QPen(QColor(90, 50, 20), s * 0.05 / scale));
        p.setBrush(QColor(255, 214, 110));
        p.drawPath(letter);
        p.restore();
        drawFrame(p, QRectF(0, 0, s, s), s * 0.05, QColor(196, 152, 52), QColor(255, 236, 170));
    });
}

QImage spellIcon(int n, const QString& spellName, int size) {
    // Three elements in turn: frost blue, storm violet, fire orange; the tenth spell is
    // the loudest of all and gets white-gold.
    static const int hues[] = {200, 275, 22};
    // Spells 1, 2 and 3 take the three hues in order and spell 4 starts again at the first. Adding
    // 3 keeps the index from going negative when n is 0, which then takes the last hue.
    const QColor base =
        n == 10 ? QColor::fromHsv(48, 120, 235) : QColor::fromHsv(hues[(n - 1 + 3) % 3], 200, 215);
    return paintPicture(size, size, [&](QPainter& p) {
        const qreal s = size;
        QRadialGradient g(QPointF(s / 2, s / 2), s * 0.72);
        g.setColorAt(0, base.lighter(160));
        g.setColorAt(0.6, base);
        g.setColorAt(1, base.darker(330));
        p.fillRect(QRectF(0, 0, s, s), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        // The number of points runs from 3 to 7 and the angle grows by 17 degrees per spell, so
        // neighbours differ in outline too: spell 4 has 7 points, spell 5 has 3.
        p.drawPath(star(QPointF(s / 2, s / 2), s * 0.46, 3 + n % 5, 0.4, n * 17));
        drawGlyph(p, QRectF(s * 0.24, s * 0.24, s * 0.52, s * 0.52),
                  firstGlyph(spellName.toStdString()), Qt::white, base.darker(420), s * 0.03);
        drawBevel(p, QRectF(0, 0, s, s), s * 0.07, base);
    });
}

QImage appIcon(int size) {
    return paintPicture(
        size, size,
        [&](QPainter& p) {
            const qreal s = size;
            // Small sizes keep whole-pixel outlines and leave out the faint sigils,
            // which would only blur at a few pixels.
            const bool small = size < 32;
            // Keeps a pen at least one pixel wide: a share of 0.03 gives 7.68 pixels at size 256,
            // but only 0.48 at size 16, which becomes 1.
            const auto line = [s](qreal share) { return std::max<qreal>(1.0, s * share); };
            const QRectF disc(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
            QLinearGradient halves(disc.topLeft(), disc.bottomRight());
            halves.setColorAt(0, QColor(230, 190, 90));
            // The two middle stops almost touch, which turns the gradient into a sharp diagonal
            // border between gold and violet. At size 256 the change takes about 0.7 pixels.
            halves.setColorAt(0.499, QColor(150, 110, 40));
            halves.setColorAt(0.501, QColor(90, 44, 110));
            halves.setColorAt(1, QColor(34, 12, 44));
            p.setPen(QPen(QColor(40, 24, 16), line(0.03)));
            p.setBrush(halves);
            p.drawEllipse(disc);
            if (!small) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 248, 210, 90));
                // The sun lies in the gold upper left half and the thorn ring, below, in the
                // violet lower right half.
                p.drawPath(sunSigil(QPointF(s * 0.36, s * 0.36), s * 0.28, 10));
                p.setBrush(QColor(200, 160, 230, 90));
                p.drawPath(thornSigil(QPointF(s * 0.64, s * 0.64), s * 0.28, 8));
            }
            QRadialGradient gold(QPointF(s * 0.45, s * 0.42), s * 0.32);
            gold.setColorAt(0, QColor(255, 250, 220));
            gold.setColorAt(1, QColor(226, 168, 40));
            if (small) {
                p.setPen(Qt::NoPen);
            } else {
                p.setPen(QPen(QColor(90, 50, 10), line(0.02)));
            }
            p.setBrush(gold);
            // Drawn last, over both sigils. Small icons get a larger star to make up for the
            // missing outline: 5.44 instead of 4.8 pixels in radius at size 16.
            p.drawPath(star(QPointF(s / 2, s / 2), small ? s * 0.34 : s * 0.3, 4, 0.36, 0));
        },
        true);
}

namespace {

// An arrow with its tip at (0, 0), pointing to the upper left, 20 pixels tall.
QPainterPath arrowOutline() {
    QPainterPath path;
    // The first point is repeated at the end, which closes the outline at the tip.
    path.addPolygon(QPolygonF(
        {{0, 0}, {0, 17}, {4.5, 13}, {8, 20.5}, {11, 19}, {7.5, 11.8}, {13.2, 11.8}, {0, 0}}));
    return path;
}

}  // namespace

QPoint cursorHotSpot(CursorStyle style) {
    return style == CursorStyle::General ? QPoint(2, 2) : QPoint(7, 3);
}

QImage cursorPicture(CursorStyle style) {
    // Drawing starts from the same point that callers get as the hot spot, so the two cannot drift
    // apart. The added half pixel puts the tip in the middle of its pixel. The hand's arrow
    // reaches to about (20.7, 24), well inside the 32 x 32 picture.
    const QPoint tip = cursorHotSpot(style);
    return paintPicture(
        32, 32,
        [&](QPainter& p) {
            // The outline's join would round the tip away from the hot spot; a miter
            // join keeps the tip pixel covered.
            p.translate(tip.x() + 0.5, tip.y() + 0.5);
            const QPainterPath arrow = arrowOutline();
            if (style == CursorStyle::General) {
                p.setPen(QPen(QColor(10, 40, 120, 235), 1.2, Qt::SolidLine, Qt::SquareCap,
                              Qt::MiterJoin));
                QLinearGradient glass(QPointF(0, 0), QPointF(10, 20));
                glass.setColorAt(0, QColor(120, 180, 255, 215));
                glass.setColorAt(1, QColor(40, 100, 230, 150));
                p.setBrush(glass);
            } else {
                p.setPen(
                    QPen(QColor(20, 20, 24), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                p.setBrush(QColor(255, 255, 255));
            }
            p.drawPath(arrow);
        },
        true);
}

}  // namespace artwork
