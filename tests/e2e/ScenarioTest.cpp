// A player's sessions through `vexasim --script` on the sample Data folder: pick a
// hero, level it, buy items, type extras, export, open the skill list. The expected
// values come from the sample tables and from the statistics rules, never from an
// earlier run of the program.
#include <cmath>
#include <set>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/e2e/VexasimRun.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/SampleTables.h"

namespace {

using test_support::SampleRow;
using test_support::sampleRow;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// std::stoi throws on a text that does not start with a number, so an empty cell fails the test
// instead of counting as 0.
int csvInt(const SampleRow& row, const char* column) {
    return std::stoi(row.at(column));
}

// Counts colours to tell a painted window from a bare one, which has few.
int distinctColours(const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

// Ends each copy with a line break, so the results can be joined; zero times gives an empty text,
// which adds no script line.
QString repeated(const QString& line, int times) {
    QString script;
    for (int i = 0; i < times; ++i) {
        script += line + QLatin1Char('\n');
    }
    return script;
}

// A value that is no array gives an empty list.
QStringList lines(const QJsonValue& array) {
    QStringList out;
    for (const QJsonValue& line : array.toArray()) {
        out << line.toString();
    }
    return out;
}

// Item numbers in slot order, where 0 marks an empty slot; index 0 is slot 1.
std::vector<int> itemSlots(const VexasimRun& run) {
    std::vector<int> out;
    for (const QJsonValue& slot : run.state.value("intItemSlot").toArray()) {
        out.push_back(slot.toInt());
    }
    return out;
}

// Hit points and the live panel agree with the rule: 19 per point of strength
// gained above the base, plus the base and the items' hit points.
void expectHitPointsFollowStrength(const VexasimRun& run) {
    const QJsonObject hero = run.hero();
    // At level 1 with 10 typed as extra strength, intHeroStreX equals intHeroStre0 and
    // intHeroStreE is 10, so the bracket is 10 and adds 190 hit points to the base.
    const int expected = (hero["intHeroStreX"].toInt() + hero["intHeroStreE"].toInt() -
                          hero["intHeroStre0"].toInt()) *
                             19 +
                         hero["intHeroHP0"].toInt() + run.item()["intItemHPP"].toInt();
    EXPECT_EQ(hero["intHeroHPX"].toInt(), expected);
    // The label is checked besides the record, so a panel that was not refreshed after a
    // recalculation fails too.
    EXPECT_EQ(run.control("stxtHPX")["text"].toString(), QString::number(expected));
}

const QString kPickHero39 = QStringLiteral("tavern 4\nportrait 3\n");

TEST(StartUp, TheSameSeedGivesTheSameFirstSelection) {
    AppFolder folder;
    const VexasimRun first = runVexasim(folder, QString());
    const VexasimRun second = runVexasim(folder, QString());
    ASSERT_EQ(first.exitCode, 0) << first.standardError.toStdString();
    // Comparing the raw bytes covers the whole state, not only the fields looked at below.
    EXPECT_EQ(first.stateBytes, second.stateBytes);

    // A random tavern, one of its first three heroes, one of the first ten shops.
    const int pub = first.state["intPubNo"].toInt();
    const int hero = first.hero()["intHeroSN"].toInt();
    EXPECT_GE(pub, 1);
    EXPECT_LE(pub, 12);
    // Tavern 4, for example, holds heroes 37 to 48, and its first three are 37 to 39.
    EXPECT_GE(hero, (pub - 1) * 12 + 1);
    EXPECT_LE(hero, (pub - 1) * 12 + 3);
    EXPECT_GE(first.state["intShopNo"].toInt(), 1);
    EXPECT_LE(first.state["intShopNo"].toInt(), 10);
    EXPECT_EQ(first.hero()["intHeroLvl"].toInt(), 1);
    EXPECT_TRUE(first.state["window"]["Form1"]["visible"].toBool());
    EXPECT_TRUE(first.state["messages"].toArray().isEmpty());
    EXPECT_FALSE(first.state["endRequested"].toBool());
    // The skill list window exists from start-up on, hidden.
    EXPECT_FALSE(first.state["window"]["Form2"]["visible"].toBool(true));
}

TEST(StartUp, SeedsChooseDifferentHeroes) {
    AppFolder folder;
    QSet<int> heroes;
    for (int seed = 1; seed <= 6; ++seed) {
        const VexasimRun run =
            runVexasim(folder, QString(), {QStringLiteral("--seed"), QString::number(seed)});
        heroes.insert(run.hero()["intHeroSN"].toInt());
    }
    // Asks only for more than one hero among six seeds, because two different seeds may well pick
    // the same one.
    EXPECT_GT(heroes.size(), 1);
}

TEST(StartUp, WithoutADataStoreTheMessageIsRecordedAndTheWindowStaysHidden) {
    AppFolder empty(false);
    // The script holds an action whose effect would show in the level, which proves below that it
    // was not performed.
    const VexasimRun run = runVexasim(empty, QStringLiteral("level up\n"));
    // The program ended on a failure: the state is written and the run says so.
    ASSERT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    const QJsonArray messages = run.state["messages"].toArray();
    // Must hold before the first message is read.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().startsWith(QString::fromUtf8("程序初始化错误\r")));
    EXPECT_TRUE(run.state["endRequested"].toBool());
    // The default of true makes a missing entry fail the check instead of passing as hidden. The
    // other toBool(true) calls inside EXPECT_FALSE do the same.
    EXPECT_FALSE(run.state["window"]["Form1"]["visible"].toBool(true));
    // The program had ended: the level button was never pressed.
    EXPECT_EQ(run.hero()["intHeroLvl"].toInt(), 1);
}

// Opening a FIFO for reading normally blocks until a writer comes, so a program that just opened
// the store would hang here instead of reporting a failure.
TEST(StartUp, AFifoForTheDataStoreFailsLikeAMissingOne) {
    AppFolder folder(false);
    const QString data = folder.path() + QStringLiteral("/Data");
    // The folder was made without Data, so the test creates it to hold the FIFO.
    ASSERT_TRUE(QDir().mkpath(data));
    test_support::makeHostile((data + QStringLiteral("/hsdata.mdb")).toStdString(),
                              test_support::HostileKind::Fifo);
    const VexasimRun run = runVexasim(folder, QStringLiteral("level up\n"));
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    const QJsonArray messages = run.state["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().startsWith(QString::fromUtf8("程序初始化错误\r")));
}

TEST(PickHero, ReadsTheHeroOfTheChosenPortrait) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The expectations come from the row with this serial number, so the test also proves that the
    // portrait leads to the right hero.
    const SampleRow row = sampleRow("heroes.csv", "HeroSN", 39);
    const QJsonObject hero = run.hero();
    EXPECT_EQ(run.state["intPubNo"].toInt(), 4);
    EXPECT_EQ(hero["intHeroSN"].toInt(), 39);
    // The column names and the record's names do not match up: the Chinese title comes from
    // HeroName, and the English name from HeroTitleEn.
    EXPECT_EQ(hero["strHeroTitlCN"].toString(), q(row.at("HeroName")));
    EXPECT_EQ(hero["strHeroNameEN"].toString(), q(row.at("HeroTitleEn")));
    EXPECT_EQ(hero["intHeroAttr"].toInt(), csvInt(row, "HeroQuality"));
    EXPECT_EQ(hero["intHeroStre0"].toInt(), csvInt(row, "initialStrength"));
    EXPECT_EQ(hero["intHeroHP0"].toInt(), csvInt(row, "initialHP"));
    // At level 1 without items or extras the hero has its base values.
    EXPECT_EQ(hero["intHeroStreX"].toInt(), hero["intHeroStre0"].toInt());
    EXPECT_EQ(hero["intHeroHPX"].toInt(), hero["intHeroHP0"].toInt());
    EXPECT_TRUE(run.control("imgHeroFace")["hasPicture"].toBool());
    EXPECT_TRUE(run.control("imgHero")["hasPicture"].toBool());
    // Only this hero has a skill list.
    EXPECT_TRUE(run.control("bbtnInvoke")["visible"].toBool());
    EXPECT_EQ(run.control("bbtnSave")["text"].toString(), QString::fromUtf8("保存信息"));
    EXPECT_TRUE(run.control("bbtnSave")["enabled"].toBool());
}

TEST(PickHero, AnotherHeroHasNoSkillListButton) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, QStringLiteral("tavern 4\nportrait 2\n"));
    // Portrait 2 of tavern 4 is (4 - 1) * 12 + 2 = 38.
    EXPECT_EQ(run.hero()["intHeroSN"].toInt(), 38);
    EXPECT_FALSE(run.control("bbtnInvoke")["visible"].toBool(true));
}

