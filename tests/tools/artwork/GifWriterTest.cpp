/*
 * Round-trips small images through the GIF encoder: frames are built in memory, encoded to bytes,
 * and decoded again by Qt's own GIF reader. The decoded frames are then compared with the input by
 * count, size and sample pixels. Colours are compared with a tolerance rather than exactly. Input
 * that cannot form one animation must raise std::runtime_error.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <stdexcept>

#include "tools/artwork/GifWriter.h"

namespace {

QImage solid(QColor colour, int width = 16, int height = 8) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The buffer reads from the by-value copy of the bytes, so both must outlive the reader; the
// declaration order ensures that. Either out pointer may be null when the caller does not need the
// value.
std::vector<QImage> decodeAll(QByteArray bytes, int* loops, int* delay) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    std::vector<QImage> frames;
    QImage frame;
    while (reader.read(&frame)) {
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        if (delay != nullptr && frames.size() == 1) {
            *delay = reader.nextImageDelay();
        }
    }
    if (loops != nullptr) {
        *loops = reader.loopCount();
    }
    return frames;
}

// Allows 8 steps per channel, so a red of 200 accepts 192 to 208.
void expectNear(QRgb actual, QColor expected) {
    EXPECT_NEAR(qRed(actual), expected.red(), 8);
    EXPECT_NEAR(qGreen(actual), expected.green(), 8);
    EXPECT_NEAR(qBlue(actual), expected.blue(), 8);
}

TEST(GifWriter, FramesComeBackInOrderWithTheirColours) {
    const QColor colours[] = {QColor(200, 30, 30), QColor(30, 180, 60), QColor(40, 60, 220)};
    std::vector<QImage> frames;
    for (const QColor& c : colours) {
        frames.push_back(solid(c));
    }
    int loops = 0;
    int delay = 0;
    const auto decoded = decodeAll(artwork::encodeAnimatedGif(frames, 7), &loops, &delay);
    ASSERT_EQ(decoded.size(), 3u);
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded[i].size(), QSize(16, 8));
        expectNear(decoded[i].pixel(0, 0), colours[i]);
        expectNear(decoded[i].pixel(15, 7), colours[i]);
    }
    EXPECT_EQ(delay, 70);  // centiseconds in the file, milliseconds in Qt
    EXPECT_EQ(loops, -1);  // Qt's word for "for ever"
}

TEST(GifWriter, KeepsDetailWithinAFrame) {
    QImage split = solid(Qt::white, 10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x) {
            split.setPixelColor(x, y, Qt::black);
        }
    }
    const auto decoded = decodeAll(artwork::encodeAnimatedGif({split}, 10), nullptr, nullptr);
    ASSERT_EQ(decoded.size(), 1u);
    expectNear(decoded[0].pixel(0, 5), Qt::black);
    expectNear(decoded[0].pixel(9, 5), Qt::white);
}

TEST(GifWriter, RefusesNoFramesAndFramesOfDifferentSizes) {
    EXPECT_THROW(artwork::encodeAnimatedGif({}, 10), std::runtime_error);
    // Both images have 128 pixels, so comparing areas would not tell them apart; width and height
    // must be compared.
    EXPECT_THROW(artwork::encodeAnimatedGif({solid(Qt::red, 16, 8), solid(Qt::red, 8, 16)}, 10),
                 std::runtime_error);
    EXPECT_THROW(artwork::encodeAnimatedGif({QImage()}, 10), std::runtime_error);
}

}  // namespace
