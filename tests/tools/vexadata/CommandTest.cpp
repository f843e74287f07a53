// The vexadata program end to end: build-db, dump through the program's own reader,
// and the exit status and messages for bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/jet/HeaderMask.h"
#include "tests/support/ShellCommand.h"
#include "tools/jet4/Bytes.h"
#include "tools/vexadata/CsvTable.h"

namespace {

namespace fs = std::filesystem;

// Standard output and error together.
using Result = test_support::CommandRun;

// Single quotes make the shell take spaces and $ literally. Nothing is escaped, so `s` must hold
// no single quote of its own.
std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

// Runs vexadata with the database password setting given through the environment.
Result vexadata(const std::string& args, const std::string& password = "quorbinake") {
    // `env` sets the variable for this one command, so the test process keeps its own environment.
    // `args` goes to the shell as it stands, so callers quote their paths, and 2>&1 is needed
    // because the pipe carries standard output alone.
    return test_support::runShellCommand("env VEXA_DB_PASSWORD=" + quoted(password) + " " +
                                         quoted(VEXADATA_PATH) + " " + args + " 2>&1");
}

// Binary mode keeps line breaks and the byte order mark as stored. A file that cannot be opened
// reads as the empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the file is complete before a
// command reads it.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The password stored in page 0, revealed as the format prescribes; empty for none.
std::string storedPassword(const fs::path& file) {
    // The copy below takes a whole page, so the file must be at least that long.
    const std::string bytes = readText(file);
    jet4::detail::Page page{};
    std::memcpy(page.data(), bytes.data(), page.size());
    // Unmasks the local copy; the file itself stays as it was.
    jet::toggleHeaderMask(page.data());
    double date;
    std::memcpy(&date, &page[0x72], sizeof date);
    // The whole days of the date are the key for the password bytes. The step through a signed
    // integer matters for a negative date, whose direct conversion to unsigned would be undefined.
    const auto day = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(date)));
    std::string out;
    // The 40 bytes are 20 UTF-16 units, low byte first, and the four key bytes repeat over them: i
    // = 0 uses key bytes 0 and 1, i = 2 uses bytes 2 and 3, i = 4 starts again at 0.
    for (int i = 0; i < 40; i += 2) {
        const int lo = page[0x42 + i] ^ static_cast<std::uint8_t>(day >> (8 * (i % 4)));
        const int hi = page[0x43 + i] ^ static_cast<std::uint8_t>(day >> (8 * ((i + 1) % 4)));
        // A zero unit ends a shorter password; one of 20 characters ends with the loop.
        if (lo == 0 && hi == 0)
            break;
        if (hi != 0)
            return "(not ASCII)";
        out.push_back(static_cast<char>(lo));
    }
    return out;
}

// Holds the hard cases of the format: a byte order mark, CRLF line ends, and a quoted cell with
// doubled quotes and a line break. Hero 1 has a NULL Skill4Level3 (bare) beside an empty Tag
// (quoted); hero 2 has an empty name and a NULL story. Tag needs its suffix because HeroData knows
// no such column.
const char* kHeroes =
    "\xEF\xBB\xBFHeroSN,Available,HeroName,HeroStory,initialArmor,initialDef:double,Skill4Level3,"
    "Tag:text\r\n"
    "1,1,霜语术士,\"她在雪庵长大，\"\"冰\"\"会低语。\n第二段。\",0.30000000000000004,0.1,,\"\"\r\n"
    "2,FALSE,\"\",,0.1,-3.5,\"等级3 - 造成290点伤害\",x\r\n";
// Plain LF lines without a byte order mark. Item 8 has a NULL price, an empty function text and a
// negative zero.
const char* kItems =
    "ItemSN,ItemAvailable,ItenNameCN,ItemPrice,ItemFunction,ItemArmorAdd\n"
    "7,true,铁剑,450,\"攻击力+10, 护甲+1\",1e-3\n"
    "8,0,盾,,\"\",-0\n";