TEST(PickHero, AHiddenPortraitCannotBeClicked) {
    // Hero 11 is not available in the sample: its portrait is hidden.
    ASSERT_NE(sampleRow("heroes.csv", "HeroSN", 11).at("Available"), "1");
    AppFolder folder;
    // This run stops before the click and supplies the hero to compare with, since choosing a
    // tavern already selects one.
    const VexasimRun before = runVexasim(folder, QStringLiteral("tavern 1\n"));
    const VexasimRun after = runVexasim(folder, QStringLiteral("tavern 1\nportrait 11\n"));
    // An action that cannot be done does not fail the run: it is reported on standard error by
    // line and text, and the exit code stays 0.
    ASSERT_EQ(after.exitCode, 0);
    EXPECT_FALSE(after.control("imgHeroFace11")["visible"].toBool(true));
    EXPECT_EQ(after.hero()["intHeroSN"].toInt(), before.hero()["intHeroSN"].toInt());
    EXPECT_TRUE(after.standardError.contains("script line 2 (portrait 11)"));
}

// The ups are all clicked before the downs; level is what must remain after both.
struct LevelCase {
    int ups;
    int downs;
    int level;
};

class Level : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Level, StaysWithinOneToTwentyFiveAndDrivesTheStatistics) {
    const LevelCase& c = GetParam();
    AppFolder folder;
    const VexasimRun run =
        runVexasim(folder, kPickHero39 + repeated(QStringLiteral("level up"), c.ups) +
                               repeated(QStringLiteral("level down"), c.downs));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject hero = run.hero();
    EXPECT_EQ(hero["intHeroLvl"].toInt(), c.level);
    EXPECT_EQ(run.control("stxtLvl")["text"].toString(), QString::number(c.level));

