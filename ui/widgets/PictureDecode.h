#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// A picture file that is missing or cannot be decoded as its extension says.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A picture may declare at most this many times its box's width and height. A
// larger one cannot be meant for the box, and decoding it would cost time and
// memory out of all proportion to what it shows.
constexpr int kMaxPictureScale = 16;

// The bytes of a picture file, read as an ordinary file of at most
// kMaxPictureFileBytes. Throws PictureError.
QByteArray readPictureFile(const QString& path);

// The size to decode a picture of `declared` size at, to be shown in `box`: the
// box's size where the picture is larger, side by side. `ownSize` keeps the
// picture's own size (a box that sizes itself to its picture). Throws
// PictureError naming `path` when the picture is more than kMaxPictureScale
// times the box on a side.
QSize decodeSize(QSize declared, QSize box, bool ownSize, const QString& path);

// A JPEG still decoded at the size decodeSize gives. Throws PictureError.
QImage decodeJpeg(const QByteArray& bytes, QSize box, bool ownSize, const QString& path);

// The size a GIF declares in its header, or an invalid size.
QSize declaredGifSize(const QByteArray& bytes);

}  // namespace ui
