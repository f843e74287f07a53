// The JSON writer: nesting and separators, escapes, and real numbers that read
// back to the very same float or double.
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/DecimalCommaLocale.h"
#include "ui/script/StateJsonWriter.h"

namespace {

// Drives the writer by calls in document order and compares the text it has built up, with a fresh
// writer for each case so that no separator state carries over. Callers pair the begin and end
// calls and give a key before each member; commas are left to the writer, which must track the
// nesting. Strings are compared byte for byte, while real numbers are either parsed back with the
// C library and compared for equality or compared with their exact text.
TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth) {
    ui::JsonWriter json;
    json.beginObject();
    json.key("a");
    json.beginArray();
    json.value(std::int32_t{1});
    json.beginObject();
    json.endObject();
    json.beginArray();
    json.endArray();
    json.value(true);
    json.endArray();
    json.key("b");
    json.value("x");
    json.key("c");
    json.beginObject();
    json.key("d");
    json.value(false);
    json.endObject();
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":[1,{},[],true],"b":"x","c":{"d":false}})");
}

TEST(JsonWriter, PlacesReadyMadeJsonAsAnyOtherValue) {
    ui::JsonWriter json;
    json.beginObject();
    json.key("a");
    // The raw text has to count as the member's value in the separator state: otherwise the comma
    // before "b", or the one between null and 3, would be lost.
    json.rawValue(R"({"x":[1,2]})");
    json.key("b");
    json.beginArray();
    json.rawValue("null");
    json.rawValue("3");
    json.endArray();
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":{"x":[1,2]},"b":[null,3]})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // In the first case three characters become six: the two enclosing quotes and one backslash
    // are added. In the last, the single byte FF becomes EF BF BD, the UTF-8 form of the
    // replacement character U+FFFD.
    const Case cases[] = {
        {"a\"b", R"("a\"b")"},
        {"\\data\\hsdata.mdb", R"("\\data\\hsdata.mdb")"},
        {"line\rnext\nlast\t.", R"("line\rnext\nlast\t.")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"物品栏", "\"物品栏\""},
        // A byte that is not UTF-8 never reaches the output.
        {"a\xff", "\"a\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        ui::JsonWriter json;
        json.value(c.in);
        EXPECT_EQ(json.text(), c.out) << c.in;
    }
}

TEST(JsonWriter, RealsReadBackExactly) {
    const float floats[] = {0.1f, 1.3934426f, 1.0f / 3.0f, -2.5e-12f, 3.4e38f, 0.0f};
    for (const float f : floats) {
        ui::JsonWriter json;
        json.value(f);
        EXPECT_EQ(std::strtof(json.text().c_str(), nullptr), f) << json.text();
    }
    // The last value is the largest finite double, so digits rounded upwards could read back as
    // infinity.
    const double doubles[] = {0.1, 23.4, 1.0 / 3.0, -1e-300, 1.7976931348623157e308};
    for (const double d : doubles) {
        ui::JsonWriter json;
        json.value(d);
        EXPECT_EQ(std::strtod(json.text().c_str(), nullptr), d) << json.text();
    }
}

TEST(JsonWriter, PrintsTheShortestDigitsThatReadBack) {
    // 0.1f widened to double is about 0.10000000149, so the float overload has to pick its digits
    // at float precision to print 0.1.
    const struct {
        float single;
        double twice;
        const char* out;
    } cases[] = {{0.1f, 0.1, "0.1"}, {2.32f, 2.32, "2.32"}, {25.0f, 25.0, "25"}};
    for (const auto& c : cases) {
        ui::JsonWriter single;
        single.value(c.single);
        EXPECT_EQ(single.text(), c.out);
        ui::JsonWriter twice;
        twice.value(c.twice);
        EXPECT_EQ(twice.text(), c.out);
    }
}

TEST(JsonWriter, RealsKeepTheirPointUnderADecimalCommaLocale) {
    test_support::DecimalCommaLocale german;
    if (!german.active()) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this system";
    }
    ui::JsonWriter json;
    json.beginArray();
    // Printed with the locale's comma, 1.5 would become 1,5, which a JSON array reads as two
    // elements.
    json.value(1.5f);
    json.value(-0.1);
    json.endArray();
    EXPECT_EQ(json.text(), "[1.5,-0.1]");
}

TEST(JsonWriter, NonFiniteRealsBecomeStrings) {
    struct Case {
        double value;
        const char* out;
    };
    const Case cases[] = {{std::numeric_limits<double>::infinity(), "\"inf\""},
                          {-std::numeric_limits<double>::infinity(), "\"-inf\""},
                          {std::numeric_limits<double>::quiet_NaN(), "\"nan\""}};
    for (const Case& c : cases) {
        ui::JsonWriter json;
        json.value(c.value);
        EXPECT_EQ(json.text(), c.out);
        ui::JsonWriter single;
        // The cast keeps infinity, its sign and NaN, so the float overload must give the same
        // quoted text.
        single.value(static_cast<float>(c.value));
        EXPECT_EQ(single.text(), c.out);
    }
}

}  // namespace
