/*
 * Reads picture files and settles the size they are decoded at. The declared size is read first
 * and put through decodeSize, so an oversized picture is refused before its pixels are decoded. A
 * JPEG is then decoded here, while for a GIF only the size is read. Failures are thrown as
 * PictureError, except that declaredGifSize reports one by returning an invalid size.
 */
#include "ui/widgets/PictureDecode.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>

#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

namespace ui {

QByteArray readPictureFile(const QString& path) {
    try {
        const std::string bytes =
            platform::readRegularFile(path.toStdString(), platform::kMaxPictureFileBytes);
        // This constructor copies the bytes, so the result does not depend on the local string.
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } catch (const platform::RegularFileError& error) {
        throw PictureError("cannot load picture " + path.toStdString() + ": " + error.what());
    }
}

QSize decodeSize(QSize declared, QSize box, bool ownSize, const QString& path) {
    if (declared.isEmpty()) {
        throw PictureError("cannot load picture " + path.toStdString() + ": no picture size");
    }
    // A box of 100 x 80 allows up to 1600 x 1280. A zero side counts as 1, which still allows 16
    // pixels.
    const QSize limit = box.expandedTo(QSize(1, 1)) * kMaxPictureScale;
    if (declared.width() > limit.width() || declared.height() > limit.height()) {
        throw PictureError("picture " + path.toStdString() +
                           " is too large: " + std::to_string(declared.width()) + " x " +
                           std::to_string(declared.height()) + " pixels for a box of " +
                           std::to_string(box.width()) + " x " + std::to_string(box.height()));
    }
    // Each side is bounded separately, so proportions may change: 400 x 50 for a 100 x 100 box
    // becomes 100 x 50. An empty box leaves the declared size as it is.
    return ownSize || box.isEmpty() ? declared : declared.boundedTo(box);
}

QImage decodeJpeg(const QByteArray& bytes, QSize box, bool ownSize, const QString& path) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    // The extension decides the decoder, as the file names promise a JPEG; a file
    // of another kind under a ".jpg" name is damaged for this program.
    QImageReader reader(&device, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        throw PictureError("cannot load picture " + path.toStdString() + ": " +
                           reader.errorString().toStdString());
    }
    const QSize size = decodeSize(declared, box, ownSize, path);
    if (size != declared) {
        // The scaled size must be set before read to have an effect.
        reader.setScaledSize(size);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError("cannot load picture " + path.toStdString() + ": " +
                           reader.errorString().toStdString());
    }
    return image;
}

QSize declaredGifSize(const QByteArray& bytes) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "gif");
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

}  // namespace ui
