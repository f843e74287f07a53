// The yellow frame around the extra-bonus row and the other outlines: every edge is
// drawn whatever the scale factor (CTest runs these tests again at 1.5).
#include <gtest/gtest.h>
#include <QImage>

#include "ui/widgets/FrameShape.h"

namespace {

// Counts the device pixels of a row (or of a column) that do not have `colour`.
int pixelsNotOf(const QImage& image, QRgb colour, bool row, int at) {
    int count = 0;
    const int length = row ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        if (image.pixel(row ? i : at, row ? at : i) != colour) {
            ++count;
        }
    }
    return count;
}

}  // namespace

TEST(FrameShapeTest, AllFourEdgesAreDrawnAndTheInsideIsLeftAlone) {
    const QColor yellow(Qt::yellow);
    for (const QSize size : {QSize(121, 24), QSize(40, 3), QSize(2, 2)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        ui::FrameShape frame(yellow);
        frame.resize(size);
        const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const QRgb pen = yellow.rgb();
        EXPECT_EQ(pixelsNotOf(image, pen, true, 0), 0) << "top edge";
        EXPECT_EQ(pixelsNotOf(image, pen, true, image.height() - 1), 0) << "bottom edge";
        EXPECT_EQ(pixelsNotOf(image, pen, false, 0), 0) << "left edge";
        EXPECT_EQ(pixelsNotOf(image, pen, false, image.width() - 1), 0) << "right edge";
        if (size.height() > 3) {
            EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), pen) << "inside";
        }
    }
}

TEST(FrameShapeTest, AOnePixelHighShapeIsALine) {
    ui::FrameShape line(QColor(Qt::yellow));
    line.resize(50, 1);
    const QImage image = line.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(pixelsNotOf(image, QColor(Qt::yellow).rgb(), true, y), 0) << "row " << y;
    }
}