    const SampleRow row = sampleRow("heroes.csv", "HeroSN", 39);
    // Level 1 has the initial strength, and each level above it adds one growth step, so level 25
    // adds 24.
    const double strength =
        (c.level - 1) * std::stod(row.at("StrengthGrow")) + csvInt(row, "initialStrength");
    // The tolerance allows for rounding in floating-point arithmetic.
    EXPECT_NEAR(hero["dblHeroStreX"].toDouble(), strength, 1e-9);
    // Truncates the program's own double, not the strength computed here: a tiny difference
    // between the two just below a whole number would otherwise change the integer by one.
    EXPECT_EQ(hero["intHeroStreX"].toInt(),
              static_cast<int>(std::trunc(hero["dblHeroStreX"].toDouble())));
    expectHitPointsFollowStrength(run);
}

// The cases reach each limit exactly and then go past it. With 30 ups and 1 down the level stops
// at 25 and drops to 24; if the surplus clicks were stored up, the single down would leave it at
// 25.
INSTANTIATE_TEST_SUITE_P(Clicks, Level,
                         ::testing::Values(LevelCase{0, 0, 1}, LevelCase{1, 0, 2},
                                           LevelCase{24, 0, 25}, LevelCase{30, 0, 25},
                                           LevelCase{30, 1, 24}, LevelCase{5, 2, 4},
                                           LevelCase{0, 3, 1}, LevelCase{30, 40, 1}));

TEST(Items, BoughtItemsFillTheSlotsAndAddUpTheirPrices) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39 + "shop 4\ngoods 1\ngoods 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.state["intShopNo"].toInt(), 4);
    // Goods are numbered like heroes, twelve to a shop: goods 1 of shop 4 is item (4 - 1) * 12 + 1
    // = 37.
    EXPECT_EQ(itemSlots(run), (std::vector<int>{37, 38, 0, 0, 0, 0}));
    const int price = csvInt(sampleRow("items.csv", "ItemSN", 37), "ItemPrice") +
                      csvInt(sampleRow("items.csv", "ItemSN", 38), "ItemPrice");
    EXPECT_EQ(run.item()["intItemSumMoney"].toInt(), price);
    // Looks for the number only, since the caption holds other text around it.
    EXPECT_TRUE(run.control("gboxItem")["text"].toString().contains(QString::number(price)));
    for (int slot = 1; slot <= 6; ++slot) {
        const QJsonObject picture = run.control(QStringLiteral("imgItem%1").arg(slot));
        // The two filled slots must show their picture and the four empty ones must hide it.
        EXPECT_EQ(picture["visible"].toBool(), slot <= 2) << slot;
    }
    EXPECT_TRUE(run.control("imgItem1")["hasPicture"].toBool());
    expectHitPointsFollowStrength(run);
}

