// The items as a player finds them (name, shop, what they raise), on the sample tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/BuildEvaluation.h"
#include "model/ItemCatalog.h"
#include "tests/support/SampleStoreTables.h"

namespace {

using builds::Figure;

// The hero record is read by the serial stored in the build, so the record and the build can't
// disagree. Hero 50 stays fixed and only the level is left to the caller.
std::vector<builds::CatalogItem> catalogAtLevel(std::int32_t level) {
    builds::Build build;
    build.heroSN = 50;
    build.level = level;
    build.slots = {98, 98, 98, 98, 98, 98};  // not read: each item is measured alone
    return builds::itemCatalog(builds::readHero(test_support::sampleHeroes(), build.heroSN), build,
                               test_support::sampleItems());
}

// The returned reference points into the vector passed in, so callers keep the catalog in a local
// variable for as long as they use the item.
const builds::CatalogItem& itemOf(const std::vector<builds::CatalogItem>& catalog,
                                  std::int32_t serial) {
    const auto found =
        std::find_if(catalog.begin(), catalog.end(),
                     [&](const builds::CatalogItem& item) { return item.serial == serial; });
    EXPECT_NE(found, catalog.end()) << serial;
    return *found;
}

// Looks for the figure anywhere in the list, so it says nothing about the order or about what else
// the item raises.
bool raises(const builds::CatalogItem& item, Figure figure) {
    return std::find(item.raises.begin(), item.raises.end(), figure) != item.raises.end();
}

TEST(ItemCatalogTest, HoldsEveryItemOfTheTableByNameAndShopSoldOrNot) {
    const auto catalog = catalogAtLevel(5);
    // A wrong count ends the test here, before single items are looked up by serial.
    ASSERT_EQ(catalog.size(), 144u);
    EXPECT_TRUE(std::is_sorted(catalog.begin(), catalog.end(),
                               [](const auto& a, const auto& b) { return a.serial < b.serial; }));
    struct Case {
        std::int32_t serial;
        const char* name;
        std::int32_t shop;
        bool sold;
    };
    // Serials 12 and 13 lie on either side of the change from shop 1 to shop 2. Serial 120 isn't
    // sold, yet it must still be in the catalog with its shop.
    for (const Case& c : {Case{1, "铁木枝", 1, true}, Case{12, "", 1, true}, Case{13, "", 2, true},
                          Case{120, "命运纺锤", 10, false}}) {
        const builds::CatalogItem& item = itemOf(catalog, c.serial);
        // A case without a name skips only this comparison; its shop and its sold flag are still
        // checked.
        if (*c.name != '\0') {
            EXPECT_EQ(item.name, c.name) << c.serial;
        }
        EXPECT_EQ(item.shop, c.shop) << c.serial;
        EXPECT_EQ(item.sold, c.sold) << c.serial;
    }
    EXPECT_EQ(itemOf(catalog, 1).englishName, "Ironwood Twig");
    EXPECT_EQ(itemOf(catalog, 120).englishName, "Spindle of Fate");
}

TEST(ItemCatalogTest, NamesTheFiguresAnItemRaisesAloneWhereLowerIsBetterToo) {
    const auto catalog = catalogAtLevel(5);
    // +3 to every attribute: strength, agility, intelligence and what follows from them.
    const builds::CatalogItem& twig = itemOf(catalog, 1);
    for (const Figure figure : {Figure::Strength, Figure::Agility, Figure::Intelligence,
                                Figure::HitPoints, Figure::Mana}) {
        EXPECT_TRUE(raises(twig, figure)) << builds::figureInfo(figure).key;
    }
    EXPECT_FALSE(raises(twig, Figure::Level));
    EXPECT_FALSE(raises(twig, Figure::Price));
    // +2 hit point regeneration, nothing else.
    const builds::CatalogItem& charm = itemOf(catalog, 2);
    // Comparing the whole list also fails on an extra figure, which a call to raises would let
    // through.
    EXPECT_EQ(charm.raises, std::vector<Figure>{Figure::HpRegen});
    // Agility shortens the attack interval: lower is better there.
    EXPECT_EQ(raises(twig, Figure::AttackInterval), raises(twig, Figure::AttackSpeed));
}

}  // namespace
