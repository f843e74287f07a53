#pragma once

#include <QPainterPath>
#include <QPointF>

namespace artwork {

// Outlines shared by the hero, item and interface pictures. Every shape is built
// around centre with the given outer radius, so callers place and size them freely.

// Guardians' sun: a disc with `rays` long pointed rays.
QPainterPath sunSigil(QPointF centre, qreal radius, int rays);

// Blight's thorn ring: a ring with `thorns` hooked spikes pointing outwards.
QPainterPath thornSigil(QPointF centre, qreal radius, int thorns);

// A regular star with `points` points; inner is the inner radius as a share of radius.
QPainterPath star(QPointF centre, qreal radius, int points, qreal inner, qreal rotationDegrees);

// A lightning bolt fitted into a square of side 2 x radius.
QPainterPath bolt(QPointF centre, qreal radius);

// A heater shield fitted into a square of side 2 x radius.
QPainterPath shield(QPointF centre, qreal radius);

// An upright sword fitted into a square of side 2 x radius.
QPainterPath sword(QPointF centre, qreal radius);

}  // namespace artwork
