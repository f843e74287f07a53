// Which name of an item the interface shows, in each language.
#include "display/ItemNames.h"

#include <gtest/gtest.h>

#include "display/Language.h"
#include "model/ItemRanking.h"

namespace {

using display::Language;

// Items with an English name, an empty one, a NULL one, and no name at all.
jet::Table itemTable() {
    // The four rows cover each way a name can be lacking; an empty text and a NULL are different
    // values in the table but must lead to the same fallback.
    jet::Table items("ItemData", {{"ItemSN", jet::ColumnType::Long},
                                  {"ItenNameCN", jet::ColumnType::Text},
                                  {"ItemNameEN", jet::ColumnType::Text}});
    items.addRow({jet::Value::ofInteger(98), jet::Value::ofText("晨星战旗"),
                  jet::Value::ofText("Morningstar Banner")});
    items.addRow({jet::Value::ofInteger(7), jet::Value::ofText("铁木枝"), jet::Value::ofText("")});
    items.addRow({jet::Value::ofInteger(8), jet::Value::ofText("苔衣护符"), jet::Value{}});
    items.addRow({jet::Value::ofInteger(9), jet::Value::ofText(""), jet::Value::ofText("Salve")});
    return items;
}

class ItemNames : public ::testing::Test {
  protected:
    // The loop ends with English in force, so the language has to be put back.
    void TearDown() override { display::setInterfaceLanguage(Language::Chinese, nullptr); }
};

// The fallback goes one way only: English falls back to the stored name, but Chinese does not fall
// back to English, so serial 9 stays empty there.
TEST_F(ItemNames, EnglishWhereTheDataHasItTheStoredNameElsewhereAndInChinese) {
    const jet::Table items = itemTable();
    struct Case {
        std::int32_t serial;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {98, "晨星战旗", "Morningstar Banner"},
        {7, "铁木枝", "铁木枝"},      // an empty English name
        {8, "苔衣护符", "苔衣护符"},  // a NULL one
        {9, "", "Salve"},             // no stored name
        {1234, "", ""},               // no such item
    };
    for (const Language language : {Language::Chinese, Language::English}) {
        // No catalogue is needed, since item names come from the data and not from translate().
        display::setInterfaceLanguage(language, nullptr);
        for (const Case& c : cases) {
            const std::string expected = language == Language::English ? c.english : c.chinese;
            EXPECT_EQ(display::itemName(items, c.serial), expected)
                << c.serial << " " << display::languageCode(language);
            // The same rule is checked through the second overload. The catalogue item carries
            // both names whatever the language, and display::itemName() chooses between them when
            // it is called.
            builds::CatalogItem item;
            item.serial = c.serial;
            item.name = builds::itemName(items, c.serial);
            item.englishName = builds::itemEnglishName(items, c.serial);
            EXPECT_EQ(display::itemName(item), expected)
                << c.serial << " " << display::languageCode(language);
        }
    }
}

}  // namespace
