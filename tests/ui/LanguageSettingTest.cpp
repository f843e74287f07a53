// The language chosen in the about menu, remembered in language.ini of the
// program's configuration folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>

#include <QAction>
#include <QLabel>

#include "tests/support/DataFolderFixture.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempDir.h"
#include "ui/Language.h"

namespace {

using display::Language;
using test_support::TempDir;

// Checks how the chosen interface language is stored and read back, first through the functions of
// ui and then through the menu of the main form. Both fixtures point XDG_CONFIG_HOME at a folder
// of their own for the length of a test; the variable belongs to the whole process, so it must be
// set before the first call that looks for the file. Storing returns nothing on success and a text
// with the reason on failure. The form puts such a failure into its first status panel.
class RememberedLanguage : public ::testing::Test {
  protected:
    RememberedLanguage() { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path())); }
    ~RememberedLanguage() override { qunsetenv("XDG_CONFIG_HOME"); }

    TempDir config;
    // Built from config, so it has to be declared after it.
    const std::string path = config.path() + "/vexasim/language.ini";
};

TEST_F(RememberedLanguage, NothingUntilAChoiceIsMadeThenTheLastChoice) {
    EXPECT_EQ(ui::languageSettingsPath(), path);
    EXPECT_EQ(ui::rememberedLanguage(), std::nullopt);
    // The vexasim folder does not exist yet, so the first choice has to create it along with the
    // file.
    ASSERT_EQ(ui::rememberLanguage(Language::English), std::nullopt);
    EXPECT_EQ(test_support::readBytes(path), "[interface]\nlanguage=en\n");
    EXPECT_EQ(ui::rememberedLanguage(), Language::English);
    ASSERT_EQ(ui::rememberLanguage(Language::Chinese), std::nullopt);
    EXPECT_EQ(ui::rememberedLanguage(), Language::Chinese);
}

TEST_F(RememberedLanguage, AFileWithoutAKnownLanguageRemembersNothing) {
    // In turn: an empty file, an unknown language, the key outside its section, and bytes that are
    // not valid UTF-8.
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
        // The refusal has to name the file, so the user can find what stands in its place.
        EXPECT_NE(refused->find(path), std::string::npos) << *refused;
    }
}

class AboutMenuLanguage : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Set before the test body calls startForm, so the form never looks into the user's own
        // configuration.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
    }
    void TearDown() override {
        qunsetenv("XDG_CONFIG_HOME");
        DataFolderTest::TearDown();
    }
    TempDir config;
};

TEST_F(AboutMenuLanguage, AChoiceIsRememberedAndTakesEffectAtTheNextStart) {
    TForm1& form = startForm();
    form.pop1LangEn->trigger();
    EXPECT_EQ(ui::rememberedLanguage(), Language::English);
    EXPECT_TRUE(form.pop1LangEn->isChecked());
    EXPECT_FALSE(form.pop1LangZh->isChecked());
    EXPECT_EQ(text(form.statusPanels[0]->text()), "下次启动时界面将使用英文");
    // The window itself still speaks Chinese.
    EXPECT_EQ(text(form.pop1no6->text()), "->退出程序T.T");

    // Emptied by hand, so that the check at the end shows whether the second choice wrote anything
    // here.
    form.statusPanels[0]->clear();
    form.pop1LangZh->trigger();
    EXPECT_EQ(ui::rememberedLanguage(), Language::Chinese);
    EXPECT_TRUE(form.pop1LangZh->isChecked());
    // Back to the language the window speaks: nothing changes at the next start.
    EXPECT_EQ(text(form.statusPanels[0]->text()), "");
}

TEST_F(AboutMenuLanguage, AChoiceThatCannotBeWrittenSaysWhy) {
    // A folder at the file's own path makes the writing fail.
    std::filesystem::create_directories(config.path() + "/vexasim/language.ini");
    TForm1& form = startForm();
    form.pop1LangEn->trigger();
    const std::string status = text(form.statusPanels[0]->text());
    // rfind with position 0 tests only the beginning; the rest is the reason, which may vary.
    EXPECT_EQ(status.rfind("无法保存界面语言: " + ui::languageSettingsPath(), 0), 0u) << status;
    // The failed attempt must not have replaced the folder with a file.
    EXPECT_TRUE(std::filesystem::is_directory(ui::languageSettingsPath()));
}

}  // namespace
