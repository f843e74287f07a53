// The Data folder that the build makes from the sample data: the data store holds
// both tables, and every picture and text file the program reads is there and decodes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <set>
#include <string>

#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tests/support/SampleTables.h"

namespace {

// Takes a path relative to the built Data folder, with forward slashes.
QString dataPath(const std::string& relative) {
    return QString::fromStdString(test_support::builtDataDir() + "/" + relative);
}

// Serial numbers of the rows whose availability column holds 1, or of every row.
std::vector<int> serials(const char* file, const char* key, const char* available = nullptr) {
    // Reads the sample file rather than the built store, so the picture tests below do not depend
    // on the database opening.
    const test_support::SampleTable table = test_support::readSampleTable(file);
    std::vector<int> found;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        if (available == nullptr || table.text(r, available) == "1") {
            found.push_back(table.integer(r, key));
        }
    }
    return found;
}

// Every hero needs its pictures, offered or not: the random selection at start-up
// can pick a hero whose portrait the tavern hides, and a missing picture then ends
// the program.
std::vector<int> allHeroes() {
    // Leaves out the availability column, so the filter in serials is off and hidden heroes are
    // included.
    return serials("heroes.csv", "HeroSN");
}

::testing::AssertionResult decodesAs(const QString& path, int width, int height) {
    // Loads the whole picture rather than checking that the file exists, so a damaged file fails
    // too. The size must match exactly, and the message gives the actual one.
    QImage picture;
    if (!picture.load(path)) {
        return ::testing::AssertionFailure() << path.toStdString() << " does not decode";
    }
    if (picture.width() != width || picture.height() != height) {
        return ::testing::AssertionFailure()
               << path.toStdString() << " is " << picture.width() << "x" << picture.height();
    }
    return ::testing::AssertionSuccess();
}

// Opens the built store with its password through the external reader program, then checks the
// serial column of both tables.
TEST(DataFolder, StoreHoldsBothTablesWithEverySerialOnce) {
    jet::OpenOptions options;
    options.password = jet::databasePassword();
    options.readerPath = VEXA_MDB_READER;
    const jet::Database db =
        jet::openDatabase(test_support::builtDataDir() + "/hsdata.mdb", options);
    const std::pair<const char*, const char*> tables[] = {{"HeroData", "HeroSN"},
                                                          {"ItemData", "ItemSN"}};
    for (const auto& [name, key] : tables) {
        const jet::Table* table = db.table(name);
        // These checks are fatal because the lines after them dereference the table and the column
        // index.
        ASSERT_NE(table, nullptr) << name;
        ASSERT_EQ(table->rows().size(), 144u) << name;
        const auto column = table->columnIndex(key);
        ASSERT_TRUE(column.has_value()) << name;
        std::set<int> serials;
        for (const auto& row : table->rows()) {
            // The set drops duplicates. With 144 rows, 144 distinct integers, a lowest of 1 and a
            // highest of 144, the serials can be nothing but 1 to 144 without a gap.
            serials.insert(jet::toInteger(row[*column]));
        }
        EXPECT_EQ(serials.size(), 144u) << name;
        EXPECT_EQ(*serials.begin(), 1) << name;
        EXPECT_EQ(*serials.rbegin(), 144) << name;
    }
}

// Compares the store with the file it was made from, going from file rows to store rows by serial,
// so the row order in the store does not matter. One column of each kind is checked: text,
// integer, boolean and floating point.
TEST(DataFolder, StoreItemsMatchTheSampleFile) {
    jet::OpenOptions options;
    options.password = jet::databasePassword();
    options.readerPath = VEXA_MDB_READER;
    options.tables = {"ItemData"};
    const jet::Database db =
        jet::openDatabase(test_support::builtDataDir() + "/hsdata.mdb", options);
    const jet::Table* table = db.table("ItemData");
    ASSERT_NE(table, nullptr);
    const test_support::SampleTable items = test_support::readSampleTable("items.csv");
    jet::Cursor cursor(*table);
    for (size_t r = 0; r < items.rows.size(); ++r) {
        const int serial = items.integer(r, "ItemSN");
        // Stops the test when the serial is missing, since the field reads below need the cursor
        // to stand on that item's row.
        ASSERT_TRUE(cursor.locate("ItemSN", serial)) << serial;
        EXPECT_EQ(jet::toText(cursor.field("ItenNameCN")), items.text(r, "ItenNameCN"));
        EXPECT_EQ(jet::toInteger(cursor.field("ItemPrice")), items.integer(r, "ItemPrice"));
        EXPECT_EQ(jet::toBoolean(cursor.field("ItemAvailable")),
                  items.text(r, "ItemAvailable") == "1");
        // An exact comparison: the number must come back from the store as the same double that
        // the sample text parses to.
        EXPECT_EQ(jet::toDouble(cursor.field("ItemMPRegainA")), items.real(r, "ItemMPRegainA"));
    }
}

