// The language chosen in the about menu, remembered in language.ini of the
// program's configuration folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>

#include "tests/support/HostileFiles.h"
#include "tests/support/TempDir.h"
#include "ui/Language.h"

namespace {

using display::Language;
using test_support::TempDir;

class RememberedLanguage : public ::testing::Test {
  protected:
    RememberedLanguage() { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path())); }
    ~RememberedLanguage() override { qunsetenv("XDG_CONFIG_HOME"); }

    TempDir config;
    const std::string path = config.path() + "/vexasim/language.ini";
};

TEST_F(RememberedLanguage, NothingUntilAChoiceIsMadeThenTheLastChoice) {
    EXPECT_EQ(ui::languageSettingsPath(), path);
    EXPECT_EQ(ui::rememberedLanguage(), std::nullopt);
    ASSERT_EQ(ui::rememberLanguage(Language::English), std::nullopt);
    EXPECT_EQ(test_support::readBytes(path), "[interface]\nlanguage=en\n");
    EXPECT_EQ(ui::rememberedLanguage(), Language::English);
    ASSERT_EQ(ui::rememberLanguage(Language::Chinese), std::nullopt);
    EXPECT_EQ(ui::rememberedLanguage(), Language::Chinese);
}

TEST_F(RememberedLanguage, AFileWithoutAKnownLanguageRemembersNothing) {
    for (const char* text : {"", "[interface]\nlanguage=fr\n", "language = en\n", "\xff\xfe"}) {
        test_support::writeBytes(path, text);
        EXPECT_EQ(ui::rememberedLanguage(), std::nullopt) << text;
    }
    test_support::writeBytes(path, "[interface]\r\nlanguage=en\r\n");
    EXPECT_EQ(ui::rememberedLanguage(), Language::English);
}

TEST_F(RememberedLanguage, SomethingElseInThePlaceOfTheFileIsNeverWrittenOver) {
    for (const test_support::HostileCase& hostile : test_support::kHostileCases) {
        SCOPED_TRACE(hostile.name);
        std::filesystem::remove_all(config.path() + "/vexasim");
        test_support::makeHostile(path, hostile.kind);
        EXPECT_EQ(ui::rememberedLanguage(), std::nullopt);
        const std::optional<std::string> refused = ui::rememberLanguage(Language::English);
        ASSERT_TRUE(refused.has_value());
        EXPECT_NE(refused->find(path), std::string::npos) << *refused;
    }
}

}  // namespace
