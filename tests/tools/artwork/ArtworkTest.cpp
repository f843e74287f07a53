// The picture generator's rules: glyphs from names, motifs from bonuses, faction
// and attribute by tavern, reading looks from table rows, writing a data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>

#include "tools/artwork/Canvas.h"
#include "tools/artwork/DataPictures.h"
#include "tools/artwork/HeroArt.h"
#include "tools/artwork/InterfaceArt.h"
#include "tools/artwork/ItemArt.h"
#include "tools/artwork/Palette.h"

namespace {

using artwork::ItemMotif;

// Leading blanks and the bracket 【 are skipped, and a name with nothing left gives a question
// mark. The four-byte UTF-8 case becomes a surrogate pair of two QChars, so taking only the first
// QChar would cut it in half.
TEST(FirstGlyph, TakesTheFirstPrintableCharacterWhole) {
    const std::pair<std::string, QString> cases[] = {
        {"霜语术士", QStringLiteral("霜")},
        {"  灯塔守誓者", QStringLiteral("灯")},
        {"【铁木枝】", QStringLiteral("铁")},
        {"Ironwood", QStringLiteral("I")},
        {"\xF0\xA0\x80\x8B石", QString::fromUtf8("\xF0\xA0\x80\x8B")},  // outside the BMP
        {"", QStringLiteral("?")},
        {"  ", QStringLiteral("?")},
    };
    for (const auto& [name, glyph] : cases) {
        EXPECT_EQ(artwork::firstGlyph(name), glyph) << name;
    }
}

// Some numbers fix the motif whatever the bonuses are: the speed bonuses give a Bolt for item 23,
// but a Boot for 56 and a Shield for 73. From item 1 on in the table the bonuses decide, and with
// no bonus the result is a Gem.
TEST(ChooseMotif, RuleItemsByNumberOthersByTheirStrongestBonus) {
    artwork::ItemBonuses none;
    artwork::ItemBonuses attack;
    attack.attack = 30;
    attack.strength = 3;
    artwork::ItemBonuses armour;
    armour.armour = 8;
    armour.hitPoints = 150;
    artwork::ItemBonuses mind;
    mind.intelligence = 20;
    mind.mana = 300;
    artwork::ItemBonuses regen;
    regen.hitPointRegeneration = 4;
    artwork::ItemBonuses speed;
    speed.attackSpeed = 40;
    speed.agility = 5;
    const std::tuple<int, artwork::ItemBonuses, ItemMotif> cases[] = {
        {18, none, ItemMotif::Boot},    {109, attack, ItemMotif::Boot},
        {56, speed, ItemMotif::Boot},   {73, speed, ItemMotif::Shield},
        {102, none, ItemMotif::Shield}, {105, regen, ItemMotif::Ring},
        {107, speed, ItemMotif::Bolt},  {1, none, ItemMotif::Gem},
        {37, attack, ItemMotif::Sword}, {42, armour, ItemMotif::Shield},
        {16, mind, ItemMotif::Book},    {2, regen, ItemMotif::Ring},
        {23, speed, ItemMotif::Bolt},
    };
    for (const auto& [serial, bonuses, motif] : cases) {
        EXPECT_EQ(artwork::chooseMotif(serial, bonuses), motif) << "item " << serial;
    }
}

TEST(Palette, FactionAndAttributeFollowTheTavern) {
    // serial, faction, attribute: taverns pair up guardians then blight, four taverns
    // for each attribute.
    const std::tuple<int, artwork::Faction, int> cases[] = {
        {1, artwork::Faction::Guardians, 3},  {24, artwork::Faction::Guardians, 3},
        {25, artwork::Faction::Blight, 3},    {48, artwork::Faction::Blight, 3},
        {49, artwork::Faction::Guardians, 2}, {72, artwork::Faction::Guardians, 2},
        {73, artwork::Faction::Blight, 2},    {96, artwork::Faction::Blight, 2},
        {97, artwork::Faction::Guardians, 1}, {120, artwork::Faction::Guardians, 1},
        {121, artwork::Faction::Blight, 1},   {144, artwork::Faction::Blight, 1},
    };
    // The serials are the two ends of each block of 24, so a bound moved by one shows up: 24 is
    // still Guardians and 25 is Blight; 48 has attribute 3 and 49 has 2.
    for (const auto& [serial, faction, attribute] : cases) {
        EXPECT_EQ(artwork::factionOfHero(serial), faction) << serial;
        EXPECT_EQ(artwork::attributeOfHero(serial), attribute) << serial;
    }
}

// One hero row in which the serial and the quality vary and the second skill has no name. Cells
// are text, so a test can pass something that is no number.
artwork::TextTable heroTable(const std::string& serial, const std::string& quality) {
    return {{"HeroSN", "HeroName", "HeroQuality", "Skill1Name", "Skill2Name", "Skill3Name",
             "Skill4Name"},
            {{serial, "雾松林语者", quality, "缠根", "", "雨幕", "林啸"}}};
}

TEST(HeroLooks, ReadFromTheRows) {
    const auto looks = artwork::heroLooks(heroTable("30", "3"));
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].serial, 30);
    EXPECT_EQ(looks[0].attribute, 3);
    EXPECT_EQ(looks[0].faction, artwork::Faction::Blight);
    EXPECT_EQ(looks[0].nameGlyph, QStringLiteral("雾"));
    EXPECT_EQ(looks[0].skillGlyphs[0], QStringLiteral("缠"));
    // The empty skill name keeps its place in the array, so the fourth glyph is still that of the
    // fourth skill.
    EXPECT_EQ(looks[0].skillGlyphs[1], QStringLiteral("?"));
    EXPECT_EQ(looks[0].skillGlyphs[3], QStringLiteral("林"));
}

