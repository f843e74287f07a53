// A player's search of items: by serial number, by name, by the words of an item.
#include "display/ItemSearch.h"

#include <gtest/gtest.h>

#include <cstring>

#include "display/Language.h"

namespace {

using display::ItemSearch;

class ItemSearchTest : public ::testing::Test {
  protected:
    // Item words and figure names follow the interface language, so a test that left English
    // behind would change the next one.
    void TearDown() override { display::setInterfaceLanguage(display::Language::Chinese, nullptr); }
};

// "Armour" has a capital so that the search "armOUR" shows that case is ignored in the words as
// well as in the name.
const std::vector<std::string> kWords{"商店9", "敏捷", "Armour"};

// A search is trimmed first. If the rest is a whole number, with or without "#" or "+", it is
// compared with the serial alone; otherwise it is text, found anywhere in the name or in a word.
// Spaces inside a text count, so "战 旗" does not find 晨星战旗.
TEST_F(ItemSearchTest, FindsBySerialNumberNameOrWordAsTheWorkbenchReadsASearch) {
    struct Case {
        const char* search;
        std::int32_t serial;
        const char* name;
        bool found;
        // True only for a text search; an empty search or a number is settled without the words,
        // so a caller can tell whether it needs them.
        bool readsWords;
    };
    // "#-1" still reads as a number, so it finds nothing and does not turn into a text search.
    // 99999999999 is beyond the 32-bit serial, whose largest value is 2147483647.
    const Case cases[] = {
        {"", 98, "晨星战旗", true, false},  // an empty search finds every item
        {" \t ", 98, "晨星战旗", true, false},
        {"98", 98, "晨星战旗", true, false},
        {"#98", 98, "晨星战旗", true, false},
        {" # 98 ", 98, "晨星战旗", true, false},
        {"+98", 98, "晨星战旗", true, false},
        {"98", 99, "98号", false, false},  // a number looks for the serial, not the name
        {"#-1", 98, "晨星战旗", false, false},
        {"9８", 98, "晨星战旗", false, true},            // a full-width digit is text
        {"99999999999", 98, "99999999999", true, true},  // too large a number is text
        {"#", 98, "晨星战旗", false, true},
        {"战旗", 98, "晨星战旗", true, true},
        {"\u3000战旗\u3000", 98, "晨星战旗", true, true},  // the ideographic space
        {"\u00a0战旗\u2003", 98, "晨星战旗", true, true},
        {"战 旗", 98, "晨星战旗", false, true},
        {"BANNER", 98, "Morningstar Banner", true, true},
        {"商店9", 98, "晨星战旗", true, true},  // the words
        {"敏捷", 98, "晨星战旗", true, true},
        {"armOUR", 98, "晨星战旗", true, true},
        {"智力", 98, "晨星战旗", false, true},
    };
    for (const Case& c : cases) {
        const ItemSearch search(c.search);
        EXPECT_EQ(search.matches(c.serial, c.name, kWords), c.found) << '"' << c.search << '"';
        EXPECT_EQ(search.readsWords(), c.readsWords) << '"' << c.search << '"';
    }
    // Without words, only the name is read.
    EXPECT_FALSE(ItemSearch("敏捷").matches(98, "晨星战旗", {}));
    // The name is enough for a match when the word list is empty.
    EXPECT_TRUE(ItemSearch("星").matches(98, "晨星战旗", {}));
}

TEST_F(ItemSearchTest, AnItemsWordsAreItsShopAndTheFiguresItRaisesInTheInterfacesLanguage) {
    builds::CatalogItem item;
    item.serial = 98;
    item.shop = 9;
    item.raises = {builds::Figure::Agility, builds::Figure::Armour};
    // The shop comes first, then the figures in the order of raises.
    EXPECT_EQ(display::itemSearchWords(item), (std::vector<std::string>{"商店9", "敏捷", "护甲"}));
    item.raises.clear();
    EXPECT_EQ(display::itemSearchWords(item), std::vector<std::string>{"商店9"});

    display::setInterfaceLanguage(display::Language::English, [](const char* context,
                                                                 const char* source) {
        const std::string text = source;
        // The catalogue is given the pattern with its %1, and the shop number is filled in
        // afterwards: "商店%1" becomes "Shop %1", then "Shop 9".
        if (std::strcmp(context, "ItemPicker") == 0 && text == "商店%1") {
            return std::string("Shop %1");
        }
        return std::strcmp(context, "BuildFigures") == 0 && text == "护甲" ? std::string("Armour")
                                                                           : text;
    });
    item.raises = {builds::Figure::Armour};
    // The words are plain strings in the language of this call, so they must be built again after
    // a change of language.
    const std::vector<std::string> words = display::itemSearchWords(item);
    EXPECT_EQ(words, (std::vector<std::string>{"Shop 9", "Armour"}));
    EXPECT_TRUE(ItemSearch("shop 9").matches(98, "Morningstar Banner", words));
    // Only the words of the current language are searched; the Chinese shop word no longer finds
    // the item.
    EXPECT_FALSE(ItemSearch("商店9").matches(98, "Morningstar Banner", words));
}

}  // namespace
