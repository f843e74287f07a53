#include "model/FixedText.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPlaces, EachPlaceTakesItsArgumentOnceAndNothingElseChanges) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* filled;
    } cases[] = {
        {"构建代码的等级 %1 不在 %2-%3 之内",
         {"26", "1", "25"},
         "构建代码的等级 26 不在 1-25 之内"},
        {"level %3, %1 %2", {"a", "b", "c"}, "level c, a b"},
        {"%1 and %1", {"x"}, "x and x"},
        // A place within an argument stays as it is.
        {"%1 %2", {"50%2", "y"}, "50%2 y"},
        {"基础攻击%%1", {"+10"}, "基础攻击%+10"},
        {"Base damage %1%", {"+10"}, "Base damage +10%"},
        // A place without an argument, %0 and a lone % stay.
        {"%1 %2", {"x"}, "x %2"},
        {"%0 100% %", {"x"}, "%0 100% %"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model::fillPlaces(c.pattern, c.arguments), c.filled) << c.pattern;
    }
    EXPECT_EQ(model::asWritten({"Context", "%1 级", {"12"}}), "12 级");
}

}  // namespace
