/*
 * Supplies window tests with a temporary data folder, 144 generated hero and item records, and
 * small pictures encoded or stored in memory. SetUp fills the record lists, which a test may
 * change before makeForm turns them into tables, puts cursors on them and builds the window. Later
 * changes to the lists do not reach that window unless it is built again. Pictures exist only once
 * a test writes them. Program globals are reset before and after each test, so state left by one
 * window does not reach the next.
 */
#include "tests/support/DataFolderFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "datamodule/DataAccess.h"
#include "display/HeroView.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"
#include "tests/support/HeroDataRows.h"
#include "tests/support/ProgramGlobals.h"

namespace {

// The picture is encoded on the first call and kept for the rest of the process, so writing
// hundreds of files costs one encoding.
QByteArray jpegBytes() {
    static const QByteArray bytes = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(QColor(200, 60, 30));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        return data;
    }();
    return bytes;
}

// A 1 x 1 GIF with two frames that loops forever.
QByteArray gifBytes() {
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '9',  'a', 1,   0,   1,
                                          0,    0x80, 0,    0,                // screen, 2 colours
                                          0,    0,    0,    255,  255,  255,  // colour table
                                          0x21, 0xFF, 11,   'N',  'E',  'T', 'S', 'C', 'A',
                                          'P',  'E',  '2',  '.',  '0',  3,   1,   0,   0,
                                          0,    0x21, 0xF9, 4,    0,    10,  0,   0,   0,  // 0.1 s
                                          0x2C, 0,    0,    0,    0,    1,   0,   1,   0,
                                          0,    2,    2,    0x44, 0x01, 0,  // frame 1: colour 0
                                          0x21, 0xF9, 4,    0,    10,   0,   0,   0,  // 0.1 s
                                          0x2C, 0,    0,    0,    0,    1,   0,   1,   0,
                                          0,    2,    2,    0x4C, 0x01, 0,  // frame 2: colour 1
                                          0x3B};
    // The length is passed explicitly because the data contains zero bytes, at which a constructor
    // that expects a C string would stop.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace

std::string text(const QString& value) {
    return value.toStdString();
}

// A fatal failure here keeps the test body from running. Records are added in serial order, so
// serial n sits at index n - 1 in both lists.
void DataFolderTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    test_support::resetProgramGlobals();
    for (int serial = 1; serial <= 144; ++serial) {
        heroRows.push_back(heroRow(serial));
        itemRows.push_back(itemRow(serial));
    }
}

void DataFolderTest::TearDown() {
    // The window goes first, while the cursors, tables and message sink it was given still exist
    // and before the globals are reset.
    form_.reset();
    test_support::resetProgramGlobals();
}

DataFolderTest::Row DataFolderTest::heroRow(int serial) {
    Row row;
    row["HeroSN"] = jet::Value::ofInteger(serial);
    row["Available"] = jet::Value::ofBoolean(true);
    for (const auto& name : test_support::heroTextColumns()) {
        row[name] = jet::Value::ofText(name + "/" + std::to_string(serial));
    }
    // Twelve heroes share a tavern: serials 1 to 12 give 1, 13 gives 2 and 144 gives 12. The next
    // line turns that into the attribute, so serial 48 (tavern 4) gets 3, 49 (tavern 5) gets 2 and
    // 97 (tavern 9) gets 1.
    const int tavern = (serial - 1) / 12 + 1;
    row["HeroQuality"] = jet::Value::ofInteger(tavern <= 4 ? 3 : tavern <= 8 ? 2 : 1);
    row["initialStrength"] = jet::Value::ofInteger(20);
    row["initialAgility"] = jet::Value::ofInteger(16);
    row["initialIntelligence"] = jet::Value::ofInteger(18);
    row["StrengthGrow"] = jet::Value::ofReal(2.0);
    row["AgilityGrow"] = jet::Value::ofReal(1.5);
    row["IntelligenceGrow"] = jet::Value::ofReal(1.85);
    row["initialHP"] = jet::Value::ofInteger(530);
    row["initialMP"] = jet::Value::ofInteger(230);
    row["initialArmor"] = jet::Value::ofReal(1.25);
    row["initialDef"] = jet::Value::ofInteger(0);
    row["initialDamage1"] = jet::Value::ofInteger(38);
    row["initialDamage2"] = jet::Value::ofInteger(44);
    row["MoveSpeed"] = jet::Value::ofInteger(300);
    row["BaseAttackTime"] = jet::Value::ofReal(1.7);
    // Even serials are melee heroes with no range or missile, and odd ones are ranged, so
    // neighbouring records cover both cases.
    row["AttackRange"] = jet::Value::ofInteger(serial % 2 == 0 ? 0 : 600);
    row["MissileSpeed"] = jet::Value::ofInteger(serial % 2 == 0 ? 0 : 900);
    row["basicHpRegain"] = jet::Value::ofReal(0.25);
    row["basicMpRegain"] = jet::Value::ofReal(0.01);
    return row;
}