TEST(Items, ASeventhItemFindsNoSlotAndAFreedSlotIsFilledFirst) {
    AppFolder folder;
    QString script = kPickHero39 + "shop 4\n";
    for (int goods = 1; goods <= 7; ++goods) {
        script += QStringLiteral("goods %1\n").arg(goods);
    }
    const VexasimRun full = runVexasim(folder, script);
    // The seventh purchase, item 43, is dropped: it neither replaces an item nor shifts the
    // others.
    EXPECT_EQ(itemSlots(full), (std::vector<int>{37, 38, 39, 40, 41, 42}));

    // Clicking slots 2 and 5 takes out items 38 and 41. Goods 12 is item 48 and goes into slot 2,
    // the first free one, while slot 5 stays empty and nothing moves up.
    const VexasimRun refilled = runVexasim(folder, script + "slot 2\nslot 5\ngoods 12\n");
    EXPECT_EQ(itemSlots(refilled), (std::vector<int>{37, 48, 39, 40, 0, 42}));
    EXPECT_TRUE(refilled.control("imgItem2")["visible"].toBool());
    EXPECT_FALSE(refilled.control("imgItem5")["visible"].toBool(true));
    int price = 0;
    // The five items still held; the sum must no longer contain the prices of the two taken out.
    for (const int item : {37, 48, 39, 40, 42}) {
        price += csvInt(sampleRow("items.csv", "ItemSN", item), "ItemPrice");
    }
    EXPECT_EQ(refilled.item()["intItemSumMoney"].toInt(), price);
}

TEST(Items, AHiddenGoodsPictureCannotBeBought) {
    // Item 47, goods 11 of shop 4, is not for sale in the sample.
    ASSERT_NE(sampleRow("items.csv", "ItemSN", 47).at("ItemAvailable"), "1");
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39 + "shop 4\ngoods 11\ngoods 12\n");
    EXPECT_FALSE(run.control("imgItemFace11")["visible"].toBool(true));
    // Item 48 lands in the first slot, so the refused purchase used up no slot and the script went
    // on after it.
    EXPECT_EQ(itemSlots(run), (std::vector<int>{48, 0, 0, 0, 0, 0}));
}

// The number taken from a text and the text left in the edit are separate, because some texts are
// kept as typed and others replaced.
struct ExtraCase {
    const char* typed;
    int value;
    const char* shown;  // the edit's text afterwards
};

class Extras : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(Extras, TypedStrengthRaisesHitPointsByNineteenAPoint) {
    const ExtraCase& c = GetParam();
    AppFolder folder;
    // The same hero without extras gives the hit points to measure the change from.
    const VexasimRun base = runVexasim(folder, kPickHero39);
    // The last line has no line break, and for the empty text nothing follows "set 1 ", which must
    // still be accepted as a valid line.
    const VexasimRun run =
        runVexasim(folder, kPickHero39 + QStringLiteral("set 1 ") + QString::fromUtf8(c.typed));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.hero()["intHeroExtraStre"].toInt(), c.value);
    EXPECT_EQ(run.control("editExtraStre")["text"].toString(), QString::fromUtf8(c.shown));
    EXPECT_EQ(run.hero()["intHeroStreE"].toInt(), c.value);
    // A negative extra lowers the hit points: -5 takes away 95.
    EXPECT_EQ(run.hero()["intHeroHPX"].toInt(), base.hero()["intHeroHPX"].toInt() + 19 * c.value);
    expectHitPointsFollowStrength(run);
}

// Texts that are no number count as 0 and the edit is rewritten to "0", while a readable one stays
// as typed, spaces included. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Texts, Extras,
                         ::testing::Values(ExtraCase{"10", 10, "10"}, ExtraCase{"", 0, "0"},
                                           ExtraCase{"abc", 0, "0"}, ExtraCase{" 7 ", 7, " 7 "},
                                           ExtraCase{"-5", -5, "-5"}, ExtraCase{"2.5", 2, "2.5"},
                                           ExtraCase{"3.5", 4, "3.5"},
                                           ExtraCase{"1e2", 100, "1e2"}));

