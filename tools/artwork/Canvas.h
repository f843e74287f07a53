#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string>

namespace artwork {

// Pictures are painted at twice their size and scaled down, which smooths small
// shapes and glyphs far better than antialiasing alone at 25 or 64 pixels.
constexpr int kSupersample = 2;

// Paints a width x height picture. The painter arrives scaled, so the drawing code
// works in the final picture's pixel units. The result is opaque ARGB32 unless
// transparent is set, in which case it starts fully transparent. Many-frame
// animations pass a supersample of 1: they are quantised to 256 colours anyway.
template <class Draw>
QImage paintPicture(int width, int height, Draw&& draw, bool transparent = false,
                    int supersample = kSupersample) {
    QImage big(width * supersample, height * supersample, QImage::Format_ARGB32_Premultiplied);
    big.fill(transparent ? Qt::transparent : Qt::black);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(supersample, supersample);
        draw(painter);
    }
    if (supersample == 1) {
        return big.convertToFormat(QImage::Format_ARGB32);
    }
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The first printable character of a UTF-8 name (a whole code point, so characters
// outside the basic plane stay intact); "?" for a name without one.
QString firstGlyph(const std::string& utf8Name);

// A bold font that holds the Chinese characters of the data set.
QFont glyphFont(qreal pixelSize);

// Draws one glyph scaled to fill box (keeping its proportions), centred, with an
// outline of outlineWidth pixels drawn under the fill so the fill keeps its full size.
void drawGlyph(QPainter& painter, const QRectF& box, const QString& glyph, const QColor& fill,
               const QColor& outline, qreal outlineWidth);

// A square frame band of the given width inside rect: a darker outer edge, the band
// colour, and a thin light line on its inner edge.
void drawFrame(QPainter& painter, const QRectF& rect, qreal width, const QColor& band,
               const QColor& light);

// A raised bevel: light top-left edge, dark bottom-right edge, width pixels wide.
void drawBevel(QPainter& painter, const QRectF& rect, qreal width, const QColor& base);

}  // namespace artwork
