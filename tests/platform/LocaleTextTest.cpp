/*
 * Checks which locale the environment selects and how numbers and times are written under it. A
 * guard changes the variables for a test and puts them back, so tests do not affect each other.
 * Functions that take a locale name are tested directly with a fixed time, and those that read the
 * environment run under the guard.
 */
#include "platform/LocaleText.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Sets or clears environment variables for one test and restores them after.
class EnvironmentGuard {
  public:
    // Undoes the changes last to first, so a variable set twice, as LC_ALL could be, ends with the
    // value it had before the first change.
    ~EnvironmentGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    // Copies the old value before changing it, because the pointer from getenv may not survive
    // setenv. A null value clears the variable.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

  private:
    // An empty optional means the variable was unset, which differs from being set to an empty
    // string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(LocaleTextTest, TheLocaleNameFollowsTheVariablesInTheirOrder) {
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
        {"", "", "en_US.UTF-8", "en_US.UTF-8"},  // an empty variable counts as unset
        {nullptr, nullptr, nullptr, "C"},
    };
    for (const Case& c : cases) {
        EnvironmentGuard env;
        env.set("LC_ALL", c.all);
        env.set("LC_NUMERIC", c.numeric);
        env.set("LANG", c.lang);
        EXPECT_EQ(platform::localeNameFor(LC_NUMERIC), c.expected);
    }
}

// Years count from 1900 and months from 0, so 11 is December. Weekday and day of the year are
// filled in by hand to agree with the date: a Tuesday, and 334 + 14 = 348 days after 1 January.
const std::tm kFixedTime = [] {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 23;
    t.tm_min = 5;
    t.tm_sec = 7;
    t.tm_wday = 2;
    t.tm_yday = 348;
    return t;
}();

TEST(LocaleTextTest, NeutralAndChineseLocalesUseFixedConventions) {
    // The last name belongs to no locale and must give the same fixed forms.
    for (const char* name :
         {"C", "POSIX", "C.UTF-8", "zh_CN.UTF-8", "zh_CN.GBK", "zh_TW", "xx_NOWHERE.UTF-8"}) {
        EXPECT_EQ(platform::decimalSeparatorOf(name), ".") << name;
        EXPECT_EQ(platform::dateTimeTextOf(kFixedTime, name), "2026-12-15 23:05:07") << name;
    }
}

TEST(LocaleTextTest, TheProcessFunctionsReadTheEnvironment) {
    EnvironmentGuard env;
    // LC_ALL outranks the other variables, so the machine's own settings cannot change the result.
    env.set("LC_ALL", "C");
    EXPECT_EQ(platform::decimalSeparator(), ".");
    const std::string now = platform::currentDateTimeText();
    EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << now;
}

// A German locale compiled into a private folder, so that the test needs no locale
// installed on the machine; skipped where the locale sources are absent.
TEST(LocaleTextTest, OtherLocalesUseTheirOwnSeparatorAndFormats) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) {
        GTEST_SKIP() << "the locale sources (Debian package 'locales') are not installed";
    }
    test_support::TempDir dir;
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8") + "' > /dev/null 2>&1";
    // The exit status is not checked; whether the compiled file exists decides on the next line.
    [[maybe_unused]] int status = std::system(command.c_str());
    ASSERT_TRUE(std::filesystem::exists(dir / "de_DE.UTF-8/LC_NUMERIC"));

    EnvironmentGuard env;
    // The C library looks for locales in this folder, so it must be set before the name is used.
    env.set("LOCPATH", dir.path().c_str());
    EXPECT_EQ(platform::decimalSeparatorOf("de_DE.UTF-8"), ",");
    EXPECT_EQ(platform::dateTimeTextOf(kFixedTime, "de_DE.UTF-8"), "15.12.2026 23:05:07");
    // LC_ALL must go first, or a value from the machine would hide LC_NUMERIC.
    env.set("LC_ALL", nullptr);
    env.set("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(platform::decimalSeparator(), ",");
}

}  // namespace