// Gives each test its own folder holding both CSV files, which tests may overwrite before they
// build.
class VexadataCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs this writable string, which
        // afterwards holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "vexadata-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        writeText(dir_ / "heroes.csv", kHeroes);
        writeText(dir_ / "items.csv", kItems);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The options come back as one string, so a test can append more, such as --no-password.
    std::string buildArgs(const std::string& out) const {
        return "build-db --heroes " + quoted((dir_ / "heroes.csv").string()) + " --items " +
               quoted((dir_ / "items.csv").string()) + " --out " + quoted(out);
    }
    // Input and dump go through the same reader, so different spellings of one value, such as
    // FALSE and 0, compare equal.
    static jet4::TableContents parse(const fs::path& file, const char* table, const char* key) {
        return vexadata::tableFromCsv(vexadata::readCsvFile(file.string()), file.string(), table,
                                      key);
    }
    static void expectSameTable(const jet4::TableContents& a, const jet4::TableContents& b) {
        // The loop indexes both tables by the column count of `a`, so a mismatch has to stop here.
        ASSERT_EQ(a.columns.size(), b.columns.size());
        for (std::size_t c = 0; c < a.columns.size(); ++c) {
            EXPECT_EQ(a.columns[c].name, b.columns[c].name);
            EXPECT_EQ(a.columns[c].type, b.columns[c].type) << a.columns[c].name;
        }
        EXPECT_EQ(a.rows, b.rows);
    }
    fs::path dir_;
};

TEST_F(VexadataCommand, DumpOfABuiltDatabaseGivesTheSameTablesBack) {
    const std::string db = (dir_ / "hsdata.mdb").string();
    const Result built = vexadata(buildArgs(db));
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(storedPassword(db), "quorbinake");
    const Result dumped = vexadata("dump " + quoted(db) + " " + quoted((dir_ / "out").string()));
    ASSERT_EQ(dumped.status, 0) << dumped.out;

    const auto heroesIn = parse(dir_ / "heroes.csv", "HeroData", "HeroSN");
    const auto heroesOut = parse(dir_ / "out" / "HeroData.csv", "HeroData", "HeroSN");
    expectSameTable(heroesIn, heroesOut);
    expectSameTable(parse(dir_ / "items.csv", "ItemData", "ItemSN"),
                    parse(dir_ / "out" / "ItemData.csv", "ItemData", "ItemSN"));
    // Suffixes appear only where a column's type differs from the one it would get.
    const std::string header = readText(dir_ / "out" / "HeroData.csv").substr(0, 200);
    // The cut at the line feed would leave a CR in the text, so this also shows that the dump has
    // neither the CRLF nor the byte order mark of the input.
    EXPECT_EQ(
        header.substr(0, header.find('\n')),
        "HeroSN,Available,HeroName,HeroStory,initialArmor,initialDef:double,Skill4Level3,Tag:text");
    // The real 0.1 comes back as the very same double.
    const double stored = heroesOut.rows[1][4].real;
    // Row 1, column 4 is the second hero's initialArmor; comparing the bytes allows no rounding at
    // all.
    const double want = 0.1;
    EXPECT_EQ(std::memcmp(&stored, &want, sizeof want), 0);
}

TEST_F(VexadataCommand, PasswordSettingProtectsTheFileUnlessSwitchedOff) {
    const std::string db = (dir_ / "a.mdb").string();
    const std::string out = quoted((dir_ / "out").string());
    ASSERT_EQ(vexadata(buildArgs(db), "alpha").status, 0);
    EXPECT_EQ(storedPassword(db), "alpha");
    const Result wrong = vexadata("dump " + quoted(db) + " " + out, "beta");
    // Status 1 means a well-formed command that failed; usage errors give 2.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.out.find("alpha"), std::string::npos) << "the password is never shown";
    EXPECT_EQ(vexadata("dump " + quoted(db) + " " + out, "alpha").status, 0);

    const std::string open = (dir_ / "open.mdb").string();
    // The setting still says "alpha" here, so the flag alone accounts for the missing password.
    ASSERT_EQ(vexadata(buildArgs(open) + " --no-password", "alpha").status, 0);
    EXPECT_EQ(storedPassword(open), "");
    EXPECT_EQ(vexadata("dump " + quoted(open) + " " + out, "anything").status, 0);
}

TEST_F(VexadataCommand, BadInputFailsWithFileLineAndColumnAndWritesNothing) {
    struct Case {
        const char* what;
        std::string heroes;
        std::string message;
    } cases[] = {
        {"bad number", "HeroSN,initialHP\n1,10\n2,ten\n", "heroes.csv:3: column 2 (initialHP)"},
        {"unknown column", "HeroSN,Mood\n", "heroes.csv:1: column 2: unknown column \"Mood\""},
        {"duplicate key", "HeroSN\n5\n5\n",
         "heroes.csv:3: column 1 (HeroSN): key 5 repeats the row on line 2"},
        {"missing key", "HeroName\n\"x\"\n", "heroes.csv: the key column HeroSN is missing"},
        {"unclosed quote", "HeroSN,HeroName\n1,\"open\n",
         "heroes.csv:2: column 2: quoted field not closed"},
    };
    // A file with known content stands at the output path, so a failed build that touched it would
    // show.
    const fs::path db = dir_ / "kept.mdb";
    writeText(db, "previous");
    for (const Case& c : cases) {
        writeText(dir_ / "heroes.csv", c.heroes);
        const Result r = vexadata(buildArgs(db.string()));
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << ": " << r.out;
        EXPECT_EQ(readText(db), "previous") << c.what;
    }
}

