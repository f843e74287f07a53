// The data module: where it finds the data store, how it opens the two cursors,
// and what a failed open leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "datamodule/DataAccess.h"
#include "platform/AppPath.h"
#include "platform/jet/EarlyOpen.h"
#include "platform/jet/Password.h"
#include "tests/support/JetFixtures.h"

namespace {

using jet::ColumnType;
using jet::Value;

// One hero has a Chinese name and the other a plain ASCII one, so reading both back covers each
// kind of text. The tests also rely on 144 being a number that neither row has.
const jet4::TableContents kHeroes = {"HeroData",
                                     {{"HeroSN", ColumnType::Long}, {"HeroName", ColumnType::Text}},
                                     {{Value::ofInteger(1), Value::ofText("钟谷司钟人")},
                                      {Value::ofInteger(2), Value::ofText("Archer")}}};
const jet4::TableContents kItems = {"ItemData",
                                    {{"ItemSN", ColumnType::Long}, {"ItemPrice", ColumnType::Long}},
                                    {{Value::ofInteger(5), Value::ofInteger(450)}}};

// An application folder whose data folder holds the given tables.
class DataModule : public ::testing::Test {
  protected:
    // Folder and file name are parameters so that a test can lay the store out in other letter
    // case than the defaults. Calling this again with the same names writes to the same path, as
    // the failure cases do in their loop.
    void install(const std::vector<jet4::TableContents>& tables, const std::string& password,
                 const std::string& dataFolder = "Data", const std::string& file = "hsdata.mdb") {
        std::filesystem::create_directories(app / dataFolder);
        test_support::writeFile(app / (dataFolder + "/" + file),
                                test_support::build(tables, password));
    }

    // Returns a module that is not open yet. The password here is the module's setting, separate
    // from the one given to install(), so a test can make the two differ. Both callbacks hold
    // their own copy of the string, so they stay valid after this function returns.
    TDataMo module(const std::string& password = "quorbinake") {
        const std::string folder = app.path();
        TDataMo m([folder] { return folder; }, [password] { return password; });
        m.readerOptions.wallMs = 5000;
        return m;
    }

    // open() fills this global, so a value left by an earlier test could satisfy or spoil the
    // checks on it.
    void SetUp() override { strAppPath.clear(); }

