// vexadata stats on the sample data folder: the growth table of a build code.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "model/BuildCode.h"
#include "tests/support/ShellCommand.h"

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

TEST(VexadataStats, PrintsEveryLevelAsCsvWhateverTheLocale) {
    const Result csv = stats("--build " + kCode);
    ASSERT_EQ(csv.status, 0) << csv.out;
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0].substr(0, 28), "level,strength,agility,intel");
    const auto field = [](const std::string& row, std::size_t index) {
        std::istringstream in(row);
        std::string value;
        for (std::size_t i = 0; i <= index; ++i) {
            std::getline(in, value, ',');
        }
        return value;
    };
    for (int level = 1; level <= 25; ++level) {
        EXPECT_EQ(field(rows[level], 0), std::to_string(level));
        EXPECT_EQ(rows[level].back(), '\r');  // CRLF line ends
        // The extra agility shows as the bonus; the items' price is the same at every level.
        EXPECT_EQ(field(rows[level], 2).substr(field(rows[level], 2).find('+')), "+7");
        EXPECT_EQ(field(rows[level], 17), field(rows[1], 17));
    }
    EXPECT_NE(field(rows[1], 4), field(rows[25], 4));  // hit points grow
    // A locale with a decimal comma changes nothing.
    EXPECT_EQ(stats("--build " + kCode, "LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8").out, csv.out);

    const Result some = stats("--build " + kCode + " --levels 3-5");
    ASSERT_EQ(some.status, 0);
    const std::vector<std::string> three = lines(some.out);
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[1], rows[3]);
    EXPECT_EQ(three[3], rows[5]);
}

TEST(VexadataStats, PrintsJsonWithTheSameTexts) {
    const Result json = stats("--build " + kCode + " --levels 25-25 --format json");
    ASSERT_EQ(json.status, 0) << json.out;
    const std::string row = lines(stats("--build " + kCode).out)[25];
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_NE(json.out.find("\"level\": \"25\""), std::string::npos) << json.out;
    // Every CSV field of level 25 is a text of the JSON row.
    std::istringstream fields(row.substr(0, row.size() - 1));
    for (std::string field; std::getline(fields, field, ',');) {
        EXPECT_NE(json.out.find("\"" + field + "\""), std::string::npos) << field;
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

TEST(VexadataStats, RefusesBadCodesAndOptions) {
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
        {"--build " + kCode + " --levels 0-3", 2, "usage"},
        {"--build " + kCode + " --format xml", 2, "usage"},
        {"", 2, "usage"},
    };
    for (const auto& c : cases) {
        const Result result = stats(c.args);
        EXPECT_EQ(result.status, c.status) << c.args;
        EXPECT_NE(result.out.find(c.says), std::string::npos) << c.args << ": " << result.out;
    }
}

}  // namespace