DataFolderTest::Row DataFolderTest::itemRow(int serial) {
    Row row;
    row["ItemSN"] = jet::Value::ofInteger(serial);
    row["ItemAvailable"] = jet::Value::ofBoolean(true);
    row["ItenNameCN"] = jet::Value::ofText("物品" + std::to_string(serial));
    // Even serials carry "-" in place of a key, so both forms occur among the items.
    row["ItemSKey"] = jet::Value::ofText(serial % 2 == 0 ? "-" : "K");
    row["ItemNameEN"] = jet::Value::ofText("Item " + std::to_string(serial));
    row["ItemPrice"] = jet::Value::ofInteger(100 + serial);
    row["ItemFunction"] = jet::Value::ofText("+1 力量");
    row["ItemBuilt"] = jet::Value::ofText("-");
    row["ItemStrengthAdd"] = jet::Value::ofInteger(1);
    for (const char* zero : {"ItemAgilityAdd", "ItemIntelligenceAdd", "ItemAttackAddA", "ItemHPAdd",
                             "ItemMPAdd", "ItemAttackSpeedAdd"}) {
        row[zero] = jet::Value::ofInteger(0);
    }
    for (const char* zero : {"ItemArmorAdd", "ItemHPRegainA", "ItemHPRegainB", "ItemMPRegainA"}) {
        row[zero] = jet::Value::ofReal(0.0);
    }
    return row;
}

void DataFolderTest::writeFile(const std::string& relative, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromStdString(relative));
    // Opening a file for writing does not create its folders, so the parents are made first;
    // folders that already exist do no harm.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void DataFolderTest::writePicture(const std::string& relative) {
    // The size test keeps the subtraction from wrapping below zero on short paths. The match is
    // case-sensitive, and every other ending gets the JPEG bytes.
    const bool gif = relative.size() > 4 && relative.substr(relative.size() - 4) == ".gif";
    writeFile(relative, gif ? gifBytes() : jpegBytes());
}

void DataFolderTest::removeFile(const std::string& relative) {
    // Removing a file that was never written fails the test, which catches a mistyped path.
    ASSERT_TRUE(QFile::remove(dir_.filePath(QString::fromStdString(relative))));
}

// This writes seven files per serial and six shared icons: 144 x 7 + 6 = 1,014.
void DataFolderTest::writeAllPictures() {
    for (int serial = 1; serial <= 144; ++serial) {
        const std::string hero = "Data/Image/Hero/" + std::to_string(serial) + "/";
        for (const char* name : {"1.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "character.gif"}) {
            writePicture(hero + name);
        }
        writePicture("Data/Image/Item/" + std::to_string(serial) + ".jpg");
    }
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "my.jpg"}) {
        writePicture(std::string("Data/Image/Other/") + name);
    }
}

TForm1& DataFolderTest::makeForm(std::optional<std::uint32_t> seed) {
    heroes_ = test_support::tableOf("HeroData", heroRows);
    items_ = test_support::tableOf("ItemData", itemRows);
    heroCursor_ = std::make_unique<jet::Cursor>(heroes_);
    itemCursor_ = std::make_unique<jet::Cursor>(items_);
    TForm1::Options options;
    options.appDir = folder();
    options.seed = seed;
    options.messages = &messages;
    options.exportFolder = exportFolder;
    // An opener set by the test wins. Otherwise the lambda lends raw pointers to cursors that the
    // fixture owns, so the window must not delete them.
    options.openDataStore = opener ? opener : [this] {
        return TForm1::DataCursors{heroCursor_.get(), itemCursor_.get()};
    };
    form_ = std::make_unique<TForm1>(std::move(options));
    return *form_;
}

// The returned reference is valid until the next makeForm or startForm call, or until TearDown. A
// test that needs the window before its creation handler has run calls makeForm instead.
TForm1& DataFolderTest::startForm(std::optional<std::uint32_t> seed) {
    TForm1& form = makeForm(seed);
    form.FormCreate();
    return form;
}