// Six different values, so that two edits wired to each other's fields would be noticed.
TEST(Extras, EachEditSetsItsOwnField) {
    AppFolder folder;
    const VexasimRun run = runVexasim(
        folder,
        kPickHero39 + "set 1 1\nset 2 2\nset 3 3\nset 4 4\nset 5 5\nset 6 6\nclick-edit 3\n");
    const QJsonObject hero = run.hero();
    const char* fields[] = {"intHeroExtraStre", "intHeroExtraAgil", "intHeroExtraInte",
                            "intHeroExtraArmr", "intHeroExtraAtak", "intHeroExtraAtakB"};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(hero[fields[n]].toInt(), n + 1) << fields[n];
    }
    // A click into an edit selects its text and changes nothing.
    EXPECT_EQ(run.control("editExtraInte")["text"].toString(), QStringLiteral("3"));
    // The typed agility also reaches the computed statistic, not only the field that stores it.
    EXPECT_EQ(hero["intHeroAgilE"].toInt(), 2);
}

TEST(Extras, LevelExtrasAndItemsSurviveAChangeOfHero) {
    AppFolder folder;
    // The hero is changed last, after two level-ups, an extra and a purchase, so whatever a new
    // selection resets would be missing below.
    const VexasimRun run = runVexasim(
        folder, kPickHero39 + "level up\nlevel up\nset 1 5\nshop 4\ngoods 3\nportrait 2\n");
    EXPECT_EQ(run.hero()["intHeroSN"].toInt(), 38);
    EXPECT_EQ(run.hero()["intHeroLvl"].toInt(), 3);
    EXPECT_EQ(run.hero()["intHeroExtraStre"].toInt(), 5);
    EXPECT_EQ(itemSlots(run), (std::vector<int>{39, 0, 0, 0, 0, 0}));
    expectHitPointsFollowStrength(run);
}

