// The rules the sample data set keeps: one row per serial number, values in the
// ranges the game uses, descriptions that agree with the bonus columns, and the
// items with fixed rules described as those rules work.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/SampleTables.h"

namespace {

using test_support::readSampleTable;
using test_support::SampleTable;

// Compared as a whole with the file's header, so order and spelling both count, including the
// spelling ItenNameCN that other code looks up by name.
const std::vector<std::string> kItemColumns = {
    "ItemSN",          "ItemAvailable",  "ItenNameCN",          "ItemSKey",
    "ItemNameEN",      "ItemPrice",      "ItemFunction",        "ItemBuilt",
    "ItemStrengthAdd", "ItemAgilityAdd", "ItemIntelligenceAdd", "ItemAttackAddA",
    "ItemHPAdd",       "ItemMPAdd",      "ItemAttackSpeedAdd",  "ItemArmorAdd",
    "ItemHPRegainA",   "ItemHPRegainB",  "ItemMPRegainA"};

// Shares one parsed copy of items.csv among the item tests. They must treat it as read-only, or
// the result of one test would depend on which ran before it.
class ItemTable : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so the file is parsed a single time.
    static void SetUpTestSuite() { items = new SampleTable(readSampleTable("items.csv")); }
    static void TearDownTestSuite() {
        delete items;
        items = nullptr;
    }
    // Finds a row by serial number with a linear search, so callers do not rely on the file being
    // sorted.
    static size_t rowOf(int serial) {
        for (size_t r = 0; r < items->rows.size(); ++r) {
            if (items->integer(r, "ItemSN") == serial) {
                return r;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and row 0 returned, so the caller goes on with a valid index while the test
        // still counts as failed.
        ADD_FAILURE() << "no row for item " << serial;
        return 0;
    }
    static SampleTable* items;
};

SampleTable* ItemTable::items = nullptr;

// The header check is not fatal, but the row count is, since begin and rbegin below need a set
// that is not empty.
TEST_F(ItemTable, HasTheColumnsInOrderAndEverySerialNumberOnce) {
    EXPECT_EQ(items->header, kItemColumns);
    ASSERT_EQ(items->rows.size(), 144u);
    std::set<int> serials;
    for (size_t r = 0; r < items->rows.size(); ++r) {
        serials.insert(items->integer(r, "ItemSN"));
    }
    // The row count, the distinct count and the two ends together force the serials to be exactly
    // 1 to 144.
    EXPECT_EQ(serials.size(), 144u);
    EXPECT_EQ(*serials.begin(), 1);
    EXPECT_EQ(*serials.rbegin(), 144);
}

TEST_F(ItemTable, NoCellIsNull) {
    // An empty bare cell would become NULL in the data store, which the program
    // treats as a damaged database.
    for (size_t r = 0; r < items->rows.size(); ++r) {
        for (const auto& [column, cell] : items->rows[r]) {
            // A quoted empty cell is an empty string and passes; a bare one fails. The message
            // adds 2 to r because r counts from 0 and the header takes the first row, so r = 0 is
            // reported as row 2.
            EXPECT_TRUE(!cell.text.empty() || cell.quoted)
                << "row " << r + 2 << " column " << column;
        }
    }
}

// The limits for one numeric column, both inclusive.
struct Range {
    const char* column;
    double low;  // a value is 0 or lies in [low, high]
    double high;
};

// Zero means that an item lacks the bonus, so it passes for each column: ItemArmorAdd may be 0 or
// 1 to 10, but 0.5 or 11 fails.
TEST_F(ItemTable, BonusesArePlausible) {
    const Range ranges[] = {
        {"ItemStrengthAdd", 3, 25},     {"ItemAgilityAdd", 3, 25},  {"ItemIntelligenceAdd", 3, 25},
        {"ItemAttackAddA", 6, 60},      {"ItemHPAdd", 150, 800},    {"ItemMPAdd", 100, 500},
        {"ItemAttackSpeedAdd", 10, 60}, {"ItemArmorAdd", 1, 10},    {"ItemHPRegainA", 1, 5},
        {"ItemHPRegainB", 1, 5},        {"ItemMPRegainA", 50, 150}, {"ItemPrice", 50, 6000}};
    for (size_t r = 0; r < items->rows.size(); ++r) {
        for (const Range& range : ranges) {
            const double v = items->real(r, range.column);
            EXPECT_TRUE(v == 0 || (v >= range.low && v <= range.high))
                << "item " << items->text(r, "ItemSN") << " " << range.column << " = " << v;
        }
        // The range check lets a price of 0 through, so this rules it out separately.
        EXPECT_GT(items->integer(r, "ItemPrice"), 0);
    }
}

// Names are collected in a set to find duplicates, which matters because build texts refer to
// items by their Chinese name.
TEST_F(ItemTable, TextsAreFilledAndKeysAreOneLetterOrNone) {
    std::set<std::string> names;
    for (size_t r = 0; r < items->rows.size(); ++r) {
        const std::string sn = items->text(r, "ItemSN");
        EXPECT_FALSE(items->text(r, "ItenNameCN").empty()) << sn;
        EXPECT_FALSE(items->text(r, "ItemNameEN").empty()) << sn;
        EXPECT_FALSE(items->text(r, "ItemFunction").empty()) << sn;
        names.insert(items->text(r, "ItenNameCN"));
        const std::string key = items->text(r, "ItemSKey");
        // An item without a shortcut key holds "-" rather than an empty text; otherwise the key is
        // a single capital letter.
        EXPECT_TRUE(key == "-" || (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z'))
            << sn << " key '" << key << "'";
        const std::string available = items->text(r, "ItemAvailable");
        EXPECT_TRUE(available == "0" || available == "1") << sn;
    }
    EXPECT_EQ(names.size(), 144u) << "two items share a Chinese name";
}

// Splits each build text into its part names and looks each of them up. All names are gathered
// first, because a recipe may name an item from a later row.
TEST_F(ItemTable, BuildTextsNameExistingItems) {
    std::set<std::string> names;
    for (size_t r = 0; r < items->rows.size(); ++r) {
        names.insert(items->text(r, "ItenNameCN"));
    }
    const std::string prefix = "合成:";
    for (size_t r = 0; r < items->rows.size(); ++r) {
        const std::string built = items->text(r, "ItemBuilt");
        // Basic items carry this fixed text in place of a recipe.
        if (built == "基础物品") {
            continue;
        }
        // rfind with start position 0 can match nowhere but at the beginning, so this is a test
        // for the prefix.
        ASSERT_EQ(built.rfind(prefix, 0), 0u) << items->text(r, "ItemSN") << ": " << built;
        std::string rest = built.substr(prefix.size());
        size_t at = 0;
        // The condition includes the end position, so an empty recipe or one that ends in " + "
        // yields an empty part, which fails the lookup instead of passing unnoticed.
        while (at <= rest.size()) {
            const size_t plus = rest.find(" + ", at);
            // For "A + B" the separator is found at 1, giving "A"; the search resumes at 4, finds
            // no more, and npos takes the rest, "B".
            const std::string part = rest.substr(at, plus == std::string::npos ? plus : plus - at);
            EXPECT_TRUE(names.count(part)) << items->text(r, "ItemSN") << " names '" << part << "'";
            if (plus == std::string::npos) {
                break;
            }
            at = plus + 3;
        }
    }
}

// Keeps the description a player reads in step with the columns, in one direction: each nonzero
// bonus in these columns must be stated, but extra text is allowed.
TEST_F(ItemTable, FunctionTextsStateTheBonusColumns) {
    const std::pair<const char*, const char*> labels[] = {
        {"ItemAttackAddA", " 攻击力"},  {"ItemHPAdd", " 生命值"},
        {"ItemMPAdd", " 魔法值"},       {"ItemAttackSpeedAdd", " 攻击速度"},
        {"ItemArmorAdd", " 护甲"},      {"ItemHPRegainA", " 生命恢复"},
        {"ItemMPRegainA", "% 魔法恢复"}};
    for (size_t r = 0; r < items->rows.size(); ++r) {
        const std::string function = items->text(r, "ItemFunction");
        const std::string sn = items->text(r, "ItemSN");
        for (const auto& [column, label] : labels) {
            const std::string value = items->text(r, column);
            if (value != "0") {
                // The plus sign and the label enclose the number, so a value of 5 is not satisfied
                // by "+50". The value is the cell's own text, so the description must write it the
                // same way.
                EXPECT_NE(function.find("+" + value + label), std::string::npos)
                    << "item " << sn << " gives " << column << " " << value << ": " << function;
            }
        }
        const int s = items->integer(r, "ItemStrengthAdd");
        const int a = items->integer(r, "ItemAgilityAdd");
        const int i = items->integer(r, "ItemIntelligenceAdd");
        // Three equal nonzero attributes must be stated as one all-attributes phrase: 10, 10, 10
        // needs "+10 全属性", while 10, 10, 0 needs separate strength and agility phrases.
        if (s != 0 && s == a && a == i) {
            EXPECT_NE(function.find("+" + std::to_string(s) + " 全属性"), std::string::npos) << sn;
            continue;
        }
        const std::pair<int, const char*> attributes[] = {{s, " 力量"}, {a, " 敏捷"}, {i, " 智力"}};
        for (const auto& [value, label] : attributes) {
            if (value != 0) {
                EXPECT_NE(function.find("+" + std::to_string(value) + label), std::string::npos)
                    << "item " << sn << ": " << function;
            }
        }
    }
}

// Covers the items whose effects follow fixed rules, tying the wording to the serial numbers. A
// serial appears more than once when its description must state several effects.
TEST_F(ItemTable, RuleItemsDescribeTheirRulesAndCarryNoConflictingBonus) {
    struct Rule {
        int serial;
        const char* text;  // what the description must say
    };
    const Rule rules[] = {{18, "+55 移动速度"},   {56, "+10% 移动速度"}, {61, "+12% 移动速度"},
                          {69, "+10% 移动速度"},  {73, "+10 护甲"},      {73, "+5护甲"},
                          {87, "+25 移动速度"},   {98, "+5护甲"},        {98, "+15%基础攻击力"},
                          {98, "+0.8魔法恢复"},   {99, "+65 移动速度"},  {102, "+1 护甲"},
                          {102, "+0.65魔法恢复"}, {105, "+4 生命恢复"},  {107, "+5%移动速度"},
                          {109, "+95 移动速度"},  {110, "+60 移动速度"}, {111, "+60 移动速度"},
                          {135, "+60 移动速度"},  {136, "+60 移动速度"}};
    for (const Rule& rule : rules) {
        const size_t r = rowOf(rule.serial);
        // The match is on exact text, spacing included: item 73 needs "+10 护甲" with a space and
        // "+5护甲" without one.
        EXPECT_NE(items->text(r, "ItemFunction").find(rule.text), std::string::npos)
            << "item " << rule.serial << " should say " << rule.text;
        EXPECT_EQ(items->text(r, "ItemAvailable"), "1") << "rule item " << rule.serial;
    }
    // The armour of these three comes from their rules alone.
    for (int serial : {73, 98, 102}) {
        // A nonzero value here would state armour in the column in addition to what the rule
        // gives.
        EXPECT_EQ(items->real(rowOf(serial), "ItemArmorAdd"), 0) << serial;
    }
    // The regeneration ring gives its regeneration through ItemHPRegainA.
    EXPECT_GT(items->real(rowOf(105), "ItemHPRegainA"), 0);
    // Duplicates of these lose attack speed, so they must give some.
    EXPECT_GE(items->integer(rowOf(73), "ItemAttackSpeedAdd"), 20);
    // The minimum differs by item: 20 for item 73 and 5 for item 107.
    EXPECT_GE(items->integer(rowOf(107), "ItemAttackSpeedAdd"), 5);
}

// Bounds the number of hidden items to 4 to 6, so that both offered and hidden items occur in the
// sample data.
TEST_F(ItemTable, AFewItemsAreNotOffered) {
    int unavailable = 0;
    for (size_t r = 0; r < items->rows.size(); ++r) {
        unavailable += items->text(r, "ItemAvailable") == "0" ? 1 : 0;
    }
    EXPECT_GE(unavailable, 4);
    EXPECT_LE(unavailable, 6);
}

// Derives the expected attribute from the serial alone and compares it with HeroQuality, so moving
// a hero to another serial can break this test.
TEST(HeroTable, EverySerialOnceWithTheAttributeOfItsTavern) {
    const SampleTable heroes = readSampleTable("heroes.csv");
    ASSERT_EQ(heroes.rows.size(), 144u);
    std::set<int> serials;
    for (size_t r = 0; r < heroes.rows.size(); ++r) {
        const int serial = heroes.integer(r, "HeroSN");
        serials.insert(serial);
        // Taverns 1-4 hold intelligence heroes (3), 5-8 agility (2), 9-12 strength (1).
        const int tavern = (serial - 1) / 12 + 1;
        // At the borders: serial 48 is in tavern 4 and expects 3, serial 49 in tavern 5 expects 2,
        // and serial 97 in tavern 9 expects 1.
        const int attribute = tavern <= 4 ? 3 : tavern <= 8 ? 2 : 1;
        EXPECT_EQ(heroes.integer(r, "HeroQuality"), attribute) << "hero " << serial;
    }
    EXPECT_EQ(serials.size(), 144u);
    EXPECT_EQ(*serials.begin(), 1);
    EXPECT_EQ(*serials.rbegin(), 144);
}

}  // namespace
