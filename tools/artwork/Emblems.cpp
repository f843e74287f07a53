/*
 * Builds emblem outlines as QPainterPath objects around a centre, sized by a radius; painting them
 * is left to the caller. The sigils and the star place their corners by angle through polar, while
 * the bolt, shield and sword scale fixed proportions by the radius. In both cases y grows
 * downwards, so negative offsets point up.
 */
#include "tools/artwork/Emblems.h"

#include <QPolygonF>
#include <QtMath>

namespace artwork {

namespace {

QPointF polar(QPointF centre, qreal radius, qreal degrees) {
    // Taking off 90 degrees puts 0 at the top, and angles then run clockwise on screen: 90 degrees
    // lies to the right of the centre.
    const qreal a = qDegreesToRadians(degrees - 90);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

}  // namespace

QPainterPath sunSigil(QPointF centre, qreal radius, int rays) {
    QPainterPath path;
    // Rays and disc overlap; the default odd-even rule would leave holes where they do.
    path.setFillRule(Qt::WindingFill);
    // Each ray's base takes 45 percent of its share of the circle: with 12 rays, half is 15 * 0.45
    // = 6.75 degrees.
    const qreal half = 180.0 / rays * 0.45;
    for (int i = 0; i < rays; ++i) {
        const qreal angle = 360.0 * i / rays;
        // Long and short rays alternate. An odd count puts two long ones side by side where the
        // circle closes.
        const qreal reach = i % 2 == 0 ? radius : radius * 0.72;
        path.addPolygon(
            QPolygonF({polar(centre, radius * 0.3, angle - half), polar(centre, reach, angle),
                       polar(centre, radius * 0.3, angle + half)}));
    }
    // The disc reaches past the ray bases at 0.3 of the radius and so hides their inner edges.
    path.addEllipse(centre, radius * 0.36, radius * 0.36);
    return path;
}

QPainterPath thornSigil(QPointF centre, qreal radius, int thorns) {
    QPainterPath ring;
    ring.addEllipse(centre, radius * 0.7, radius * 0.7);
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.5, radius * 0.5);
    QPainterPath spikes;
    spikes.setFillRule(Qt::WindingFill);
    const qreal step = 360.0 / thorns;
    for (int i = 0; i < thorns; ++i) {
        const qreal angle = step * i;
        // A hooked spike: the tip leans forward, so the ring seems to turn.
        spikes.addPolygon(QPolygonF({polar(centre, radius * 0.62, angle - step * 0.3),
                                     polar(centre, radius, angle + step * 0.25),
                                     polar(centre, radius * 0.62, angle + step * 0.2)}));
    }
    // The spikes start at 0.62 of the radius, within the ring's 0.5 to 0.7, so uniting them yields
    // one joined shape. The hole is cut first so that it cannot cut into the spikes.
    return ring.subtracted(hole).united(spikes);
}

// Outer and inner corners alternate, and inner is a fraction of radius. Five points give ten
// corners, 36 degrees apart. points must be at least 1, as the first corner is repeated to close
// the outline.
QPainterPath star(QPointF centre, qreal radius, int points, qreal inner, qreal rotationDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * inner;
        polygon << polar(centre, r, rotationDegrees + 180.0 * i / points);
    }
    polygon << polygon.first();
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

QPainterPath bolt(QPointF centre, qreal radius) {
    const qreal r = radius;
    // Corners are in units of the radius, from -1 at the top to 1 at the bottom tip.
    QPolygonF shape({{0.15, -1.0},
                     {-0.55, 0.1},
                     {-0.05, 0.1},
                     {-0.25, 1.0},
                     {0.55, -0.2},
                     {0.05, -0.2},
                     {0.35, -1.0}});
    QPolygonF placed;
    for (const QPointF& p : shape) {
        placed << centre + p * r;
    }
    QPainterPath path;
    path.addPolygon(placed);
    path.closeSubpath();
    return path;
}

QPainterPath shield(QPointF centre, qreal radius) {
    const qreal r = radius;
    QPainterPath path;
    path.moveTo(centre + QPointF(-0.8 * r, -0.85 * r));
    path.lineTo(centre + QPointF(0.8 * r, -0.85 * r));
    path.lineTo(centre + QPointF(0.8 * r, -0.1 * r));
    // The two curves mirror each other and meet in the tip straight below the centre.
    path.cubicTo(centre + QPointF(0.8 * r, 0.5 * r), centre + QPointF(0.3 * r, 0.8 * r),
                 centre + QPointF(0, r));
    path.cubicTo(centre + QPointF(-0.3 * r, 0.8 * r), centre + QPointF(-0.8 * r, 0.5 * r),
                 centre + QPointF(-0.8 * r, -0.1 * r));
    path.closeSubpath();
    return path;
}

QPainterPath sword(QPointF centre, qreal radius) {
    const qreal r = radius;
    QPainterPath path;
    // The parts overlap slightly so that no gap shows: the blade ends at 0.42 r while the guard
    // begins at 0.4 r. Winding fill keeps those overlaps solid.
    path.setFillRule(Qt::WindingFill);
    // Blade with a pointed tip.
    path.addPolygon(
        QPolygonF({centre + QPointF(0, -r), centre + QPointF(0.19 * r, -0.74 * r),
                   centre + QPointF(0.19 * r, 0.42 * r), centre + QPointF(-0.19 * r, 0.42 * r),
                   centre + QPointF(-0.19 * r, -0.74 * r)}));
    path.closeSubpath();
    // Cross guard, grip and pommel.
    path.addRoundedRect(QRectF(centre + QPointF(-0.5 * r, 0.4 * r), QSizeF(r, 0.14 * r)), 0.05 * r,
                        0.05 * r);
    path.addRect(QRectF(centre + QPointF(-0.07 * r, 0.54 * r), QSizeF(0.14 * r, 0.3 * r)));
    path.addEllipse(centre + QPointF(0, 0.9 * r), 0.11 * r, 0.11 * r);
    return path;
}

}  // namespace artwork
