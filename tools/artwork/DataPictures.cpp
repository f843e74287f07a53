/*
 * Turns the hero and item tables into looks, and the looks into picture files or one contact
 * sheet. The tables are read first, by heroLooks and itemLooks, which throw on a missing column or
 * a malformed number, so bad data is found before anything is drawn. writeDataPictures then
 * creates the shared folders and the few common icons on the calling thread and spreads heroes,
 * then items, over worker threads. dataContactSheet draws from the same looks without touching the
 * disk.
 */
#include "tools/artwork/DataPictures.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/artwork/Canvas.h"
#include "tools/artwork/ContactSheet.h"
#include "tools/artwork/GifWriter.h"
#include "tools/artwork/InterfaceArt.h"
#include "tools/artwork/Palette.h"

namespace artwork {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kFigureFrames = 12;
constexpr int kFigureDelayCentiseconds = 9;

// Numbers of the sample tables are C-locale decimals, whatever the user's locale.
template <class Number>
Number parseNumber(const std::string& text, const char* what) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so the whole text must be
    // consumed: "12a", " 12" and "+12" are all refused. A value too large for Number sets error.
    if (error != std::errc() || stop != end || text.empty()) {
        throw std::runtime_error(std::string("not a number in ") + what + ": '" + text + "'");
    }
    return value;
}

// A fraction such as "3.5" is refused rather than cut to 3, because parsing stops at the point.
int wholeNumber(const std::string& text, const char* what) {
    return parseNumber<int>(text, what);
}

double realNumber(const std::string& text, const char* what) {
    return parseNumber<double>(text, what);
}

void makeFolder(const QString& path) {
    // mkpath also creates missing parents and succeeds when the folder already exists, so repeated
    // runs work.
    if (!QDir().mkpath(path)) {
        throw std::runtime_error("cannot create folder " + path.toStdString());
    }
}

