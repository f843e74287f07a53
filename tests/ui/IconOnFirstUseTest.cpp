// The program's icon read when first used: the same icon as one read at once, and
// read from the file as it is at that first use.
#include <gtest/gtest.h>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "ui/IconOnFirstUse.h"

namespace {

QImage pixels(const QIcon& icon, QSize size, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(size, mode).toImage();
}

QString writePicture(const QTemporaryDir& dir, const char* name, QColor colour, int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString path = dir.filePath(QString::fromUtf8(name));
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

}  // namespace

TEST(IconOnFirstUseTest, IsTheProgramIconReadAtOnce) {
    const QString path = QStringLiteral(":/images/app-icon.png");
    const QIcon now(path);
    const QIcon later = ui::iconOnFirstUse(path);
    ASSERT_FALSE(now.isNull());
    EXPECT_FALSE(later.isNull());
    EXPECT_EQ(later.availableSizes(), now.availableSizes());
    for (const QSize size : {QSize(16, 16), QSize(48, 48), QSize(256, 256), QSize(300, 200)}) {
        SCOPED_TRACE(size.width());
        EXPECT_EQ(later.actualSize(size), now.actualSize(size));
        EXPECT_EQ(pixels(later, size), pixels(now, size));
        EXPECT_EQ(pixels(later, size, QIcon::Disabled), pixels(now, size, QIcon::Disabled));
    }
    // Drawn into a box larger than the picture, centred as QIcon centres it.
    QImage drawnLater(300, 280, QImage::Format_ARGB32_Premultiplied);
    QImage drawnNow = drawnLater;
    drawnLater.fill(Qt::transparent);
    drawnNow.fill(Qt::transparent);
    {
        QPainter painter(&drawnLater);
        later.paint(&painter, drawnLater.rect());
    }
    {
        QPainter painter(&drawnNow);
        now.paint(&painter, drawnNow.rect());
    }
    EXPECT_EQ(drawnLater, drawnNow);
}

TEST(IconOnFirstUseTest, ReadsTheFileAtItsFirstUse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writePicture(dir, "icon.png", Qt::red, 32);
    const QIcon icon = ui::iconOnFirstUse(path);
    // Replaced before the icon is first used: the icon is the new picture.
    writePicture(dir, "icon.png", Qt::blue, 64);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    EXPECT_EQ(pixels(icon, QSize(64, 64)).pixelColor(10, 10), QColor(Qt::blue));
    // Once read, it stays what it was.
    writePicture(dir, "icon.png", Qt::green, 64);
    EXPECT_EQ(pixels(icon, QSize(64, 64)).pixelColor(10, 10), QColor(Qt::blue));
}

TEST(IconOnFirstUseTest, MissingFileIsWhatQIconMakesOfIt) {
    const QString path = QStringLiteral("/nonexistent/vexasim-icon.png");
    const QIcon now(path);
    const QIcon later = ui::iconOnFirstUse(path);
    EXPECT_EQ(later.isNull(), now.isNull());
    EXPECT_EQ(later.availableSizes(), now.availableSizes());
    EXPECT_TRUE(later.pixmap(QSize(32, 32)).isNull());
    EXPECT_EQ(later.actualSize(QSize(32, 32)), now.actualSize(QSize(32, 32)));
}
