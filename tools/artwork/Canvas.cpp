/*
 * Picks a drawable glyph out of a name and paints glyphs, frames and bevels through a QPainter
 * that the caller supplies. The painting functions save the painter before changing it and restore
 * it afterwards, so pens, brushes and transforms never leak into later drawing. All sizes are in
 * the painter's units on arrival, including any scale already set on it.
 */
#include "tools/artwork/Canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>

namespace artwork {

QString firstGlyph(const std::string& utf8Name) {
    const QString name =
        QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isSpace() || name[i].isPunct()) {
            continue;
        }
        // A character outside the basic plane takes two UTF-16 units, and cutting between them
        // would leave half a character.
        if (name[i].isHighSurrogate() && i + 1 < name.size()) {
            return name.mid(i, 2);
        }
        return name.mid(i, 1);
    }
    return QStringLiteral("?");
}

QFont glyphFont(qreal pixelSize) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    // setPixelSize needs a positive size, so 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Black);
    return font;
}

void drawGlyph(QPainter& painter, const QRectF& box, const QString& glyph, const QColor& fill,
               const QColor& outline, qreal outlineWidth) {
    QPainterPath path;
    // The size of 100 is only a working size, because the scale below is computed from the
    // resulting bounds.
    path.addText(0, 0, glyphFont(100), glyph);
    const QRectF bounds = path.boundingRect();
    // A glyph without ink, such as a space, would otherwise cause a division by zero below.
    if (bounds.isEmpty()) {
        return;
    }
    // The tighter direction wins: an 80 x 100 glyph in a 50 x 50 box gets min(0.625, 0.5) = 0.5.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    // Transforms reach the points in reverse order: the glyph's centre moves to the origin, is
    // scaled there, then lands on the box centre.
    painter.translate(-bounds.center());
    if (outlineWidth > 0) {
        // The stroke straddles the path and the fill hides its inner half, hence the doubling;
        // dividing by scale cancels the painter's scaling. Width 2 at scale 0.5 gives a pen of 8,
        // drawn 4 wide, with 2 showing.
        painter.setPen(
            QPen(outline, 2 * outlineWidth / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void drawFrame(QPainter& painter, const QRectF& rect, qreal width, const QColor& band,
               const QColor& light) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so insetting by half the width keeps the band inside rect.
    const QRectF mid = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setPen(QPen(band, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(mid);
    painter.setPen(QPen(band.darker(220), qMax<qreal>(0.6, width / 4)));
    painter.drawRect(rect.adjusted(0.3, 0.3, -0.3, -0.3));
    const qreal inset = width + 0.4;
    painter.setPen(QPen(light, qMax<qreal>(0.6, width / 4)));
    painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void drawBevel(QPainter& painter, const QRectF& rect, qreal width, const QColor& base) {
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPointF tl = rect.topLeft();
    const QPointF tr = rect.topRight();
    const QPointF bl = rect.bottomLeft();
    const QPointF br = rect.bottomRight();
    const QPointF d(width, width);
    const QPointF itl = tl + d;
    const QPointF itr = tr + QPointF(-width, width);
    const QPointF ibl = bl + QPointF(width, -width);
    const QPointF ibr = br - d;
    painter.setBrush(base.lighter(170));
    // Each half is an L of six points, and the two meet along the diagonals at the top right and
    // bottom left corners.
    painter.drawPolygon(QPolygonF({tl, tr, itr, itl, ibl, bl}));
    painter.setBrush(base.darker(230));
    painter.drawPolygon(QPolygonF({br, bl, ibl, ibr, itr, tr}));
    painter.restore();
}

}  // namespace artwork