    test_support::TempDir app;
};

TEST_F(DataModule, OpenConnectsAndPositionsBothCursors) {
    install({kHeroes, kItems}, "quorbinake");
    TDataMo m = module();
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(m.ADODataSetHero, nullptr);
    m.open();
    EXPECT_TRUE(m.connected());
    EXPECT_EQ(strAppPath, app.path());
    EXPECT_EQ(m.dataSource(), app.path() + "/Data/hsdata.mdb");
    ASSERT_NE(m.ADODataSetHero, nullptr);
    ASSERT_NE(m.ADODataSetItem, nullptr);
    EXPECT_EQ(jet::toText(m.ADODataSetHero->field("HeroName")), "钟谷司钟人");
    EXPECT_TRUE(m.ADODataSetHero->locate("HeroSN", 2));
    EXPECT_EQ(jet::toText(m.ADODataSetHero->field("HeroName")), "Archer");
    EXPECT_FALSE(m.ADODataSetHero->locate("HeroSN", 144));  // stays on hero 2
    EXPECT_EQ(jet::toText(m.ADODataSetHero->field("HeroName")), "Archer");
    EXPECT_TRUE(m.ADODataSetItem->locate("ItemSN", 5));
    EXPECT_EQ(jet::toInteger(m.ADODataSetItem->field("ItemPrice")), 450);
    // The cursor stands on item 5 here, so the error can only come from the column name.
    EXPECT_THROW(m.ADODataSetItem->field("ItemMissing"), jet::DataError);

    // A second open keeps the same cursors where they stand.
    const jet::Cursor* hero = m.ADODataSetHero.get();
    // The cursor was left on hero 2. One opened afresh would stand on the first row, so the name
    // is checked as well as the pointer.
    m.open();
    EXPECT_EQ(m.ADODataSetHero.get(), hero);
    EXPECT_EQ(jet::toText(m.ADODataSetHero->field("HeroName")), "Archer");
}

TEST_F(DataModule, ConnectsToWhatItAnnouncesBeforehand) {
    // The file has no password while the setting is "secret", and open() below still succeeds: a
    // setting is no obstacle to an unprotected file.
    install({kHeroes, kItems}, "", "data", "HSDATA.MDB");
    TDataMo m = module("secret");
    m.readerOptions.cpuSeconds = 3;
    // Path and options are taken before open(), since open() itself sets strAppPath and the check
    // that announcing leaves it empty would then fail.
    const std::string path = m.dataStorePath();
    const jet::OpenOptions options = m.connectionOptions();
    EXPECT_EQ(path, app.path() + "/data/HSDATA.MDB");
    EXPECT_EQ(options.password, "secret");
    EXPECT_EQ(options.tables, (std::vector<std::string>{"HeroData", "ItemData"}));
    EXPECT_EQ(options.cpuSeconds, 3u);
    EXPECT_TRUE(strAppPath.empty());  // announcing has no side effects
    m.open();
    EXPECT_EQ(m.dataSource(), path);
}

// The read started at start-up is taken by the connection, so that only one reader
// runs; a module without it reads on its own.
TEST_F(DataModule, TakesTheReadStartedAtStartUp) {
    install({kHeroes, kItems}, "quorbinake");
    // The script stands in for the reader. Each start adds one line to the runs file, then exec
    // hands over to the real reader with the same arguments, so reads work as usual and the line
    // count is the number of readers started.
    const std::string script = app / "reader.sh";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before anything tries to run it.
    std::ofstream(script) << "#!/bin/sh\necho run >> " << app / "runs"
                          << "\nexec " << platform::executableFolder()
                          << "/vexa-mdb-reader \"$@\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Counts the newlines. If no reader has run yet the file is missing, the iterator starts at
    // its end and the count is 0.
    auto runs = [this] {
        std::ifstream file(app / "runs");
        return std::count(std::istreambuf_iterator<char>(file), {}, '\n');
    };

    TDataMo m = module();
    // Must be set before connectionOptions() is called below, or the early read would not go
    // through the counting script.
    m.readerOptions.readerPath = script;
    {
        // The module holds only a plain pointer to this object, so it has to outlive open(), and
        // the pointer is cleared before the block ends and destroys it.
        jet::EarlyOpen early(m.dataStorePath(), m.connectionOptions());
        m.earlyRead = &early;
        m.open();
        m.earlyRead = nullptr;
    }
    EXPECT_EQ(runs(), 1);
    ASSERT_NE(m.ADODataSetHero, nullptr);
    EXPECT_EQ(jet::toText(m.ADODataSetHero->field("HeroName")), "钟谷司钟人");

    TDataMo plain = module();
    plain.readerOptions.readerPath = script;
    plain.open();
    // One run from the first module plus one from this module's own read.
    EXPECT_EQ(runs(), 2);
}

TEST_F(DataModule, FindsADataFolderCopiedWithOtherLetterCase) {
    install({kHeroes, kItems}, "", "data", "HSDATA.MDB");
    TDataMo m = module();
    m.open();
    EXPECT_EQ(m.dataSource(), app.path() + "/data/HSDATA.MDB");
    EXPECT_NE(m.ADODataSetItem, nullptr);
}

TEST_F(DataModule, OpenFailuresLeaveTheCursorsClosed) {
    // heroOpens tells whether the hero cursor is still there after the throw. The hero table is
    // opened before the item table, so a missing ItemData leaves the hero cursor open, while a
    // missing HeroData leaves both null.
    struct Case {
        const char* label;
        std::vector<jet4::TableContents> tables;
        std::string filePassword;
        std::string setting;
        bool heroOpens;
    };
    const Case cases[] = {
        {"wrong password", {kHeroes, kItems}, "quorbinake", "other", false},
        {"no HeroData table", {kItems}, "", "quorbinake", false},
        {"no ItemData table", {kHeroes}, "", "quorbinake", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        install(c.tables, c.filePassword);
        TDataMo m = module(c.setting);
        EXPECT_THROW(m.open(), jet::OpenError);
        EXPECT_EQ(m.ADODataSetHero != nullptr, c.heroOpens);
        EXPECT_EQ(m.ADODataSetItem, nullptr);
    }
}

TEST_F(DataModule, AMissingDataStoreIsAnOpenError) {
    TDataMo m = module();
    // A try block instead of EXPECT_THROW, because the message has to name the missing file too.
    try {
        m.open();
        FAIL() << "opened without a data store";
    } catch (const jet::OpenError& e) {
        EXPECT_NE(std::string(e.what()).find("hsdata.mdb"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(m.connected());
    EXPECT_EQ(strAppPath, app.path());  // set before the connect was tried
}

// A module built without a password callback falls back on the default setting. The variable is
// removed first so that the environment the tests run in cannot change the result.
TEST_F(DataModule, TheDefaultPasswordSettingOpensTheShippedFile) {
    install({kHeroes, kItems}, jet::kDefaultDatabasePassword);
    ::unsetenv(jet::kDatabasePasswordVariable);
    const std::string folder = app.path();
    TDataMo m([folder] { return folder; });
    m.open();
    EXPECT_NE(m.ADODataSetHero, nullptr);

    ::setenv(jet::kDatabasePasswordVariable, "changed", 1);
    // Built after the variable is set, so the check holds whether the setting is read on
    // construction or in open(). "changed" replaces the default and no longer fits the file.
    TDataMo other([folder] { return folder; });
    EXPECT_THROW(other.open(), jet::OpenError);
    ::unsetenv(jet::kDatabasePasswordVariable);
}

}  // namespace
