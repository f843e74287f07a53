/*
 * Tests the text form of a build: encoding it to a code, decoding it back, the reasons given for a
 * refusal, and the check against hero and item data. Most tests take a code from the encoder or
 * write one by hand and pass it to decode, whose variant holds either the Build or a CodeError.
 * Hand-written bodies go through withCheck, so that the decoder gets past the check and judges the
 * body itself. The tests share no state and can run in any order, but one reads files from the
 * source tree, which must be there at run time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <variant>

#include "model/BuildCode.h"
#include "tests/support/HeroDataRows.h"

namespace {

using builds::Build;
using builds::CodeError;
using builds::CodeProblem;

std::variant<Build, CodeError> decode(const std::string& text) {
    return builds::decodeBuildCode(text);
}

// Heroes and items 1 to 150; those whose serial number is a multiple of 10 are not
// available.
jet::Table availability(const char* name, const char* key, const char* available) {
    std::vector<test_support::Row> rows;
    // The range runs past 144 on purpose: 145 to 149 are present and available yet above the shop
    // range, while 151 has no row at all. The data test tells these two cases apart.
    for (int serial = 1; serial <= 150; ++serial) {
        rows.push_back({{key, jet::Value::ofInteger(serial)},
                        {available, jet::Value::ofBoolean(serial % 10 != 0)}});
    }
    return test_support::tableOf(name, rows);
}

TEST(BuildCode, RoundTripsEveryKindOfBuild) {
    // The fixed seed repeats the same builds on each run with the same standard library, so a
    // failing case can be reproduced.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> anyExtra(builds::kMinExtra, builds::kMaxExtra);
    std::uniform_int_distribution<std::int32_t> level(1, 25);
    std::uniform_int_distribution<std::int32_t> item(0, 144);
    // Picked by hand for the edges: the lowest and highest numbers, a value only in the last
    // position after five zeros, repeated items with gaps between them, and both extreme extras.
    std::vector<Build> cases = {
        {1, 1, {}, {}},
        {144, 25, {144, 144, 144, 144, 144, 144}, {}},
        {39, 12, {0, 0, 0, 0, 0, 98}, {0, 0, 0, 0, 0, -1}},
        {7, 3, {105, 0, 105, 0, 107, 107}, {builds::kMinExtra, builds::kMaxExtra, 0, -7, 100, 0}},
    };
    // Builds with n divisible by 3 have no items, and even n keeps the extras within -99 to 99,
    // because the remainder takes the sign of the number divided. So n = 6 gives empty slots with
    // small extras and n = 7 gives random items with extras from the full range. Hero 0 can be
    // drawn as well; decoding does not look at the hero data.
    for (int n = 0; n < 500; ++n) {
        Build build{item(random), level(random), {}, {}};
        for (auto& slot : build.slots) {
            slot = n % 3 == 0 ? 0 : item(random);
        }
        for (auto& extra : build.extras) {
            extra = n % 2 == 0 ? anyExtra(random) % 100 : anyExtra(random);
        }
        cases.push_back(build);
    }
    for (const Build& build : cases) {
        const std::string code = builds::encodeBuildCode(build);
        ASSERT_EQ(code.substr(0, 4), "VX1-");
        EXPECT_EQ(code.find_first_not_of("VXHLIECN0123456789ABCDEFn.-"), std::string::npos) << code;
        const auto decoded = decode(code);
        // This has to stop the test on failure, since std::get on the other alternative throws.
        ASSERT_TRUE(std::holds_alternative<Build>(decoded)) << code;
        EXPECT_EQ(std::get<Build>(decoded), build) << code;
    }
}

TEST(BuildCode, HasTheDocumentedForm) {
    const Build build{39, 12, {98, 102, 105, 0, 0, 0}, {0, 0, 0, 5, 0, -10}};
    const std::string code = builds::encodeBuildCode(build);
    // Cuts off the four check digits and compares the rest. Zeros after the last used position are
    // dropped, so three items are written for six slots, but zeros before it stay because position
    // carries meaning: the 5 is the fourth extra. A minus is written as n, so -10 becomes n10.
    EXPECT_EQ(code.substr(0, code.size() - 4), "VX1-H39-L12-I98.102.105-E0.0.0.5.0.n10-C");
    // Spaces around it, and letters in either case, read the same.
    EXPECT_EQ(std::get<Build>(decode("  " + code + "\n")), build);
    std::string lower = code;
    for (char& c : lower) {
        // The cast to unsigned char matters: std::tolower is undefined for a negative char value.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(std::get<Build>(decode(lower)), build);
    std::string capitals = code;
    for (char& c : capitals) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(std::get<Build>(decode(capitals)), build);
    EXPECT_EQ(std::get<Build>(decode(builds::encodeBuildCode(Build{5, 1, {}, {}}))),
              (Build{5, 1, {}, {}}));
}

// Every single mistyped character and every swap of two neighbours is caught.
TEST(BuildCode, CatchesEveryMistypedOrSwappedCharacter) {
    // The build has a zero between items and a negative extra, so the typos also hit a dot next to
    // a zero and the n sign.
    const std::string code =
        builds::encodeBuildCode(Build{39, 12, {98, 102, 105, 7, 0, 3}, {1, 0, 0, 5, 0, -10}});
    const std::string alphabet = "0123456789ABCDEFHILNVX.-";
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char c : alphabet) {
            // A letter in the other case is the same character.
            if (c == std::toupper(static_cast<unsigned char>(code[at]))) {
                continue;
            }
            std::string typo = code;
            typo[at] = c;
            // Only some CodeError is required, not a particular one, because the reason depends on
            // where the typo falls, for instance in the version or in the check digits.
            EXPECT_TRUE(std::holds_alternative<CodeError>(decode(typo))) << typo;
        }
        // Swapping two equal neighbours gives the same code, which is rightly accepted, so such
        // pairs are left out. The length test comes first to keep at + 1 inside the text.
        if (at + 1 < code.size() && code[at] != code[at + 1]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_TRUE(std::holds_alternative<CodeError>(decode(swapped))) << swapped;
        }
    }
}

// A code with a right check over a body of our choice.
std::string withCheck(const std::string& body) {
    // The check as documented: the CRC of the body with its letters as capitals.
    std::uint16_t crc = 0xFFFF;
    // Worked out here apart from the encoder, so the two computations test each other. Each byte
    // enters at the top of the 16-bit register and is shifted out high bit first.
    for (const char c : body) {
        const auto capital =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
        crc ^= static_cast<std::uint16_t>(capital << 8);
        for (int bit = 0; bit < 8; ++bit) {
            // The top bit is tested before the shift moves it out, and the cast drops it
            // afterwards: 0x8000 becomes 0x11021 and is kept as 0x1021, while 0x4000 just becomes
            // 0x8000.
            crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<std::uint16_t>(crc << 1);
        }
    }
    // Room for four hex digits and the terminating null. A 16-bit value never needs more, and the
    // padding keeps a small one at four digits, as in 099F.
    char check[5];
    std::snprintf(check, sizeof check, "%04X", crc);
    return body + "-C" + check;
}

TEST(BuildCode, RefusesDamagedCodesWithTheReason) {
    const std::string good = builds::encodeBuildCode(Build{39, 12, {98}, {0, 0, 0, 5}});
    std::string badCheck = good;
    // Puts in a digit that differs from the old one whatever that was, so the form stays right and
    // only the check is wrong.
    badCheck.back() = badCheck.back() == '0' ? '1' : '0';
    // The number in the expected error is the offending value for a range problem and 0 for the
    // others. 2147483648 is one above the 32-bit maximum: as an extra it is reported in full, so
    // the error must hold more than 32 bits, but as a hero it makes the text no code at all. The
    // item and extra lists may be empty, the hero number may not.
    const struct {
        std::string text;
        CodeError expected;
    } cases[] = {
        {"", {CodeProblem::NotACode, 0}},
        {"hello", {CodeProblem::NotACode, 0}},
        {"VX2-H39-L12-I-E-C0000", {CodeProblem::UnknownVersion, 0}},
        {badCheck, {CodeProblem::BadCheck, 0}},
        {good.substr(0, good.size() - 1), {CodeProblem::NotACode, 0}},
        {good + "-X", {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H39-L0-I-E"), {CodeProblem::LevelOutOfRange, 0}},
        {withCheck("VX1-H39-L26-I-E"), {CodeProblem::LevelOutOfRange, 26}},
        {withCheck("VX1-H39-LN3-I-E"), {CodeProblem::LevelOutOfRange, -3}},
        {withCheck("VX1-H39-L12-I1.2.3.4.5.6.7-E"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H39-L12-I1..2-E"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H39-L12-I-E2147483648"), {CodeProblem::ExtraOutOfRange, 2147483648}},
        {withCheck("VX1-H39-L12-I-E100000"), {CodeProblem::ExtraOutOfRange, 100000}},
        {withCheck("VX1-H39-L12-I-E0.0.0.0.0.n100000"), {CodeProblem::ExtraOutOfRange, -100000}},
        {withCheck("VX1-H39-L12-I-E0.0.0.0.0.0.0"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H39-L12-I-EN-5"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H2147483648-L12-I-E"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H39-L12-I+5-E"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-L12-H39-I-E"), {CodeProblem::NotACode, 0}},
        {withCheck("VX1-H-L12-I-E"), {CodeProblem::NotACode, 0}},
    };
    for (const auto& c : cases) {
        const auto decoded = decode(c.text);
        ASSERT_TRUE(std::holds_alternative<CodeError>(decoded)) << c.text;
        EXPECT_EQ(std::get<CodeError>(decoded), c.expected) << c.text;
        EXPECT_FALSE(builds::problemText(c.expected).empty());
        EXPECT_EQ(builds::problemTextEnglish(c.expected).find('\n'), std::string::npos);
    }
    // The accepted side of the same limits: six items with zeros in between, and extras of exactly
    // 99999 and -99999.
    EXPECT_TRUE(std::holds_alternative<Build>(decode(withCheck("VX1-H39-L12-I1.0.0.0.0.2-E"))));
    EXPECT_TRUE(
        std::holds_alternative<Build>(decode(withCheck("VX1-H39-L12-I-E99999.n99999.0.0.0.1"))));
}

// The reasons as the windows show them in Chinese, the figures in the places the
// catalogue's translations keep.
TEST(BuildCode, TheReasonsAreWrittenWithTheirFiguresInPlace) {
    // The message about a text that is not a code quotes a real encoded build, so the expected
    // text takes its example from the encoder instead of repeating the check digits.
    const std::string example = builds::encodeBuildCode(Build{39, 12, {98, 102}, {}});
    const struct {
        CodeError error;
        std::string text;
        std::vector<std::string> arguments;
    } cases[] = {
        {{CodeProblem::NotACode, 0}, "这不是构建代码(应形如 " + example + ")", {example}},
        {{CodeProblem::UnknownVersion, 0}, "构建代码的版本未知,本程序只认识 VX1", {}},
        {{CodeProblem::BadCheck, 0}, "构建代码的校验不符,可能有字符抄错了", {}},
        {{CodeProblem::LevelOutOfRange, 26}, "构建代码的等级 26 不在 1-25 之内", {"26", "1", "25"}},
        {{CodeProblem::ExtraOutOfRange, -100000},
         "构建代码的附加值 -100000 不在 -99999 到 99999 之内",
         {"-100000", "-99999", "99999"}},
        {{CodeProblem::NotCanonical, 0, "VX1-H39-L12-I-E-C1234"},
         "构建代码的写法不对,这个构建应写作 VX1-H39-L12-I-E-C1234",
         {"VX1-H39-L12-I-E-C1234"}},
        {{CodeProblem::UnknownHero, 150}, "数据中没有编号为 150 的英雄", {"150"}},
        {{CodeProblem::UnknownItem, 145}, "数据中没有编号为 145 的物品", {"145"}},
        {{CodeProblem::ItemOutsideShops, 0}, "物品 0 不在商店的 1-144 号之内", {"0"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builds::problemText(c.error), c.text);
        // The same reason in parts: a context, and the figures as strings in the order they stand
        // in the text. Filling them in must give exactly what problemText returns.
        const model::FixedText message = builds::problemMessage(c.error);
        EXPECT_STREQ(message.context, "BuildCode") << c.text;
        EXPECT_EQ(model::asWritten(message), c.text);
        EXPECT_EQ(message.arguments, c.arguments) << c.text;
    }
}

// A build has one spelling: every other way of writing it, with a right check, is
// refused with the program's own spelling in the reason.
TEST(BuildCode, RefusesEveryOtherSpellingOfABuild) {
    // Each body holds the values of the build beside it and differs only in spelling: leading
    // zeros, a minus before zero, or trailing zeros written out. I98.0, for example, holds item 98
    // and five empty slots, which the encoder writes as I98.
    const struct {
        std::string body;
        Build build;
    } cases[] = {
        {"VX1-H039-L12-I-E", {39, 12, {}, {}}},
        {"VX1-H39-L012-I-E", {39, 12, {}, {}}},
        {"VX1-H39-L12-IN0-E", {39, 12, {}, {}}},
        {"VX1-H39-L12-I0-E", {39, 12, {}, {}}},
        {"VX1-H39-L12-I0.0.0.0.0.0-E", {39, 12, {}, {}}},
        {"VX1-H39-L12-I98.0-E", {39, 12, {98}, {}}},
        {"VX1-H39-L12-I0098.102-E", {39, 12, {98, 102}, {}}},
        {"VX1-H39-L12-I-En0", {39, 12, {}, {}}},
        {"VX1-H39-L12-I-E0.0.0.0.0.0", {39, 12, {}, {}}},
        {"VX1-H39-L12-I-E0.0.0.n05", {39, 12, {}, {0, 0, 0, -5}}},
        {"VX1-HN0-L12-I-E", {0, 12, {}, {}}},
    };
    for (const auto& c : cases) {
        const std::string canonical = builds::encodeBuildCode(c.build);
        const auto decoded = decode(withCheck(c.body));
        ASSERT_TRUE(std::holds_alternative<CodeError>(decoded)) << c.body;
        const CodeError& error = std::get<CodeError>(decoded);
        EXPECT_EQ(error, CodeError(CodeProblem::NotCanonical, 0, canonical)) << c.body;
        EXPECT_NE(builds::problemText(error).find(canonical), std::string::npos);
        EXPECT_NE(builds::problemTextEnglish(error).find(canonical), std::string::npos);
        // The spelling the reason offers is read as the build.
        EXPECT_EQ(std::get<Build>(decode(canonical)), c.build) << canonical;
    }
}

// Level and extras outside the ranges a code holds give a text that is refused.
TEST(BuildCode, SaysWhichBuildsHaveNoCode) {
    // Both limits belong to the range, and std::nullopt means that the build fits in a code.
    EXPECT_EQ(builds::checkCodeRanges(Build{39, 12, {98}, {builds::kMaxExtra, builds::kMinExtra}}),
              std::nullopt);
    // The encoder still writes a text for these builds; decoding it must give the same error as
    // checkCodeRanges. INT32_MIN is the hard case, because its positive counterpart does not fit
    // in 32 bits when the digits after n are written or read.
    const struct {
        Build build;
        CodeError expected;
    } cases[] = {
        {{39, 26, {}, {}}, {CodeProblem::LevelOutOfRange, 26}},
        {{39, 12, {}, {0, 0, 0, 0, 0, builds::kMaxExtra + 1}},
         {CodeProblem::ExtraOutOfRange, builds::kMaxExtra + 1}},
        {{39, 12, {}, {INT32_MIN}}, {CodeProblem::ExtraOutOfRange, INT32_MIN}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builds::checkCodeRanges(c.build), c.expected);
        EXPECT_EQ(std::get<CodeError>(decode(builds::encodeBuildCode(c.build))), c.expected);
    }
}

// The codes the README and the header show as examples read, and the example in the
// message about a text that is not a code reads too.
TEST(BuildCode, TheExamplesRead) {
    // Excluding whitespace and backticks ends a match at the edge of a quoted code, so two
    // examples on one line are not joined.
    const std::regex example("VX1-H[0-9A-Za-z.]*-L[^\\s`]*-C[0-9A-F]{4}");
    for (const char* file : {"README.md", "model/BuildCode.h"}) {
        std::ifstream in(std::string(VEXA_SOURCE_DIR) + "/" + file);
        ASSERT_TRUE(in) << file;
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        int found = 0;
        // The iterator refers to text and example without copying them, so both must outlive the
        // loop.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), example);
             it != std::sregex_iterator(); ++it) {
            ++found;
            EXPECT_TRUE(std::holds_alternative<Build>(decode(it->str())))
                << file << ": " << it->str();
        }
        // Without this count, a file that had lost its examples would pass unnoticed.
        EXPECT_GT(found, 0) << file;
    }
    // A literal with its check digits pins the format itself. Round trips alone would still pass
    // if encoder and decoder changed together, and codes already written down would stop reading.
    EXPECT_EQ(builds::encodeBuildCode(Build{39, 12, {98, 102, 105}, {0, 0, 0, 5, 0, -10}}),
              "VX1-H39-L12-I98.102.105-E0.0.0.5.0.n10-C099F");
    // A default CodeError must yield the message that contains an example code, in both languages.
    for (const std::string& message :
         {builds::problemText(CodeError{}), builds::problemTextEnglish(CodeError{})}) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(message, match, example)) << message;
        EXPECT_TRUE(std::holds_alternative<Build>(decode(match.str()))) << message;
    }
}

TEST(BuildCode, ChecksTheHeroAndItemsAgainstTheData) {
    const jet::Table heroes = availability("HeroData", "HeroSN", "Available");
    const jet::Table items = availability("ItemData", "ItemSN", "ItemAvailable");
    // Hero 40 has a row but is marked unavailable, and hero 145 is available but above 144; both
    // count as unknown. Items differ: 20 and 120 are unavailable yet accepted, 147 has a row but
    // lies outside the shop range, and 151 and -3 have no row. A zero slot is empty and is passed
    // over, whereas hero 0 is refused.
    const struct {
        Build build;
        std::optional<CodeError> expected;
    } cases[] = {
        {{39, 1, {98, 0, 144}, {}}, std::nullopt},
        // An item the shops do not sell is an item of the build.
        {{39, 1, {98, 20, 120}, {}}, std::nullopt},
        {{0, 1, {}, {}}, CodeError{CodeProblem::UnknownHero, 0}},
        {{40, 1, {}, {}}, CodeError{CodeProblem::UnknownHero, 40}},
        {{145, 1, {}, {}}, CodeError{CodeProblem::UnknownHero, 145}},
        {{39, 1, {98, 151}, {}}, CodeError{CodeProblem::UnknownItem, 151}},
        {{39, 1, {0, 0, 0, 0, 0, 147}, {}}, CodeError{CodeProblem::ItemOutsideShops, 147}},
        {{39, 1, {-3}, {}}, CodeError{CodeProblem::UnknownItem, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(builds::checkAgainstData(c.build, heroes, items), c.expected)
            << builds::encodeBuildCode(c.build);
    }
}

}  // namespace