TEST(HeroLooks, RefuseBadNumbersAndMissingColumns) {
    // Each pair has one bad value: a letter, nothing, a fraction where a whole number is needed,
    // and a trailing space after the digits.
    for (const auto& [serial, quality] : std::vector<std::pair<std::string, std::string>>{
             {"x", "3"}, {"30", ""}, {"30", "3.5"}, {"30 ", "3"}}) {
        EXPECT_THROW(artwork::heroLooks(heroTable(serial, quality)), std::runtime_error)
            << "'" << serial << "' '" << quality << "'";
    }
    // The serial and the quality are well formed here; the missing skill name columns alone cause
    // the refusal.
    artwork::TextTable noSkills{{"HeroSN", "HeroName", "HeroQuality"}, {{"1", "a", "3"}}};
    EXPECT_THROW(artwork::heroLooks(noSkills), std::runtime_error);
}

// One item row with every bonus at zero except the armour, so a motif drawn from the bonuses can
// come only from that.
artwork::TextTable itemTable(const std::string& serial, const std::string& armour) {
    return {{"ItemSN", "ItenNameCN", "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd",
             "ItemAttackAddA", "ItemHPAdd", "ItemMPAdd", "ItemAttackSpeedAdd", "ItemArmorAdd",
             "ItemHPRegainA", "ItemMPRegainA"},
            {{serial, "精钢锁甲", "0", "0", "0", "0", "0", "0", "0", armour, "0", "0"}}};
}

TEST(ItemLooks, ShopFromTheSerialNumberMotifFromTheBonuses) {
    const auto looks = artwork::itemLooks(itemTable("42", "5.5"));
    ASSERT_EQ(looks.size(), 1u);
    // Both shop numbers in this test fit (serial - 1) / 12 + 1 in whole numbers: 41 / 12 + 1 = 4
    // for item 42, and 12 / 12 + 1 = 2 for item 13.
    EXPECT_EQ(looks[0].shop, 4);
    EXPECT_EQ(looks[0].motif, ItemMotif::Shield);
    EXPECT_EQ(looks[0].nameGlyph, QStringLiteral("精"));
    EXPECT_EQ(artwork::itemLooks(itemTable("13", "0"))[0].shop, 2);
    EXPECT_THROW(artwork::itemLooks(itemTable("42", "5,5")), std::runtime_error);
}