void saveJpeg(const QImage& picture, const QString& path) {
    if (!picture.save(path, "JPG", kJpegQuality)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void saveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // A short write counts as a failure, just like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Runs work(0) ... work(count - 1) on a few threads; painting onto QImage and
// writing picture files are safe outside the GUI thread. The first failure stops
// the remaining work and is rethrown here.
template <class Work>
void forEachInParallel(size_t count, const Work& work) {
    // hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
    // worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    // Workers draw indexes from this shared counter, so each index is handed out once and a slow
    // item does not hold up the others.
    std::atomic<size_t> next{0};
    // Each worker writes to its own slot and the slots are read after the joins, so no lock is
    // needed.
    std::vector<std::exception_ptr> errors(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        // w is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, w] {
            try {
                for (size_t i = next++; i < count; i = next++) {
                    work(i);
                }
            } catch (...) {
                // An exception that left the thread function would end the program, so it is
                // carried over to the calling thread.
                errors[w] = std::current_exception();
                // Moves the counter to the end: the other workers finish the item in hand and then
                // find nothing more to do.
                next = count;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // If several workers failed, the error of the lowest-numbered one is rethrown and the others
    // are dropped.
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

}  // namespace

// The match is exact, including case, and the first of two equal names wins.
size_t TextTable::column(const std::string& name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return i;
        }
    }
    throw std::runtime_error("table has no column " + name);
}

std::vector<HeroLook> heroLooks(const TextTable& heroes) {
    // Columns are looked up once, before the rows, so a missing one throws even for a table
    // without rows.
    const size_t sn = heroes.column("HeroSN");
    const size_t quality = heroes.column("HeroQuality");
    const size_t name = heroes.column("HeroName");
    const size_t skills[4] = {heroes.column("Skill1Name"), heroes.column("Skill2Name"),
                              heroes.column("Skill3Name"), heroes.column("Skill4Name")};
    std::vector<HeroLook> looks;
    for (const auto& row : heroes.rows) {
        HeroLook look;
        // at() throws std::out_of_range for a row shorter than the header, instead of reading past
        // its end.
        look.serial = wholeNumber(row.at(sn), "HeroSN");
        look.attribute = wholeNumber(row.at(quality), "HeroQuality");
        // The faction has no column of its own; it follows from the serial number.
        look.faction = factionOfHero(look.serial);
        look.nameGlyph = firstGlyph(row.at(name));
        for (int k = 0; k < 4; ++k) {
            look.skillGlyphs[static_cast<size_t>(k)] = firstGlyph(row.at(skills[k]));
        }
        looks.push_back(look);
    }
    return looks;
}

std::vector<ItemLook> itemLooks(const TextTable& items) {
    const size_t sn = items.column("ItemSN");
    // The text must match the table's header letter for letter, or column() throws.
    const size_t name = items.column("ItenNameCN");
    const size_t strength = items.column("ItemStrengthAdd");
    const size_t agility = items.column("ItemAgilityAdd");
    const size_t intelligence = items.column("ItemIntelligenceAdd");
    const size_t attack = items.column("ItemAttackAddA");
    const size_t hp = items.column("ItemHPAdd");
    const size_t mp = items.column("ItemMPAdd");
    const size_t speed = items.column("ItemAttackSpeedAdd");
    const size_t armour = items.column("ItemArmorAdd");
    const size_t hpRegen = items.column("ItemHPRegainA");
    const size_t mpRegen = items.column("ItemMPRegainA");
    std::vector<ItemLook> looks;
    for (const auto& row : items.rows) {
        ItemLook look;
        look.serial = wholeNumber(row.at(sn), "ItemSN");
        // Twelve serial numbers share a shop: 1 to 12 give shop 1, and 13 gives 12 / 12 + 1 = 2.
        look.shop = (look.serial - 1) / 12 + 1;
        look.nameGlyph = firstGlyph(row.at(name));
        ItemBonuses bonuses;
        bonuses.strength = wholeNumber(row.at(strength), "ItemStrengthAdd");
        bonuses.agility = wholeNumber(row.at(agility), "ItemAgilityAdd");
        bonuses.intelligence = wholeNumber(row.at(intelligence), "ItemIntelligenceAdd");
        bonuses.attack = wholeNumber(row.at(attack), "ItemAttackAddA");
        bonuses.hitPoints = wholeNumber(row.at(hp), "ItemHPAdd");
        bonuses.mana = wholeNumber(row.at(mp), "ItemMPAdd");
        bonuses.attackSpeed = wholeNumber(row.at(speed), "ItemAttackSpeedAdd");
        // Armour and the two regeneration values may have fractions, unlike the whole-number
        // bonuses above.
        bonuses.armour = realNumber(row.at(armour), "ItemArmorAdd");
        bonuses.hitPointRegeneration = realNumber(row.at(hpRegen), "ItemHPRegainA");
        bonuses.manaRegeneration = realNumber(row.at(mpRegen), "ItemMPRegainA");
        // Must come after all bonuses are filled in, since the motif is chosen from them.
        look.motif = chooseMotif(look.serial, bonuses);
        looks.push_back(look);
    }
    return looks;
}

void writeDataPictures(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items,
                       const QString& dataFolder) {
    const QDir data(dataFolder);
    const QString other = data.filePath(QStringLiteral("Image/Other"));
    const QString itemFolder = data.filePath(QStringLiteral("Image/Item"));
    makeFolder(other);
    makeFolder(itemFolder);
    // The shared parent first, so the threads below only ever create their own folder.
    makeFolder(data.filePath(QStringLiteral("Image/Hero")));

    for (int attribute = 1; attribute <= 3; ++attribute) {
        saveJpeg(attributeIcon(attribute, 25), other + QStringLiteral("/%1.jpg").arg(attribute));
    }
    saveJpeg(armourIcon(25), other + QStringLiteral("/4.jpg"));
    saveJpeg(attackIcon(25), other + QStringLiteral("/5.jpg"));
    saveJpeg(authorPicture(64), other + QStringLiteral("/my.jpg"));

    // Serial numbers must be unique, as they name the folders: two heroes sharing one would have
    // two threads writing the same files. The captured references stay valid because the call
    // returns only after all threads have joined.
    forEachInParallel(heroes.size(), [&](size_t i) {
        const HeroLook& hero = heroes[i];
        const QString folder = data.filePath(QStringLiteral("Image/Hero/%1").arg(hero.serial));
        makeFolder(folder);
        saveJpeg(heroPortrait(hero, 64), folder + QStringLiteral("/1.jpg"));
        for (int skill = 1; skill <= 4; ++skill) {
            // Skills 1 to 4 go to 3.jpg to 6.jpg.
            saveJpeg(skillIcon(hero, skill, 64), folder + QStringLiteral("/%1.jpg").arg(skill + 2));
        }
        saveBytes(
            encodeAnimatedGif(heroFigureFrames(hero, kFigureFrames, 120), kFigureDelayCentiseconds),
            folder + QStringLiteral("/character.gif"));
    });
    // Starts once every hero is done; a failure among the heroes leaves by exception, so no item
    // icon is written then.
    forEachInParallel(items.size(), [&](size_t i) {
        const ItemLook& item = items[i];
        saveJpeg(itemIcon(item, 64), itemFolder + QStringLiteral("/%1.jpg").arg(item.serial));
    });
}

QImage dataContactSheet(const std::vector<HeroLook>& heroes, const std::vector<ItemLook>& items) {
    constexpr size_t kColumns = 12;
    std::vector<SheetTile> tiles;
    for (const HeroLook& hero : heroes) {
        tiles.push_back({QStringLiteral("英雄 %1").arg(hero.serial), heroPortrait(hero, 64)});
    }
    // The items start on a row of their own.
    while (tiles.size() % kColumns != 0) {
        // A default tile has a null picture, which contactSheet leaves blank. 14 heroes get 10
        // such tiles, filling up to 24; no heroes get none.
        tiles.push_back({});
    }
    for (const ItemLook& item : items) {
        tiles.push_back({QStringLiteral("物品 %1").arg(item.serial), itemIcon(item, 64)});
    }
    return contactSheet(tiles, kColumns, 64);
}

}  // namespace artwork