// Checks the portrait, 1.jpg, and the pictures 3.jpg to 6.jpg of each hero. Number 2 is not looked
// for.
TEST(DataFolder, EveryHeroHasItsPictures) {
    const std::vector<int> heroes = allHeroes();
    ASSERT_FALSE(heroes.empty());
    for (int serial : heroes) {
        const std::string folder = "Image/Hero/" + std::to_string(serial) + "/";
        EXPECT_TRUE(decodesAs(dataPath(folder + "1.jpg"), 64, 64));
        for (int skill = 3; skill <= 6; ++skill) {
            EXPECT_TRUE(decodesAs(dataPath(folder + std::to_string(skill) + ".jpg"), 64, 64));
        }
    }
}

// Decodes each animation completely, because frame count, frame size and movement can be judged
// only from the decoded frames.
TEST(DataFolder, FiguresAreMovingAnimationsOfAtLeastEightFrames) {
    for (int serial : allHeroes()) {
        const QString path = dataPath("Image/Hero/" + std::to_string(serial) + "/character.gif");
        QImageReader reader(path);
        ASSERT_TRUE(reader.supportsAnimation()) << path.toStdString();
        std::vector<QImage> frames;
        QImage frame;
        // The loop ends when read fails, which happens after the last frame but also at a damaged
        // one; a file broken early therefore shows up as too few frames.
        while (reader.read(&frame)) {
            // Puts all frames in one pixel format, so that the comparison below sees colours and
            // not differences in storage.
            frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
        }
        // Must be fatal, as front() below needs at least one frame.
        ASSERT_GE(frames.size(), 8u) << path.toStdString();
        for (const QImage& f : frames) {
            EXPECT_EQ(f.size(), QSize(120, 120)) << path.toStdString();
        }
        // Compares the first frame with the middle one, index 4 of 8, since neighbouring frames,
        // or the two ends of a loop, may look alike.
        EXPECT_TRUE(frames.front() != frames[frames.size() / 2])
            << path.toStdString() << " stands still";
    }
}

TEST(DataFolder, PortraitFramesShowTheFactionOfTheTavern) {
    // Guardians (taverns 1, 2, 5, 6, 9, 10) wear a gold frame, the blight a violet one.
    for (int serial : allHeroes()) {
        // Twelve heroes to a tavern: serial 13 gives 12 / 12 + 1 = 2, and (2 - 1) % 4 = 1 makes it
        // a guardian. Serial 39 gives tavern 4, and 3 is not below 2, so it belongs to the blight.
        const int tavern = (serial - 1) / 12 + 1;
        const bool guardian = (tavern - 1) % 4 < 2;
        QImage portrait(dataPath("Image/Hero/" + std::to_string(serial) + "/1.jpg"));
        ASSERT_FALSE(portrait.isNull()) << serial;
        // Two pixels in from the left edge at half height, which lies on the frame and not on the
        // figure.
        const QColor band = portrait.pixelColor(2, 32);
        if (guardian) {
            // The colours are tested by margins rather than exact values, because JPEG compression
            // shifts them slightly.
            EXPECT_GT(band.red(), band.blue() + 60) << "hero " << serial;
        } else {
            EXPECT_GT(band.blue(), band.green() + 20) << "hero " << serial;
            EXPECT_LT(band.red(), 120) << "hero " << serial;
        }
    }
}

// Unlike the hero pictures, icons are required just for items whose availability is 1.
TEST(DataFolder, EveryAvailableItemHasItsIcon) {
    const std::vector<int> items = serials("items.csv", "ItemSN", "ItemAvailable");
    ASSERT_FALSE(items.empty());
    for (int serial : items) {
        EXPECT_TRUE(decodesAs(dataPath("Image/Item/" + std::to_string(serial) + ".jpg"), 64, 64));
    }
}

// These icons are square, so one number gives both width and height.
TEST(DataFolder, InterfaceIconsArePresent) {
    const std::tuple<const char*, int> icons[] = {
        {"Image/Other/1.jpg", 25}, {"Image/Other/2.jpg", 25}, {"Image/Other/3.jpg", 25},
        {"Image/Other/4.jpg", 25}, {"Image/Other/5.jpg", 25}, {"Image/Other/my.jpg", 64}};
    for (const auto& [path, size] : icons) {
        EXPECT_TRUE(decodesAs(dataPath(path), size, size));
    }
}

// Asks that 1.txt to 10.txt exist and are not empty; their wording is not checked.
TEST(DataFolder, TheSummonerHasHisTenSpellTexts) {
    for (int n = 1; n <= 10; ++n) {
        const QFileInfo file(dataPath("Image/Hero/39/" + std::to_string(n) + ".txt"));
        EXPECT_TRUE(file.isFile()) << n;
        EXPECT_GT(file.size(), 0) << n;
    }
}

}  // namespace
