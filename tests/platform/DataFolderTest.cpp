// Which folder's Data serves the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "tests/support/TempDir.h"

namespace {

using test_support::TempDir;

// Four candidate folders under one temporary folder; `withData` names those that
// get a Data folder (spelt as given).
struct Candidates {
    // Every path below is built from this folder, so no case looks in the real program, user or
    // installed folders.
    TempDir root;
    platform::DataFolderCandidates paths;

    // Sets the three default paths whether or not their folders exist, then creates just the
    // listed folders with their parents. Listing "bin/Data" therefore also creates "bin". The
    // empty givenFolder leaves the choice to the other three.
    explicit Candidates(const std::vector<std::string>& withData) {
        paths.givenFolder = "";
        paths.executableFolder = root / "bin";
        paths.userDataHome = root / "home/.local/share";
        paths.installedFolder = root / "share/vexasim";
        for (const std::string& relative : withData) {
            std::filesystem::create_directories(root / relative);
        }
    }
};

}  // namespace

TEST(DataFolderTest, TheFirstFolderWithDataWins) {
    struct Case {
        // Needs at least one entry, because the loop uses front() as the trace label.
        std::vector<std::string> withData;
        std::optional<platform::DataPlace> expected;  // nullopt: nothing found
        // How many places are tried up to and including the hit: 2 means that the program's folder
        // had no Data and the user's did.
        std::size_t searched;
    };
    // The rows take away one candidate at a time, in search order. "bin/data" shows that letter
    // case is ignored. The last row holds near misses, a folder called Data.txt and a vexasim
    // folder without Data inside, so all three places are tried in vain.
    const Case cases[] = {
        {{"bin/Data", "home/.local/share/vexasim/Data", "share/vexasim/Data"},
         platform::DataPlace::BesideProgram,
         1},
        {{"bin/data", "share/vexasim/Data"}, platform::DataPlace::BesideProgram, 1},
        {{"home/.local/share/vexasim/Data", "share/vexasim/Data"},
         platform::DataPlace::UserData,
         2},
        {{"share/vexasim/Data"}, platform::DataPlace::Installed, 3},
        {{"bin/Data.txt", "home/.local/share/vexasim"}, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withData.front());
        Candidates candidates(c.withData);
        const platform::DataFolderChoice choice = platform::chooseDataFolder(candidates.paths);
        // An ASSERT, because the next line reads element 0.
        ASSERT_EQ(choice.searched.size(), c.searched);
        // Reported with a capital D even in the row where the folder on disk is "bin/data".
        EXPECT_EQ(choice.searched[0], candidates.root / "bin/Data");
        EXPECT_EQ(choice.found, c.expected.has_value());
        // When nothing is found, place and folder still name the program's own folder, so found
        // alone tells a miss from a hit there.
        EXPECT_EQ(choice.place, c.expected.value_or(platform::DataPlace::BesideProgram));
        // The user's data home is given without "vexasim" and the choice appends it, while
        // installedFolder already ends in it.
        const std::string expectedFolder =
            !c.expected || *c.expected == platform::DataPlace::BesideProgram
                ? candidates.paths.executableFolder
            : *c.expected == platform::DataPlace::UserData
                ? candidates.root / "home/.local/share/vexasim"
                : candidates.paths.installedFolder;
        EXPECT_EQ(choice.folder, expectedFolder);
    }
}

TEST(DataFolderTest, AGivenFolderIsTheOnlyOneLookedAt) {
    Candidates candidates({"bin/Data", "given/Data"});
    candidates.paths.givenFolder = candidates.root / "given";
    platform::DataFolderChoice choice = platform::chooseDataFolder(candidates.paths);
    EXPECT_TRUE(choice.found);
    EXPECT_EQ(choice.place, platform::DataPlace::Given);
    EXPECT_EQ(choice.folder, candidates.root / "given");

    // This folder is never created. The choice stays with it and reports a miss, and does not fall
    // back to "bin/Data", which exists.
    candidates.paths.givenFolder = candidates.root / "empty";
    choice = platform::chooseDataFolder(candidates.paths);
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.folder, candidates.root / "empty");
    EXPECT_EQ(choice.searched, std::vector<std::string>{candidates.root / "empty/Data"});
}

TEST(DataFolderTest, TheUsersDataHomeFollowsTheXdgRules) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, since changing the environment may invalidate what getenv
    // returned. Afterwards the two pointers serve just to tell unset from empty.
    const std::string xdg = savedXdg ? savedXdg : "";
    const std::string home = savedHome ? savedHome : "";
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;  // nullptr: unset
        std::string expected;
    };
    // An absolute XDG_DATA_HOME wins and loses its trailing slash. A relative or unset one gives
    // way to HOME plus "/.local/share", and with neither usable the result is empty.
    const Case cases[] = {{"/data/xdg/", "/home/p", "/data/xdg"},
                          {"relative/xdg", "/home/p", "/home/p/.local/share"},
                          {nullptr, "/home/p", "/home/p/.local/share"},
                          {"", nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(platform::userDataHome(), c.expected);
    }
    // The environment is shared by the whole process, so later tests would see the last row's
    // values without this. A failed EXPECT in the loop does not end the test, so these lines still
    // run.
    savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

// Compares path text alone, so no installed data is needed: a program in /opt/v/bin must give
// /opt/v/share/vexasim. This relies on executableFolder having no trailing slash, as parent_path
// would then strip just the slash.
TEST(DataFolderTest, TheRunningProgramLooksForItsInstalledDataBesideItsBinFolder) {
    const platform::DataFolderCandidates candidates = platform::dataFolderCandidates("");
    const std::filesystem::path program(candidates.executableFolder);
    EXPECT_EQ(candidates.installedFolder,
              (program.parent_path() / "share/vexasim").lexically_normal().string());
}
