// The command line of vexasim as a whole: help, version, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts the program name at index 0, since checkCommandLine takes arguments in the form main
// receives them; {"--help"} thus arrives as argc 2. No null pointer follows the last element, so
// the end is given by argc alone.
app::CommandLineCheck check(std::vector<const char*> args) {
    args.insert(args.begin(), "vexasim");
    return app::checkCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLineTest, EachArgumentGetsItsAction) {
    using app::CommandLineAction;
    struct Case {
        std::vector<const char*> args;
        CommandLineAction action;
        std::string error;
    };
    // The fifth case fixes the order of decisions: --seed consumes "1", then --version settles the
    // outcome before --bogus is reached, so an unknown option after it is not reported. An empty
    // value counts as a missing one, while "-" is an ordinary value. The error stays empty for
    // every action but Refuse.
    const Case cases[] = {
        {{}, CommandLineAction::Run, ""},
        {{"--app-dir", "d", "--seed", "1", "--script", "-", "--state-json", "-", "--screenshot",
          "s.png"},
         CommandLineAction::Run,
         ""},
        {{"--help"}, CommandLineAction::Help, ""},
        {{"-h"}, CommandLineAction::Help, ""},
        {{"--seed", "1", "--version", "--bogus"}, CommandLineAction::Version, ""},
        {{"--bogus"}, CommandLineAction::Refuse, "vexasim: unknown option --bogus"},
        {{"file.txt"}, CommandLineAction::Refuse, "vexasim: unknown option file.txt"},
        {{"-platform", "xcb"}, CommandLineAction::Refuse, "vexasim: unknown option -platform"},
        {{"--seed"}, CommandLineAction::Refuse, "vexasim: --seed needs a value"},
        {{"--build", "VX1-H39-L1-I-E-C0000"}, CommandLineAction::Run, ""},
        {{"--build"}, CommandLineAction::Refuse, "vexasim: --build needs a value"},
        {{"--lang", "en"}, CommandLineAction::Run, ""},
        {{"--lang"}, CommandLineAction::Refuse, "vexasim: --lang needs a value"},
        {{"--script", ""}, CommandLineAction::Refuse, "vexasim: --script needs a value"},
        // A value is taken as it is, even when it looks like an option.
        {{"--app-dir", "--help"}, CommandLineAction::Run, ""},
    };
    for (const Case& c : cases) {
        // The first case has no arguments, and front() on an empty vector is undefined, hence the
        // substitute label.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        const app::CommandLineCheck result = check(c.args);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.error, c.error);
    }
}

// The two environment variables in the list are searched for in the same way as the options. Each
// search is for a plain substring, so the wording and layout around a name may change freely.
TEST(CommandLineTest, HelpStartsWithTheUsageAndNamesEveryOption) {
    const std::string help = app::vexasimHelp();
    EXPECT_TRUE(help.starts_with(app::vexasimUsage()));
    for (const char* option :
         {"--app-dir", "--seed", "--build", "--lang", "--script", "--state-json", "--screenshot",
          "--help", "--version", "XDG_DATA_HOME", "LC_MESSAGES"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_TRUE(app::versionLine("vexasim").starts_with("vexasim "));
    // The line brings its own newline, so code that prints it need not add one.
    EXPECT_TRUE(app::versionLine("vexasim").ends_with("\n"));
}
