// vexadata stats on the sample data folder: the growth table of a build code.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/BuildCode.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TempDir.h"

namespace {

using Result = test_support::CommandRun;

Result stats(const std::string& args, const std::string& environment = "LC_ALL=C.UTF-8") {
    return test_support::runShellCommand("env " + environment + " '" + std::string(VEXADATA_PATH) +
                                         "' stats --data '" + VEXA_SAMPLE_DATA + "' " + args +
                                         " 2>&1");
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

const std::string kCode =
    builds::encodeBuildCode(builds::Build{39, 7, {37, 41, 98, 0, 0, 0}, {0, 7, 0, 0, 15, 0}});

// The fields of a CSV line without its line end (the sample's texts hold no comma).
std::vector<std::string> fieldsOf(std::string line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

TEST(VexadataStats, PrintsEveryLevelAsCsvWhateverTheLocale) {
    const Result csv = stats("--build " + kCode);
    ASSERT_EQ(csv.status, 0) << csv.out;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0].substr(0, 28), "level,strength,agility,intel");
    const std::vector<std::string> header = fieldsOf(rows[0]);
    const auto column = [&header](const std::string& key) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) -
                                        header.begin());
    };
    for (int level = 1; level <= 25; ++level) {
        const std::vector<std::string> fields = fieldsOf(rows[level]);
        ASSERT_EQ(fields.size(), header.size());
        EXPECT_EQ(fields[column("level")], std::to_string(level));
        EXPECT_EQ(rows[level].back(), '\r');  // CRLF line ends
        // The extra agility shows as the bonus in the panel's text; the value is the sum.
        const std::string agility = fields[column("agility-text")];
        ASSERT_NE(agility.find('+'), std::string::npos) << agility;
        EXPECT_EQ(agility.substr(agility.find('+')), "+7");
        EXPECT_EQ(std::stoi(fields[column("agility")]),
                  std::stoi(agility.substr(0, agility.find('+'))) + 7);
        // The items' price is the same at every level.
        EXPECT_EQ(fields[column("price")], fieldsOf(rows[1])[column("price")]);
    }
    EXPECT_NE(fieldsOf(rows[1])[column("hp")], fieldsOf(rows[25])[column("hp")]);  // they grow
    // A locale with a decimal comma changes nothing.
    EXPECT_EQ(stats("--build " + kCode, "LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8").out, csv.out);

    const Result some = stats("--build " + kCode + " --levels 3-5");
    ASSERT_EQ(some.status, 0);
    const std::vector<std::string> three = lines(some.out);
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[0], rows[0]);
    EXPECT_EQ(three[1], rows[3]);
    EXPECT_EQ(three[3], rows[5]);
}

// Numbers as numbers, each the shortest that reads back as the figure's value (a
// regeneration as the single it is: 3.69, not 3.6900001 or 3.690000057220459).
bool shortestNumber(const std::string& text, bool single) {
    char again[64];
    char* end = nullptr;
    if (single) {
        const float value = std::strtof(text.c_str(), &end);
        end = std::to_chars(again, again + sizeof again, value).ptr;
    } else {
        const double value = std::strtod(text.c_str(), &end);
        end = std::to_chars(again, again + sizeof again, value).ptr;
    }
    return !text.empty() && std::string(again, end) == text;
}

TEST(VexadataStats, PrintsNumbersAsTheShortestNumbersAndThePanelsTextsApart) {
    const Result json = stats("--build " + kCode + " --levels 25-25 --format json");
    ASSERT_EQ(json.status, 0) << json.out;
    const std::vector<std::string> csv = lines(stats("--build " + kCode).out);
    const std::vector<std::string> header = fieldsOf(csv[0]);
    const std::vector<std::string> row = fieldsOf(csv[25]);
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_NE(json.out.find("{\"level\":25,"), std::string::npos) << json.out;
    // Every CSV field of level 25 is in the JSON row: the values as numbers, the texts
    // quoted under "texts".
    const std::size_t texts = json.out.find("\"texts\":{");
    ASSERT_NE(texts, std::string::npos) << json.out;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const bool text = header[c].ends_with("-text");
        const std::string key = text ? header[c].substr(0, header[c].size() - 5) : header[c];
        const std::string member = "\"" + key + "\":" +
                                   (text             ? "\"" + row[c] + "\""
                                    : row[c].empty() ? "null"
                                                     : row[c]);
        const std::size_t at = json.out.find(member, text ? texts : 0);
        EXPECT_TRUE(at != std::string::npos && (text || at < texts)) << member;
        if (!text && !row[c].empty()) {
            const bool single = key == "hp-regen" || key == "mp-regen" || key == "attack-interval";
            EXPECT_TRUE(shortestNumber(row[c], single)) << key << " " << row[c];
        }
    }
}

