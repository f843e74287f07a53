/*
 * Exercises the parsing of start-up arguments into a data folder and an optional seed. Each test
 * passes a list through parse, which adds the program name, and then inspects the returned fields.
 * Failures are reported through the error text, which must be empty on success.
 */
#include <gtest/gtest.h>

#include <filesystem>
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

// The seed here is 2^32 - 1, the largest 32-bit value, and --script with its value must pass
// without an error.
TEST(StartOptionsTest, ReadsFolderAndSeedAndLeavesOtherArguments) {
    const app::StartOptions options =
        parse({"--script", "run.txt", "--app-dir", "/data/vexa", "--seed", "4294967295"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.appDir, "/data/vexa");
    EXPECT_EQ(options.seed, 4294967295u);
}

// An absent seed is an empty optional, which keeps it distinct from a given seed of 0.
TEST(StartOptionsTest, NothingGivenMeansTheExecutablesFolderAndTheClock) {
    const app::StartOptions options = parse({});
    EXPECT_EQ(options.appDir, "");
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.error, "");
}

// 4294967296 is one past the largest accepted seed; trailing letters and a leading space must be
// refused rather than skipped.
TEST(StartOptionsTest, MalformedValuesAreErrors) {
    const std::vector<std::vector<const char*>> cases = {{"--seed"},
                                                         {"--app-dir"},
                                                         {"--app-dir", ""},
                                                         {"--seed", "-1"},
                                                         {"--seed", "4294967296"},
                                                         {"--seed", "12x"},
                                                         {"--seed", " 5"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + std::string(" ") + (args.size() > 1 ? args[1] : "(none)"));
        EXPECT_NE(parse(args).error, "");
    }
}

// Paths are compared as text, so dot parts, doubled slashes and a trailing slash must all be gone,
// while the root keeps its single slash.
TEST(StartOptionsTest, ARelativeFolderIsMadeAbsoluteFromTheWorkingDirectory) {
    const std::string working = std::filesystem::current_path().string();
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