TEST_F(VexadataCommand, ExportWebWritesTheTablesAsJsonAndCopiesThePictures) {
    const fs::path data = dir_ / "Data";
    fs::create_directories(data);
    ASSERT_EQ(vexadata(buildArgs((data / "hsdata.mdb").string())).status, 0);
    // These bytes are no real JPEG, so the check at the end is of a plain byte copy.
    writeText(data / "Image" / "Hero" / "1" / "1.jpg", "picture bytes");
    const Result exported = vexadata("export-web --data " + quoted(data.string()) + " --out " +
                                     quoted((dir_ / "web").string()));
    ASSERT_EQ(exported.status, 0) << exported.out;

    // Every stored value as the page reads it: NULL, Yes/No, integers, the shortest
    // digits of each real, texts with quotes and line breaks escaped.
    EXPECT_EQ(readText(dir_ / "web" / "ItemData.json"),
              "{\"name\":\"ItemData\",\"columns\":[{\"name\":\"ItemSN\",\"type\":\"long\"},"
              "{\"name\":\"ItemAvailable\",\"type\":\"bool\"},{\"name\":\"ItenNameCN\",\"type\":"
              "\"text\"},{\"name\":\"ItemPrice\",\"type\":\"long\"},{\"name\":\"ItemFunction\","
              "\"type\":\"memo\"},{\"name\":\"ItemArmorAdd\",\"type\":\"double\"}],\"rows\":[\n"
              "[7,true,\"铁剑\",450,\"攻击力+10, 护甲+1\",0.001],\n"
              "[8,false,\"盾\",null,\"\",-0]\n]}\n");
    const std::string heroes = readText(dir_ / "web" / "HeroData.json");
    // The doubled quotes of the CSV become \" and the raw line break becomes \n, while the NULL
    // Skill4Level3 and the empty Tag stay distinct as null and "".
    EXPECT_NE(heroes.find("[1,true,\"霜语术士\",\"她在雪庵长大，\\\"冰\\\"会低语。\\n第二段。\","
                          "0.30000000000000004,0.1,null,\"\"]"),
              std::string::npos)
        << heroes;
    EXPECT_EQ(readText(dir_ / "web" / "Image" / "Hero" / "1" / "1.jpg"), "picture bytes");

    // Leaving out --out is a usage error (2); a data folder that does not exist is a failure of
    // the work (1) and leaves no HeroData.json.
    EXPECT_EQ(vexadata("export-web --data " + quoted(data.string())).status, 2);
    EXPECT_EQ(vexadata("export-web --data " + quoted((dir_ / "none").string()) + " --out " +
                       quoted((dir_ / "web2").string()))
                  .status,
              1);
    EXPECT_FALSE(fs::exists(dir_ / "web2" / "HeroData.json"));
}

TEST_F(VexadataCommand, UsageErrors) {
    // Covers no command, an unknown command or option, missing required arguments, and options
    // without their value.
    for (const char* args : {"", "frobnicate", "build-db --heroes h.csv", "build-db --colour red",
                             "dump only-one-argument", "build-data --from", "export-web --out"}) {
        EXPECT_EQ(vexadata(args).status, 2) << args;
    }
    // The command line is correct here and the file is absent, hence 1 rather than 2.
    EXPECT_EQ(vexadata("dump " + quoted((dir_ / "missing.mdb").string()) + " " +
                       quoted((dir_ / "out").string()))
                  .status,
              1);
}

TEST_F(VexadataCommand, HelpAndVersionPrintAndSucceed) {
    const Result help = vexadata("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"usage:", "build-db", "build-data", "dump", "--version"}) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
    const Result version = vexadata("--version");
    EXPECT_EQ(version.status, 0);
    // Checks the prefix alone, so a new version number does not break the test.
    EXPECT_TRUE(version.out.starts_with("vexadata ")) << version.out;
    EXPECT_TRUE(vexadata("-h").out.starts_with("usage:"));
}

}  // namespace