// An item the shops do not sell (120 in the sample data) is an item of a build like
// any other: its price counts.
TEST(VexadataStats, TakesAnItemTheShopsDoNotSell) {
    const std::string without = builds::encodeBuildCode(builds::Build{39, 18, {98}, {}});
    const std::string with = builds::encodeBuildCode(builds::Build{39, 18, {98, 120}, {}});
    const Result plain = stats("--build " + without + " --levels 18-18");
    const Result unsold = stats("--build " + with + " --levels 18-18");
    ASSERT_EQ(plain.status, 0) << plain.out;
    ASSERT_EQ(unsold.status, 0) << unsold.out;
    EXPECT_NE(lines(unsold.out)[1], lines(plain.out)[1]);
}

TEST(VexadataStats, RefusesBadCodesAndOptionsSayingWhy) {
    std::string badCheck = kCode;
    badCheck.back() = badCheck.back() == '0' ? '1' : '0';
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--build " + badCheck, 2, "check"},
        {"--build VX1-H39", 2, "not a build code"},
        {"--build " + builds::encodeBuildCode(builds::Build{145, 1, {}, {}}), 2, "no hero 145"},
        {"--build " + builds::encodeBuildCode(builds::Build{39, 1, {200}, {}}), 2, "no item 200"},
        {"--build " + kCode + " --levels 0-3", 2,
         "--levels must be A-B with 1 <= A <= B <= 25, not \"0-3\""},
        {"--build " + kCode + " --levels 5", 2, "--levels must be A-B"},
        {"--build " + kCode + " --format xml", 2, "--format must be csv or json, not \"xml\""},
        {"--build " + kCode + " --colour red", 2, "unknown argument \"--colour\""},
        {"--build", 2, "--build needs a value"},
        {"", 2, "--build is required"},
    };
    for (const auto& c : cases) {
        const Result result = stats(c.args);
        EXPECT_EQ(result.status, c.status) << c.args;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << c.args << ": " << result.out;
    }
}

// A data folder copied from Windows may spell its data store HSDATA.MDB.
TEST(VexadataStats, FindsTheDataStoreInAnyLetterCase) {
    const test_support::TempDir copy;
    std::filesystem::copy_file(std::string(VEXA_SAMPLE_DATA) + "/hsdata.mdb", copy / "HSDATA.MDB");
    const Result result =
        test_support::runShellCommand("'" + std::string(VEXADATA_PATH) + "' stats --data '" +
                                      copy.path() + "' --build " + kCode + " --levels 1-1 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(lines(result.out).size(), 2u) << result.out;
}

// Both commands print their usage on --help, on standard output.
TEST(VexadataStats, StatsAndOptimizeHaveHelp) {
    for (const std::string command : {"stats", "optimize"}) {
        const Result result = test_support::runShellCommand("'" + std::string(VEXADATA_PATH) +
                                                            "' " + command + " --help 2>/dev/null");
        EXPECT_EQ(result.status, 0) << command;
        EXPECT_TRUE(result.out.starts_with("usage: vexadata " + command)) << result.out;
    }
}

// Without --data, both commands read the Data folder vexasim would use, in the order
// of its search, and say which; with none to be found, they say where they looked.
TEST(VexadataStats, WithoutDataBothCommandsSearchAsVexasimDoes) {
    const test_support::TempDir home;
    const std::string environment =
        "env HOME='" + home.path() + "' XDG_DATA_HOME='" + (home / "share") + "' ";
    const std::string beside = std::filesystem::path(VEXADATA_PATH).parent_path() / "Data";
    // The copy of the program in a folder of its own finds the user's data folder,
    // in any letter case, or nothing.
    std::filesystem::create_directories(home / "bin");
    const std::string lonely = home / "bin/vexadata";
    std::filesystem::copy_file(VEXADATA_PATH, lonely);
    const struct {
        std::string program;
        std::string command;
        bool userData;
        std::string says;
    } cases[] = {
        {VEXADATA_PATH, "stats --build " + kCode, false,
         "vexadata stats: data folder " + beside + "\n"},
        {VEXADATA_PATH, "optimize --hero 39 --goal ehp --budget 500 --top 1", false,
         "vexadata optimize: data folder " + beside + "\n"},
        {lonely, "stats --build " + kCode, false,
         "vexadata stats: no --data given, and no Data folder in " + (home / "bin/Data") + ", " +
             (home / "share/vexasim/Data")},
        {lonely, "optimize --hero 39 --goal ehp", false,
         "vexadata optimize: no --data given, and no Data folder in " + (home / "bin/Data")},
        {lonely, "stats --build " + kCode, true,
         "vexadata stats: data folder " + (home / "share/vexasim/DATA") + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " " + c.command);
        if (c.userData) {
            std::filesystem::create_directories(home / "share/vexasim");
            std::filesystem::create_directory_symlink(beside, home / "share/vexasim/DATA");
        }
        const Result result = test_support::runShellCommand(environment + "'" + c.program + "' " +
                                                            c.command + " 2>&1 >/dev/null");
        EXPECT_NE(result.out.find(c.says), std::string::npos) << result.out;
    }
}

}  // namespace
