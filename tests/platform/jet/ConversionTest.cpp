// The conversions a field goes through on its way into a record, and the cursor
// operations the program uses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/jet/Table.h"
#include "platform/jet/Value.h"

namespace {

using jet::Value;

// The label is printed on a mismatch, since the loop would not otherwise show which row failed.
struct IntegerCase {
    const char* label;
    Value value;
    std::int32_t expected;
};

TEST(Conversion, ToIntegerRoundsHalfToEvenAndKeepsIntegers) {
    const IntegerCase cases[] = {
        {"2.5 gives 2", Value::ofReal(2.5), 2},
        {"3.5 gives 4", Value::ofReal(3.5), 4},
        {"-2.5 gives -2", Value::ofReal(-2.5), -2},
        {"-3.5 gives -4", Value::ofReal(-3.5), -4},
        {"2.4999 gives 2", Value::ofReal(2.4999), 2},
        {"0.5 gives 0", Value::ofReal(0.5), 0},
        {"1.5 gives 2", Value::ofReal(1.5), 2},
        {"integer unchanged", Value::ofInteger(-123456), -123456},
        {"largest integer", Value::ofInteger(2147483647), 2147483647},
        {"smallest integer", Value::ofInteger(-2147483648LL), -2147483647 - 1},
        {"real at the top of the range", Value::ofReal(2147483647.4), 2147483647},
        {"Yes gives -1", Value::ofBoolean(true), -1},
        {"No gives 0", Value::ofBoolean(false), 0},
        {"decimal text", Value::ofText("42"), 42},
        {"decimal text with a tie", Value::ofText("6.5"), 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jet::toInteger(c.value), c.expected) << c.label;
    }
}

TEST(Conversion, ToIntegerRejectsNullOutOfRangeAndNonNumbers) {
    // The two reals near the limits fail only once rounded: 2147483647.5 is a tie that goes to the
    // even 2147483648, and -2147483648.6 goes to -2147483649. Text must be a number as a whole, so
    // "12abc" is refused and not read as 12.
    const Value bad[] = {
        Value::null(),
        Value::ofInteger(2147483648LL),
        Value::ofInteger(-2147483649LL),
        Value::ofReal(2147483647.5),  // rounds to 2^31
        Value::ofReal(-2147483648.6),
        Value::ofReal(std::numeric_limits<double>::infinity()),
        Value::ofReal(std::numeric_limits<double>::quiet_NaN()),
        Value::ofText(""),
        Value::ofText("twelve"),
        Value::ofText("12abc"),
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_THROW(jet::toInteger(bad[i]), jet::DataError) << "case " << i;
    }
}

TEST(Conversion, ToDoubleAndToSingle) {
    EXPECT_EQ(jet::toDouble(Value::ofReal(0.1)), 0.1);
    EXPECT_EQ(jet::toDouble(Value::ofInteger(-7)), -7.0);
    EXPECT_EQ(jet::toDouble(Value::ofBoolean(true)), -1.0);
    EXPECT_EQ(jet::toDouble(Value::ofText("2.25")), 2.25);
    // Single precision: the nearest float, ties to even.
    EXPECT_EQ(jet::toSingle(Value::ofReal(1.3)), 1.3f);
    // Widening the float back to double shows that precision was really lost and the value was not
    // passed through.
    EXPECT_NE(static_cast<double>(jet::toSingle(Value::ofReal(1.3))), 1.3);
    // Both neighbours are equally near, and 1 has the even last bit, so the tie goes down.
    const double tie = 1.0 + std::ldexp(1.0, -24);  // halfway between 1 and the next float
    EXPECT_EQ(jet::toSingle(Value::ofReal(tie)), 1.0f);
    // Lies between 1 + 2^-23, whose last bit is odd, and 1 + 2 * 2^-23, whose last bit is even, so
    // this tie goes up. Together with the tie above, it rules out rounding that always goes one
    // way.
    const double tieUp = 1.0 + 3 * std::ldexp(1.0, -24);  // halfway, odd below: rounds up
    EXPECT_EQ(jet::toSingle(Value::ofReal(tieUp)), 1.0f + 2 * std::ldexp(1.0f, -23));
    EXPECT_THROW(jet::toDouble(Value::null()), jet::DataError);
    EXPECT_THROW(jet::toSingle(Value::null()), jet::DataError);
    // A comma is not accepted as the decimal separator.
    EXPECT_THROW(jet::toDouble(Value::ofText("1,5")), jet::DataError);
}

TEST(Conversion, ToTextAndToBoolean) {
    EXPECT_EQ(jet::toText(Value::ofText("")), "");
    EXPECT_EQ(jet::toText(Value::ofText("关羽")), "关羽");
    EXPECT_EQ(jet::toText(Value::ofInteger(-15)), "-15");
    EXPECT_EQ(jet::toText(Value::ofReal(2.5)), "2.5");
    EXPECT_EQ(jet::toText(Value::ofBoolean(true)), "True");
    EXPECT_THROW(jet::toText(Value::null()), jet::DataError);

    EXPECT_TRUE(jet::toBoolean(Value::ofBoolean(true)));
    EXPECT_FALSE(jet::toBoolean(Value::ofBoolean(false)));
    EXPECT_TRUE(jet::toBoolean(Value::ofInteger(2)));
    EXPECT_FALSE(jet::toBoolean(Value::ofInteger(0)));
    // The real itself is compared with zero. Going through toInteger first would round -0.5 to 0
    // and give false.
    EXPECT_TRUE(jet::toBoolean(Value::ofReal(-0.5)));
    EXPECT_FALSE(jet::toBoolean(Value::ofReal(0.0)));
    EXPECT_THROW(jet::toBoolean(Value::null()), jet::DataError);
}

// Four rows for the cursor tests: key 7 occurs twice to show which row is found, and key 9 has a
// null name. The tests below rely on this order, as they check positions.
jet::Table heroes() {
    jet::Table t("HeroData",
                 {{"HeroSN", jet::ColumnType::Long}, {"HeroName", jet::ColumnType::Text}});
    t.addRow({Value::ofInteger(1), Value::ofText("first")});
    t.addRow({Value::ofInteger(7), Value::ofText("seventh")});
    t.addRow({Value::ofInteger(7), Value::ofText("seventh again")});
    t.addRow({Value::ofInteger(9), Value::null()});
    return t;
}

TEST(Cursor, LocateFindsTheFirstRowWithTheKey) {
    const jet::Table t = heroes();
    jet::Cursor c(t);
    EXPECT_EQ(jet::toText(c.field("HeroName")), "first");  // starts on the first row
    EXPECT_TRUE(c.locate("HeroSN", 7));
    EXPECT_EQ(jet::toText(c.field("heroname")), "seventh");  // names ignore letter case
    // The cursor stands on the second row by now, so finding key 1 shows that a search starts from
    // the top and not from the current row.
    EXPECT_TRUE(c.locate("heroSN", 1));
    EXPECT_EQ(c.position(), 0u);
}

// A failed search must not move the cursor, so it is first put on the second row; staying on the
// first would not tell this apart from a reset.
TEST(Cursor, LocateWithoutAMatchingRowStaysWhereItWas) {
    const jet::Table t = heroes();
    jet::Cursor c(t);
    ASSERT_TRUE(c.locate("HeroSN", 7));
    EXPECT_FALSE(c.locate("HeroSN", 144));
    EXPECT_EQ(jet::toText(c.field("HeroName")), "seventh");
    EXPECT_FALSE(c.locate("HeroSN", -7));
    EXPECT_EQ(c.position(), 1u);
}

// Unknown columns throw, but a key that no row has is an ordinary false. Reading a null field is
// allowed, and the error comes only when it is converted.
TEST(Cursor, MissingColumnsNullsAndEmptyTablesAreErrors) {
    const jet::Table t = heroes();
    jet::Cursor c(t);
    EXPECT_THROW(c.locate("NoSuchKey", 1), jet::DataError);
    EXPECT_THROW(c.field("NoSuchColumn"), jet::DataError);
    ASSERT_TRUE(c.locate("HeroSN", 9));
    EXPECT_TRUE(c.field("HeroName").isNull());
    EXPECT_THROW(jet::toText(c.field("HeroName")), jet::DataError);

    const jet::Table empty("ItemData", {{"ItemSN", jet::ColumnType::Long}});
    jet::Cursor e(empty);
    // With no rows the search simply finds nothing, while reading a field throws although the
    // column exists, because there is no current row.
    EXPECT_FALSE(e.locate("ItemSN", 1));
    EXPECT_THROW(e.field("ItemSN"), jet::DataError);
}

}  // namespace