TEST(Export, WritesTheHeroFileAndDisablesTheButton) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39 + "level up\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject button = run.control("bbtnSave");
    // The button itself reports the result, in place of its usual caption.
    EXPECT_EQ(button["text"].toString(), QString::fromUtf8("文件已经保存在-\\信息保存"));
    EXPECT_FALSE(button["enabled"].toBool(true));
    // The detail tab came to the top to reach the button.
    EXPECT_EQ(run.control("PageControl1")["activePage"].toString(), QStringLiteral("TabSheet2"));

    const QString title = run.hero()["strHeroTitlCN"].toString();
    // The file is named after the hero's Chinese title.
    QFile file(folder.path() + QString::fromUtf8("/信息保存/") + title + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("----------O.R.L.M----------\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // 42 lines, and one more for every line break inside a hero text (hero 39's
    // last skill has one).
    int breaks = 0;
    const QJsonObject hero = run.hero();
    for (auto field = hero.begin(); field != hero.end(); ++field) {
        // Only texts with these prefixes count, as other fields of the record do not go into the
        // file.
        const bool exported = field.key().startsWith(QStringLiteral("strHeroSkill")) ||
                              field.key().startsWith(QStringLiteral("strHeroTitl")) ||
                              field.key().startsWith(QStringLiteral("strHeroName"));
        if (exported) {
            breaks += static_cast<int>(field.value().toString().count(QLatin1Char('\n')));
        }
    }
    // Makes sure that the sample still has a text with a line break; without one the counts below
    // would not cover that case.
    EXPECT_EQ(breaks, 1);
    // With one break this is 43. Counting the CRLF pairs also shows that the break inside the text
    // is written as CRLF and not as a bare line feed.
    EXPECT_EQ(bytes.count("\r\n"), 42 + breaks);
    // The memo on the window has to hold as many lines as the file.
    EXPECT_EQ(lines(run.control("memoSave")["lines"]).size(), 42 + breaks);
}

TEST(Export, AFailedWriteSaysSoOnTheButtonAndASelectionEnablesItAgain) {
    AppFolder folder;
    // A file where the info folder should be: neither the folder nor the file can be made.
    QFile blocker(folder.path() + QString::fromUtf8("/信息保存"));
    // The file only has to exist under the folder's name; it is closed empty.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const VexasimRun failed = runVexasim(folder, kPickHero39 + "save\nsave\n");
    EXPECT_EQ(failed.control("bbtnSave")["text"].toString(), QString::fromUtf8("保存失败"));
    EXPECT_FALSE(failed.control("bbtnSave")["enabled"].toBool(true));
    EXPECT_TRUE(failed.standardError.contains("script line 4 (save)"));
    // The failure appears on the button alone; no message box is recorded.
    EXPECT_TRUE(failed.state["messages"].toArray().isEmpty());

    // Choosing the same portrait again is enough to restore the caption and enable the button.
    const VexasimRun again = runVexasim(folder, kPickHero39 + "save\nportrait 3\n");
    EXPECT_EQ(again.control("bbtnSave")["text"].toString(), QString::fromUtf8("保存信息"));
    EXPECT_TRUE(again.control("bbtnSave")["enabled"].toBool());
}

// The lines of a sample spell file that is in UTF-8.
QStringList spellFileLines(int spell) {
    QFile file(QStringLiteral(VEXA_SAMPLE_SOURCE "/Image/Hero/39/%1.txt").arg(spell));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Drops the byte order mark, which would otherwise stay as an invisible first character and
    // break the comparison with the memo.
    text.remove(QChar(0xFEFF));
    text.remove(QLatin1Char('\r'));
    QStringList out = text.split(QLatin1Char('\n'));
    // A final line break leaves an empty piece after the split, "a\nb\n" giving a, b and an empty
    // text, while the memo shows no such line.
    if (!out.isEmpty() && out.back().isEmpty()) {
        out.removeLast();
    }
    return out;
}

TEST(SkillList, OpensForHeroThirtyNineAndShowsTheSpellText) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39 + "skills\nspell 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.state["window"]["Form2"]["visible"].toBool());
    // Opening the list also turns the main window to this page.
    EXPECT_EQ(run.control("PageControl1")["activePage"].toString(), QStringLiteral("TabSheet6"));
    EXPECT_EQ(lines(run.control("Form2.Memo1")["lines"]), spellFileLines(2));
    // The two windows' controls of the same name are kept apart.
    EXPECT_NE(run.control("Form2.StaticText1"), run.control("StaticText1"));
}

TEST(SkillList, SpellsCannotBeClickedWhileTheWindowIsHidden) {
    AppFolder folder;
    const VexasimRun run =
        runVexasim(folder, kPickHero39 + "spell 2\ntavern 1\nportrait 1\nskills\n");
    EXPECT_FALSE(run.state["window"]["Form2"]["visible"].toBool(true));
    EXPECT_TRUE(lines(run.control("Form2.Memo1")["lines"]).isEmpty());
    EXPECT_TRUE(run.standardError.contains("script line 3 (spell 2)"));
    EXPECT_TRUE(run.standardError.contains("script line 6 (skills)"));
}

TEST(Quit, EndsTheProgramAndTheRestOfTheScriptIsNotRun) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kPickHero39 + "quit\nlevel up\n");
    // Quitting by script is a normal end, unlike a failed start, which also sets endRequested but
    // exits with 1.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.state["endRequested"].toBool());
    EXPECT_EQ(run.hero()["intHeroLvl"].toInt(), 1);
    EXPECT_TRUE(run.standardError.contains("script line 4"));
}

class BadScript : public ::testing::TestWithParam<const char*> {};

TEST_P(BadScript, EndsWithExitCodeTwoNamingTheLineAndWritesNothing) {
    AppFolder folder;
    const VexasimRun run =
        runVexasim(folder, QStringLiteral("level up\n") + QString::fromUtf8(GetParam()) + "\n");
    EXPECT_EQ(run.exitCode, 2);
    // No state is written, although the line before the bad one was valid.
    EXPECT_TRUE(run.stateBytes.isEmpty());
    const std::string message = run.standardError.toStdString();
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam()), std::string::npos) << message;
}

// The numbers lie just outside their ranges, such as 13 for twelve taverns, 7 for six slots and 11
// for ten spells, or are plainly wrong; the last two have an unknown direction and an unknown
// action.
INSTANTIATE_TEST_SUITE_P(Lines, BadScript,
                         ::testing::Values("tavern 13", "goods 0", "slot 7", "set 9 1", "spell 11",
                                           "level sideways", "fly to the moon"));

