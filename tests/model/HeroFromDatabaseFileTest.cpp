/*
 * Runs the model against a real database file instead of tables built in memory. The hero and item
 * tables are written to a file, opened again and walked with cursors; HeroReadData then loads one
 * hero, and ItemCalc sums the chosen items. The values are picked so that a change in text
 * encoding, long text, column type or number precision on the way through the file shows up in the
 * final fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "platform/jet/Database.h"
#include "tests/support/HeroTableFixture.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/TempDir.h"
#include "tools/jet4/Jet4Writer.h"

namespace {

// The HeroData table to write, its columns and rows as the file stores them: long
// texts in memo columns, the armour in a single-precision column.
jet4::TableContents heroDataContents() {
    test_support::Row first = test_support::heroRow(1);
    test_support::Row second = test_support::heroRow(2);
    // Text outside ASCII shows whether the characters survive the trip through the file.
    second["HeroName"] = jet::Value::ofText("霜语者");
    second["HeroStory"] = jet::Value::ofText(std::string(600, 'x'));
    // The value is already a single widened to double, so storing it in the single-precision
    // column loses nothing and the test can compare with 1.3f exactly.
    second["initialArmor"] = jet::Value::ofReal(static_cast<double>(1.3f));
    const jet::Table shape = test_support::heroTable({first, second});

    jet4::TableContents tableContents{"HeroData", shape.columns(), shape.rows()};
    for (jet::Column& column : tableContents.columns) {
        // The type has to change before the contents are handed to the writer, which gets the
        // column types from here.
        if (column.name == "initialArmor") {
            column.type = jet::ColumnType::Single;
        }
    }
    return tableContents;
}

// The ItemData table to write: the columns the item sums read, and two items.
jet4::TableContents itemDataContents() {
    jet4::TableContents tableContents{"ItemData",
                                      {{"ItemSN", jet::ColumnType::Long},
                                       {"ItemPrice", jet::ColumnType::Long},
                                       {"ItemStrengthAdd", jet::ColumnType::Integer},
                                       {"ItemAgilityAdd", jet::ColumnType::Integer},
                                       {"ItemIntelligenceAdd", jet::ColumnType::Integer},
                                       {"ItemAttackAddA", jet::ColumnType::Integer},
                                       {"ItemHPAdd", jet::ColumnType::Integer},
                                       {"ItemMPAdd", jet::ColumnType::Integer},
                                       {"ItemAttackSpeedAdd", jet::ColumnType::Integer},
                                       {"ItemArmorAdd", jet::ColumnType::Single},
                                       {"ItemHPRegainA", jet::ColumnType::Double},
                                       {"ItemHPRegainB", jet::ColumnType::Double},
                                       {"ItemMPRegainA", jet::ColumnType::Double}},
                                      {}};
    auto whole = [](std::int64_t v) { return jet::Value::ofInteger(v); };
    auto real = [](double v) { return jet::Value::ofReal(v); };
    // Values go by position and must follow the column order above. Item 73 stands before item 12,
    // so a correct sum depends on finding rows by key, not by their place.
    tableContents.rows.push_back({whole(73), whole(2700), whole(0), whole(0), whole(0), whole(0),
                                  whole(250), whole(0), whole(10), real(6.0), real(0.5), real(0),
                                  real(0)});
    tableContents.rows.push_back({whole(12), whole(450), whole(6), whole(0), whole(0), whole(0),
                                  whole(0), whole(0), whole(0), real(1.5), real(0), real(0),
                                  real(0)});
    return tableContents;
}

TEST(ModelOnADatabaseFile, ReadsAHeroAndSumsItemsFromTablesWrittenToAFile) {
    test_support::TempDir folder;
    const std::string path = folder / "hsdata.mdb";
    jet4::writeDatabase(path, {heroDataContents(), itemDataContents()}, jet4::WriteOptions{});
    jet::OpenOptions options;
    options.tables = {"HeroData", "ItemData"};
    const jet::Database database = jet::openDatabase(path, options);
    const jet::Table* heroTable = database.table("HeroData");
    const jet::Table* itemTable = database.table("ItemData");
    // The cursors below dereference both pointers, so a table that was not found has to end the
    // test here.
    ASSERT_NE(heroTable, nullptr);
    ASSERT_NE(itemTable, nullptr);
    jet::Cursor heroes(*heroTable);
    jet::Cursor items(*itemTable);
    test_support::RecordingShell shell;

    CHero hero;
    // The serial number is the key HeroReadData looks up, so it must be set before the call.
    hero.intHeroSN = 2;
    HeroReadData(hero, &heroes, shell);
    CItem item;
    // Two of the six slots hold items; the four zeros must add nothing to the sums.
    ItemCalc(item, {12, 73, 0, 0, 0, 0}, model::ItemTable(&items), shell);

    EXPECT_TRUE(shell.events.empty());
    // The HeroName column lands in the title field and HeroTitleCN in the name field.
    EXPECT_EQ(hero.strHeroTitlCN, "霜语者");
    EXPECT_EQ(hero.strHeroNameCN, "HeroTitleCN/2");
    EXPECT_EQ(hero.strHeroStory, std::string(600, 'x'));
    EXPECT_EQ(hero.strHeroSkill4Lv3, "Skill4Level3/2");
    EXPECT_EQ(hero.intHeroStre0, 12);
    EXPECT_EQ(hero.dblHeroInteG, 5.125);
    EXPECT_EQ(hero.sngHeroArmr0, 1.3f);
    EXPECT_EQ(item.intItemStreP, 6);
    EXPECT_EQ(item.intItemHPP, 250);
    // 450 for item 12 and 2700 for item 73.
    EXPECT_EQ(item.intItemSumMoney, 3150);
    // The 6.0 stored for item 73 does not enter the sum; with it the total would be 7.5.
    EXPECT_EQ(item.sngItemArmrP, 16.5f);  // 1.5 read for item 12; 10 + 5 for item 73
    EXPECT_EQ(item.intItemHpRegnA, 0.5f);
}

}  // namespace
