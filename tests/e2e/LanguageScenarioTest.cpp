// The language the program speaks: the locale's, the command line's, and the one
// chosen in the about menu, remembered for the next start.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QString>

#include "tests/e2e/VexasimRun.h"

namespace {

// Portrait 3 of tavern 4 is hero 39, since each tavern holds twelve: (4 - 1) * 12 + 3 = 39.
const QString kPickHero39 = QStringLiteral("tavern 4\nportrait 3\n");

// Reads a caption off a window, so a test sees the language the player gets and not only the one
// the state reports.
QString saveCaption(const VexasimRun& run) {
    return run.control(QStringLiteral("bbtnSave"))["text"].toString();
}

TEST(Language, FollowsTheLocaleUnlessTheCommandLineChooses) {
    struct Case {
        const char* locale;
        QStringList arguments;
        const char* language;
        const char* saveCaption;
    };
    // The first five rows leave the choice to the locale, where both Chinese locales give zh and
    // the others en. The last two set --lang against the locale, so they pass only if the command
    // line wins.
    const Case cases[] = {
        {"zh_CN.UTF-8", {}, "zh", "保存信息"},
        {"zh_TW.UTF-8", {}, "zh", "保存信息"},
        {"en_US.UTF-8", {}, "en", "Save info"},
        {"C", {}, "en", "Save info"},
        {"C.UTF-8", {}, "en", "Save info"},
        {"zh_CN.UTF-8", {QStringLiteral("--lang"), QStringLiteral("en")}, "en", "Save info"},
        {"C", {QStringLiteral("--lang"), QStringLiteral("zh")}, "zh", "保存信息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        AppFolder folder;
        const VexasimRun run =
            runVexasimInLocale(folder, kPickHero39, QString::fromLatin1(c.locale), c.arguments);
        // A failed assertion here ends the whole test, so the rows after it are not run.
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_EQ(run.state["language"].toString(), QString::fromLatin1(c.language));
        EXPECT_EQ(saveCaption(run), QString::fromUtf8(c.saveCaption));
    }
}

// All runs share one folder and build on each other: each looks at what the runs before it left
// remembered, so their order matters.
TEST(Language, TheAboutMenuChoiceIsRememberedForTheNextStart) {
    AppFolder folder;
    const QString chinese = QStringLiteral("zh_CN.UTF-8");
    const VexasimRun choosing =
        runVexasimInLocale(folder, kPickHero39 + QStringLiteral("language en\n"), chinese);
    ASSERT_EQ(choosing.exitCode, 0) << choosing.standardError.toStdString();
    // The windows keep their language until the next start, and say so.
    EXPECT_EQ(choosing.state["language"].toString(), QStringLiteral("zh"));
    // The check marks follow the choice at once, while the language of the running windows is
    // still zh.
    EXPECT_TRUE(choosing.control(QStringLiteral("pop1LangEn"))["checked"].toBool());
    EXPECT_FALSE(choosing.control(QStringLiteral("pop1LangZh"))["checked"].toBool());
    // The notice is in Chinese because this run still speaks Chinese, although it announces
    // English.
    EXPECT_EQ(choosing.state["statusBar"].toArray().at(0).toString(),
              QString::fromUtf8("下次启动时界面将使用英文"));

    // The locale is Chinese again and the script chooses no language, so English can only come
    // from the remembered choice.
    const VexasimRun next = runVexasimInLocale(folder, kPickHero39, chinese);
    EXPECT_EQ(next.state["language"].toString(), QStringLiteral("en"));
    EXPECT_EQ(saveCaption(next), QStringLiteral("Save info"));
    EXPECT_TRUE(next.control(QStringLiteral("pop1LangEn"))["checked"].toBool());

    // The command line outranks the remembered choice, and leaves it as it was.
    const VexasimRun once = runVexasimInLocale(folder, kPickHero39, chinese,
                                               {QStringLiteral("--lang"), QStringLiteral("zh")});
    EXPECT_EQ(once.state["language"].toString(), QStringLiteral("zh"));
    // A further run without --lang must still speak English; had the run before stored its command
    // line, this one would give zh.
    EXPECT_EQ(runVexasimInLocale(folder, QString(), chinese).state["language"].toString(),
              QStringLiteral("en"));

    // Chosen under the C locale, which by itself gives English, so that the zh expected from the
    // run after this one cannot be the locale's doing.
    const VexasimRun back =
        runVexasimInLocale(folder, QStringLiteral("language zh\n"), QStringLiteral("C"));
    EXPECT_EQ(back.state["statusBar"].toArray().at(0).toString(),
              QStringLiteral("VexaSim speaks Chinese from its next start"));
    EXPECT_EQ(runVexasimInLocale(folder, QString(), QStringLiteral("C")).state["language"],
              QStringLiteral("zh"));
}

TEST(Language, EnglishNamesComeFromTheSampleData) {
    AppFolder folder;
    const VexasimRun run = runVexasimInLocale(folder, kPickHero39, QStringLiteral("C"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject hero = run.hero();
    EXPECT_EQ(run.control(QStringLiteral("stxtTitle1"))["text"].toString(),
              hero["strHeroTitlEN"].toString());
    EXPECT_EQ(run.control(QStringLiteral("stxtTitle1"))["hint"].toString(),
              hero["strHeroTitlCN"].toString());
    // Without this check the caption comparison above would also pass on two empty texts.
    EXPECT_FALSE(hero["strHeroTitlEN"].toString().isEmpty());
    // Hero 39's skills have English texts in the sample data; the first skill's memo
    // starts with its name.
    const QJsonArray memo = run.control(QStringLiteral("memoSkill11"))["lines"].toArray();
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_EQ(memo.at(0).toString(), QString::fromUtf8("【Low Tone】"));
    // The same hero in the same folder, now in Chinese, so the memo's first line differs by
    // language alone.
    const VexasimRun chinese = runVexasim(folder, kPickHero39);
    EXPECT_EQ(chinese.control(QStringLiteral("memoSkill11"))["lines"].toArray().at(0).toString(),
              QString::fromUtf8("【沉音】"));
}

// The start-up message of a missing data store, with the folders looked in, speaks the
// language of the run.
TEST(Language, TheStartUpMessageWithoutDataNamesTheFoldersInTheRunsLanguage) {
    // Built with false, the folder has no data store, so the start must fail.
    AppFolder empty(false);
    const QString folder = empty.path() + QStringLiteral("/Data");
    const struct {
        const char* locale;
        const char* starts;
        const char* heading;
    } cases[] = {
        {"zh_CN.UTF-8", "程序初始化错误\r数据库连接失败", "\r查找过的数据文件夹: "},
        {"C", "The program could not start\rThe data store could not be opened",
         "\rData folders looked in: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const VexasimRun run = runVexasimInLocale(empty, QString(), QString::fromLatin1(c.locale));
        // The run fails, yet its state is still written, which is how the message can be read
        // below.
        EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
        const QJsonArray messages = run.state["messages"].toArray();
        ASSERT_EQ(messages.size(), 1);
        const QString text = messages.at(0).toString();
        // Only the beginning and the end are fixed; the text between them may vary. The end check
        // also requires the Data folder to be the last thing named.
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.heading) + folder)) << text.toStdString();
    }
}

}  // namespace
