#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <vector>

#include "tools/artwork/Palette.h"

namespace artwork {

// What the hero pictures are drawn from: the serial number (varies shades and
// emblems), the primary attribute (1 strength, 2 agility, 3 intelligence: the
// colour), the faction (frame and emblem) and the glyphs of its name and skills.
struct HeroLook {
    int serial = 0;
    int attribute = 0;
    Faction faction = Faction::Guardians;
    QString nameGlyph;
    std::array<QString, 4> skillGlyphs;
};

// Framed portrait: the hero's glyph over its faction's emblem on its attribute colour.
QImage heroPortrait(const HeroLook& hero, int size = 64);

// Icon of skill 1 to 4: a motif per skill slot (4 is the ultimate) under the
// skill's glyph, in a shade turned from the hero's colour.
QImage skillIcon(const HeroLook& hero, int skill, int size = 64);

// The frames of the hero's full figure: it bobs, its weapon sways, its emblem turns
// behind it and its aura pulses; the last frame leads smoothly into the first.
std::vector<QImage> heroFigureFrames(const HeroLook& hero, int frameCount = 12, int size = 120);

}  // namespace artwork
