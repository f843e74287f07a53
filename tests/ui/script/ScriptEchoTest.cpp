// Script text repeated in messages: control characters and broken UTF-8 quoted, long
// texts cut at a character boundary with the rest counted.
#include <gtest/gtest.h>

#include <string>

#include "ui/script/ScriptEcho.h"

namespace {

using namespace std::string_literals;

TEST(ScriptEcho, QuotesWhatATerminalWouldActOn) {
    const struct {
        std::string text;
        std::string echoed;
    } cases[] = {
        {"build VX1-H39", "build VX1-H39"},
        {"save-build \"默认\"", "save-build \"默认\""},
        {"a\0b"s, "a\\x00b"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"del\x7f", "del\\x7F"},
        {"csi\xc2\x9b"
         "31m",
         "csi\\xC2\\x9B31m"},
        {"nbsp\xc2\xa0", "nbsp\xc2\xa0"},
        {"broken\xe4\xb8 \xff", "broken\\xE4\\xB8 \\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::echoed(c.text), c.echoed) << c.text;
    }
}

TEST(ScriptEcho, CutsALongTextAtACharacterAndCountsTheRest) {
    const std::string line(1 << 20, 'x');
    EXPECT_EQ(ui::echoed(line), std::string(ui::kEchoBytes, 'x') + "... (" +
                                    std::to_string(line.size() - ui::kEchoBytes) + " more bytes)");
    EXPECT_EQ(ui::echoed(std::string(ui::kEchoBytes, 'y')), std::string(ui::kEchoBytes, 'y'));
    // A three-byte character that would cross the limit is left out whole.
    const std::string chinese = std::string(ui::kEchoBytes - 1, 'z') + "默认";
    EXPECT_EQ(ui::echoed(chinese), std::string(ui::kEchoBytes - 1, 'z') + "... (6 more bytes)");
}

}  // namespace
