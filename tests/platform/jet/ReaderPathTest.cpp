// Where the program finds its reader process: beside itself (the build tree and a
// portable folder), otherwise in the installation's libexec/vexasim; the same for its
// modules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/jet/ReaderPath.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

TEST(ReaderPathTest, BesideTheProgramFirstThenTheInstallationsLibexec) {
    test_support::TempDir prefix;
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(jet::readerPathFor(prefix / "bin"), prefix / "libexec/vexasim/vexa-mdb-reader");

    // A file that cannot be run is not the reader.
    std::ofstream(prefix / "bin/vexa-mdb-reader") << "#!/bin/sh\n";
    fs::permissions(prefix / "bin/vexa-mdb-reader", fs::perms(0644));
    EXPECT_EQ(jet::readerPathFor(prefix / "bin"), prefix / "libexec/vexasim/vexa-mdb-reader");

    fs::permissions(prefix / "bin/vexa-mdb-reader", fs::perms(0755));
    EXPECT_EQ(jet::readerPathFor(prefix / "bin"), prefix / "bin/vexa-mdb-reader");
}

TEST(ReaderPathTest, TheRunningTestFindsTheBuiltReaderBesideIt) {
    EXPECT_TRUE(fs::exists(jet::defaultReaderPath())) << jet::defaultReaderPath();
}

TEST(ReaderPathTest, AModuleOfTheProgramIsFoundTheSameWay) {
    test_support::TempDir prefix;
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(jet::programFilePathFor(prefix / "bin", "vexa-growth-chart.so"),
              prefix / "libexec/vexasim/vexa-growth-chart.so");
    // A module is loaded, not run: it need not be executable.
    std::ofstream(prefix / "bin/vexa-growth-chart.so") << "module";
    fs::permissions(prefix / "bin/vexa-growth-chart.so", fs::perms(0644));
    EXPECT_EQ(jet::programFilePathFor(prefix / "bin", "vexa-growth-chart.so"),
              prefix / "bin/vexa-growth-chart.so");
}