TEST(DataPictures, WritesEveryFileOfTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto heroes = artwork::heroLooks(heroTable("7", "3"));
    const auto items = artwork::itemLooks(itemTable("42", "5"));
    artwork::writeDataPictures(heroes, items, dir.path());
    const char* files[] = {"Image/Hero/7/1.jpg", "Image/Hero/7/3.jpg", "Image/Hero/7/4.jpg",
                           "Image/Hero/7/5.jpg", "Image/Hero/7/6.jpg", "Image/Hero/7/character.gif",
                           "Image/Item/42.jpg",  "Image/Other/1.jpg",  "Image/Other/2.jpg",
                           "Image/Other/3.jpg",  "Image/Other/4.jpg",  "Image/Other/5.jpg",
                           "Image/Other/my.jpg"};
    for (const char* file : files) {
        // A QImage is null when the file is missing or cannot be decoded, so this checks more than
        // that the file exists.
        EXPECT_FALSE(QImage(QDir(dir.path()).filePath(QString::fromUtf8(file))).isNull()) << file;
    }
    // No folder other than that of the one hero passed in may appear.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/Image/Hero"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("7")});
}

TEST(DataPictures, AFileInTheWayIsAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty file takes the name the Image folder needs. The hero and item lists are empty, so
    // the error does not depend on having any to draw.
    QFile blocker(dir.path() + QStringLiteral("/Image"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(artwork::writeDataPictures({}, {}, dir.path()), std::runtime_error);
}

TEST(DataPictures, ContactSheetStartsTheItemsOnANewRow) {
    std::vector<artwork::HeroLook> heroes(2);
    std::vector<artwork::HeroLook> thirteenHeroes(13);
    std::vector<artwork::ItemLook> items(3);
    // Heights are compared with each other instead of with pixel counts, so the cell size can
    // change freely. Two heroes and three items are as tall as thirteen heroes because the items
    // do not continue the heroes' row; without heroes no empty row is left above the items.
    const int oneRow = artwork::dataContactSheet(heroes, {}).height();
    const int twoRows = artwork::dataContactSheet(thirteenHeroes, {}).height();
    EXPECT_GT(twoRows, oneRow);
    EXPECT_EQ(artwork::dataContactSheet(heroes, items).height(), twoRows);
    EXPECT_EQ(artwork::dataContactSheet({}, items).height(), oneRow);
}

TEST(HeroPictures, DifferentHeroesLookDifferent) {
    // b and c each differ from a in one field, so a difference in the picture comes from the glyph
    // alone or the attribute alone.
    artwork::HeroLook a;
    a.serial = 1;
    a.attribute = 3;
    a.nameGlyph = QStringLiteral("霜");
    artwork::HeroLook b = a;
    b.nameGlyph = QStringLiteral("灯");
    artwork::HeroLook c = a;
    c.attribute = 1;
    EXPECT_TRUE(artwork::heroPortrait(a) != artwork::heroPortrait(b));
    EXPECT_TRUE(artwork::heroPortrait(a) != artwork::heroPortrait(c));
    // Red for strength, blue for intelligence, in the middle of the background.
    const QColor strength = artwork::heroPortrait(c).pixelColor(10, 50);
    const QColor intelligence = artwork::heroPortrait(a).pixelColor(10, 50);
    EXPECT_GT(strength.red(), strength.blue());
    EXPECT_GT(intelligence.blue(), intelligence.red());
}

}  // namespace

// The icon is drawn at every size of the icon theme: each size fills its square with
// transparent corners and an opaque middle.
TEST(AppIcon, DrawnAtEverySizeOfTheIconTheme) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = artwork::appIcon(size);
        // An image of another size would make the pixel reads below meaningless, so this check is
        // an ASSERT and ends the test.
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}
