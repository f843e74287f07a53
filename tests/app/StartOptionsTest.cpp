/*
 * Checks how command-line arguments become a folder, a seed and a language, and how the messages
 * locale is chosen from the environment. The parsing tests share one helper that supplies the
 * program name, and they recognise a bad value by a non-empty error in the returned options. The
 * locale test changes variables of the whole process and puts them back after each case, so
 * nothing else in the process may depend on them meanwhile.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/StartOptions.h"

namespace {

app::StartOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "vexasim");
    return app::parseStartOptions(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(StartOptionsTest, ReadsFolderAndSeedAndLeavesOtherArguments) {
    // The seed is 2^32 - 1, the largest 32-bit value, and --script with its value passes without
    // an error although this test reads neither back.
    const app::StartOptions options =
        parse({"--script", "run.txt", "--app-dir", "/data/vexa", "--seed", "4294967295"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.appDir, "/data/vexa");
    EXPECT_EQ(options.seed, 4294967295u);
}

TEST(StartOptionsTest, NothingGivenMeansTheExecutablesFolderAndTheClock) {
    const app::StartOptions options = parse({});
    EXPECT_EQ(options.appDir, "");
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.error, "");
}

TEST(StartOptionsTest, MalformedValuesAreErrors) {
    // 4294967296 is one past the largest accepted seed. "12x" and " 5" show that the whole text
    // must be digits, and "EN" that language names are case-sensitive.
    const std::vector<std::vector<const char*>> cases = {{"--seed"},
                                                         {"--app-dir"},
                                                         {"--app-dir", ""},
                                                         {"--seed", "-1"},
                                                         {"--seed", "4294967296"},
                                                         {"--seed", "12x"},
                                                         {"--seed", " 5"},
                                                         {"--lang"},
                                                         {"--lang", "fr"},
                                                         {"--lang", "EN"},
                                                         {"--lang", "zh_CN"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + std::string(" ") + (args.size() > 1 ? args[1] : "(none)"));
        EXPECT_NE(parse(args).error, "");
    }
}

TEST(StartOptionsTest, TheLanguageIsZhOrEnAndTheLastOneCounts) {
    EXPECT_EQ(parse({"--lang", "en"}).language, "en");
    EXPECT_EQ(parse({"--lang", "zh"}).language, "zh");
    EXPECT_EQ(parse({"--lang", "zh", "--lang", "en"}).language, "en");
    // Without --lang the field stays empty, which keeps "not given" distinct from either language.
    EXPECT_EQ(parse({"--seed", "3"}).language, "");
}

// Sets or clears an environment variable for the life of the object.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // A null value removes the variable, while "" leaves it set but empty; the locale cases
        // need both states.
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable did not exist before, so it is removed again rather than
    // set to "".
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time, possibly while the original is still in
    // use.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StartOptionsTest, TheMessagesLocaleFollowsLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* locale;
    };
    // An empty variable is passed over just like an unset one: in the second case LC_ALL is "", so
    // LC_MESSAGES decides. When none of the three holds text, the result is "C".
    const Case cases[] = {
        {"zh_CN.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8"},
        {"", "en_US.UTF-8", "zh_CN.UTF-8", "en_US.UTF-8"},
        {nullptr, nullptr, "zh_TW.UTF-8", "zh_TW.UTF-8"},
        {nullptr, "", "", "C"},
        {nullptr, nullptr, nullptr, "C"},
    };
    for (const Case& c : cases) {
        // The objects need names: an unnamed temporary would restore its variable at the end of
        // its own statement, before the check runs.
        const EnvironmentVariable lcAll("LC_ALL", c.lcAll);
        const EnvironmentVariable lcMessages("LC_MESSAGES", c.lcMessages);
        const EnvironmentVariable lang("LANG", c.lang);
        EXPECT_EQ(app::messagesLocaleName(), c.locale) << c.locale;
    }
}

TEST(StartOptionsTest, ARelativeFolderIsMadeAbsoluteFromTheWorkingDirectory) {
    const std::string working = std::filesystem::current_path().string();
    // Absolute folders are tidied too: doubled and trailing slashes go, but the root keeps its
    // only one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"vexa", working + "/vexa"},
        {"./vexa/", working + "/vexa"},
        {"a/../vexa", working + "/vexa"},
        {"/data//vexa/", "/data/vexa"},
        {"/", "/"}};
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(parse({"--app-dir", given}).appDir, expected);
    }
}
