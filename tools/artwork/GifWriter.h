#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace artwork {

// Encodes equally sized frames as a looping animated GIF (GIF89a) with one shared
// colour table of up to 256 colours chosen by median cut over all frames together.
// delayCentiseconds is the pause after each frame. Throws std::runtime_error when
// there are no frames, the frames differ in size, or the encoder fails.
QByteArray encodeAnimatedGif(const std::vector<QImage>& frames, int delayCentiseconds);

}  // namespace artwork
