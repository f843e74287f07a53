// The built-in pictures and cursors: every resource path the windows use loads,
// with its size, and the cursors' tips lie on their hot spots.
#include <gtest/gtest.h>

#include <QImage>

#include "resources/Resources.h"

namespace {

// The set-up runs once per suite, before its first test. The cursor suite below inherits it and
// counts as a suite of its own, so a full run calls the initialisation twice.
class BuiltInResources : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { initVexaResources(); }
};

TEST_F(BuiltInResources, PicturesLoadWithTheirSizes) {
    struct Expected {
        const char* path;
        int size;
    };
    // All the pictures are square, so one number gives both width and height.
    const Expected pictures[] = {
        {":/images/author.jpg", 64},    {":/images/attack.jpg", 35},
        {":/images/armour.jpg", 35},    {":/images/skilllist-portrait.jpg", 64},
        {":/images/app-icon.png", 256}, {":/images/spell1.jpg", 64},
        {":/images/spell2.jpg", 64},    {":/images/spell3.jpg", 64},
        {":/images/spell4.jpg", 64},    {":/images/spell5.jpg", 64},
        {":/images/spell6.jpg", 64},    {":/images/spell7.jpg", 64},
        {":/images/spell8.jpg", 64},    {":/images/spell9.jpg", 64},
        {":/images/spell10.jpg", 64},   {":/cursors/curCR.png", 32},
        {":/cursors/curHD.png", 32}};
    for (const Expected& e : pictures) {
        const QImage picture(QString::fromUtf8(e.path));
        // A picture that is missing or cannot be decoded gives a null image, and the test stops
        // there with its path.
        ASSERT_FALSE(picture.isNull()) << e.path;
        EXPECT_EQ(picture.size(), QSize(e.size, e.size)) << e.path;
    }
}

TEST_F(BuiltInResources, SpellIconsDiffer) {
    // Each icon is compared with the one before it, from spell2 against spell1 up to spell10
    // against spell9; hence the start at 2.
    for (int n = 2; n <= 10; ++n) {
        const QImage previous(QStringLiteral(":/images/spell%1.jpg").arg(n - 1));
        const QImage current(QStringLiteral(":/images/spell%1.jpg").arg(n));
        EXPECT_TRUE(previous != current) << n;
    }
}

struct CursorCase {
    const char* path;
    QPoint hotSpot;
};

class CursorPictures : public BuiltInResources, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorPictures, TipIsOpaqueOnTheHotSpotAndTheCornersAreClear) {
    const QImage cursor =
        QImage(QString::fromUtf8(GetParam().path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(cursor.isNull());
    ASSERT_TRUE(cursor.hasAlphaChannel());
    // A hot spot must lie at least two pixels from the top and left edges, because the check up
    // and left of it reads (0, 0) for the tip (2, 2) and (5, 1) for (7, 3).
    const QPoint tip = GetParam().hotSpot;
    EXPECT_GE(qAlpha(cursor.pixel(tip)), 200) << "the tip is not on the hot spot";
    // Up and to the left of the tip there is nothing: the arrow points there.
    EXPECT_LE(qAlpha(cursor.pixel(tip - QPoint(2, 2))), 10);
    // The last row and column of a 32-pixel picture have index 31.
    EXPECT_EQ(qAlpha(cursor.pixel(31, 0)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(31, 31)), 0);
}

INSTANTIATE_TEST_SUITE_P(BothCursors, CursorPictures,
                         ::testing::Values(CursorCase{":/cursors/curCR.png", QPoint(2, 2)},
                                           CursorCase{":/cursors/curHD.png", QPoint(7, 3)}));

TEST_F(BuiltInResources, GeneralCursorIsTranslucentBlueAndHandCursorWhite) {
    const QImage general =
        QImage(QStringLiteral(":/cursors/curCR.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage hand =
        QImage(QStringLiteral(":/cursors/curHD.png")).convertToFormat(QImage::Format_ARGB32);
    // A point inside each arrow's body, a few pixels below and right of the tip.
    const QRgb glass = general.pixel(2 + 3, 2 + 10);
    // The sample is at (5, 12). Its blue must exceed its red by more than 60, and its alpha must
    // lie between 61 and 249, so neither a clear nor an opaque pixel passes.
    EXPECT_GT(qBlue(glass), qRed(glass) + 60);
    EXPECT_GT(qAlpha(glass), 60);
    EXPECT_LT(qAlpha(glass), 250);
    // The tip (7, 3) moved by the same offset gives (10, 13), which must be fully opaque and
    // nearly white.
    const QRgb white = hand.pixel(7 + 3, 3 + 10);
    EXPECT_EQ(qAlpha(white), 255);
    EXPECT_GE(qRed(white), 240);
    EXPECT_GE(qGreen(white), 240);
    EXPECT_GE(qBlue(white), 240);
}

}  // namespace