// A line is repeated in a message with its control characters quoted and cut after
// a few hundred bytes, whatever it holds.
TEST(BadScript, TheLineIsRepeatedQuotedAndCut) {
    AppFolder folder;
    // The zero byte is added as an array of length 1, because a string literal passed as a pointer
    // would end at it. The million letters after it make the line far longer than a message may
    // be.
    const QByteArray line =
        QByteArray("fly \x1b[2J\a") + QByteArray(1, '\0') + QByteArray(1 << 20, 'x');
    const VexasimRun run = runVexasim(folder, QString::fromUtf8(line) + "\n");
    EXPECT_EQ(run.exitCode, 2);
    const std::string message = run.standardError.toStdString();
    EXPECT_NE(message.find("is not understood: fly \\x1B[2J\\x07\\x00xxx"), std::string::npos)
        << message.substr(0, 400);
    EXPECT_NE(message.find(" more bytes)"), std::string::npos) << message.substr(0, 400);
    // Far below the length of the line, so the text was really cut.
    EXPECT_LT(message.size(), 1000u);
    // The length of 3 is given so that the zero byte is among the characters searched for; without
    // it the literal would end before it.
    EXPECT_EQ(message.find_first_of(std::string("\x1b\a\0", 3)), std::string::npos);

    // An action that cannot be done repeats its text the same way.
    const VexasimRun refused = runVexasim(folder, "load-build \"\x1b[31mred\"\n");
    // The line is well formed and only names a build that cannot be loaded, so this is a refused
    // action with exit code 0, not a bad script with 2.
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_TRUE(refused.standardError.contains("(load-build \\x1B[31mred)"))
        << refused.standardError.toStdString();
    EXPECT_FALSE(refused.standardError.contains('\x1b'));
}

TEST(BadScript, AScriptFileThatCannotBeReadEndsWithExitCodeTwo) {
    AppFolder folder;
    // The first path does not exist; the second exists but is a folder, so it cannot be read as a
    // script.
    for (const QString& script : {folder.path() + "/missing", folder.path()}) {
        const VexasimRun run = runVexasim(folder, QString(), {QStringLiteral("--script"), script});
        EXPECT_EQ(run.exitCode, 2) << script.toStdString();
        EXPECT_TRUE(run.stateBytes.isEmpty());
        EXPECT_TRUE(run.standardError.contains(script.toUtf8()));
    }
}

TEST(BadScript, AScreenshotWithoutAScriptIsRefused) {
    QProcess process;
    // Started directly and not through the helper, so that the command line holds no --script.
    process.start(QStringLiteral(VEXASIM_PATH), {QStringLiteral("--screenshot"), "/dev/null"});
    // Waits up to 30 seconds, so a program that stayed open instead of refusing fails the test.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("--script"));
}

TEST(Screenshot, ShowsTheMainWindowAndTheSkillListBesideIt) {
    AppFolder folder;
    const QString alone = folder.path() + "/alone.png";
    const QString both = folder.path() + "/both.png";
    // Both pictures show the same hero, so the opened skill list is the only difference between
    // the scripts.
    ASSERT_EQ(runVexasim(folder, kPickHero39, {QStringLiteral("--screenshot"), alone}).exitCode, 0);
    ASSERT_EQ(runVexasim(folder, kPickHero39 + "skills\n", {QStringLiteral("--screenshot"), both})
                  .exitCode,
              0);
    const QImage main(alone);
    const QImage pair(both);
    // An image is null when its file is missing or unreadable, so this also proves that the
    // screenshot was written.
    ASSERT_FALSE(main.isNull());
    ASSERT_FALSE(pair.isNull());
    EXPECT_EQ(main.size(), QSize(821, 549));
    // The second window adds width only; the height stays that of the main window.
    EXPECT_GT(pair.width(), main.width());
    EXPECT_EQ(pair.height(), main.height());
    // The main window stands on the left in both pictures, drawn alike.
    EXPECT_EQ(pair.copy(0, 0, 821, 60), main.copy(0, 0, 821, 60));
    // Its pictures and texts are there, not only the bare window: the windows of a
    // scripted run are painted for the screenshot alone.
    EXPECT_GT(distinctColours(main), 256);
}

}  // namespace
