// The CSV reader and writer: RFC 4180 quoting, line numbers, and errors that name
// the file, line and column.
#include <gtest/gtest.h>

#include "tools/vexadata/Csv.h"

namespace {

using vexadata::CsvError;
using vexadata::parseCsv;

// A compact picture of parsed records: cells joined by '|', a quoted cell in [brackets],
// each record prefixed with its line number.
std::string picture(const std::vector<vexadata::CsvRecord>& records) {
    // For example, the line a,,"" becomes "1:a||[];": the bare empty cell leaves nothing between
    // the bars, the quoted one leaves empty brackets.
    std::string out;
    for (const auto& r : records) {
        out += std::to_string(r.line) + ":";
        for (std::size_t c = 0; c < r.cells.size(); ++c) {
            if (c > 0)
                out += '|';
            out += r.cells[c].quoted ? "[" + r.cells[c].text + "]" : r.cells[c].text;
        }
        out += ';';
    }
    return out;
}

TEST(VexadataCsv, Parses) {
    struct Case {
        const char* what;
        std::string input;
        std::string expected;
    } cases[] = {
        {"plain", "a,b\n1,2\n", "1:a|b;2:1|2;"},
        {"no final line break", "a,b\n1,2", "1:a|b;2:1|2;"},
        {"CRLF", "a,b\r\n1,2\r\n", "1:a|b;2:1|2;"},
        {"byte order mark", "\xEF\xBB\xBFx\n", "1:x;"},
        {"empty bare and quoted", "a,,\"\"\n", "1:a||[];"},
        {"trailing comma", "a,\n", "1:a|;"},
        {"quoted comma and quotes", "\"x,y\",\"say \"\"hi\"\"\"\n", "1:[x,y]|[say \"hi\"];"},
        {"line breaks inside quotes", "\"one\ntwo\r\nthree\",z\nnext\n",
         "1:[one\ntwo\r\nthree]|z;4:next;"},
        {"blank lines skipped", "a\n\n\r\nb\n", "1:a;4:b;"},
        {"UTF-8 untouched", "名字,\"中文，逗号\"\n", "1:名字|[中文，逗号];"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture(parseCsv(c.input, "f.csv")), c.expected) << c.what;
    }
}

TEST(VexadataCsv, ErrorsNameFileLineAndColumn) {
    struct Case {
        const char* what;
        std::string input;
        std::string message;
    } cases[] = {
        {"quote never closed", "a,b\n1,\"open\nmore\n",
         "f.csv:2: column 2: quoted field not closed"},
        {"text after closing quote", "a\n\"x\"y\n",
         "f.csv:2: column 1: text after the closing quote"},
        {"quote in a bare field", "a,b\n1,x\"y\n",
         "f.csv:2: column 2: quote inside an unquoted field"},
        {"line counted through quoted breaks", "\"a\nb\",c\nd,\"e\"f\n", "f.csv:3: column 2:"},
    };
    for (const Case& c : cases) {
        try {
            parseCsv(c.input, "f.csv");
            // Reached only when parseCsv accepts the bad input; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CsvError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
        }
    }
}

TEST(VexadataCsv, FieldsAreQuotedWhenAskedOrNeeded) {
    // The second argument forces quotes. Without it, a comma, a quote or a line break in the text
    // brings them anyway, and inner quotes are doubled.
    EXPECT_EQ(vexadata::csvField("plain", false), "plain");
    EXPECT_EQ(vexadata::csvField("plain", true), "\"plain\"");
    // This is how empty text is kept apart from a missing value, which is written as a bare empty
    // field.
    EXPECT_EQ(vexadata::csvField("", true), "\"\"");
    EXPECT_EQ(vexadata::csvField("a,b", false), "\"a,b\"");
    EXPECT_EQ(vexadata::csvField("say \"hi\"", false), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(vexadata::csvField("two\nlines", false), "\"two\nlines\"");
    // What is written parses back to the same text.
    const std::string tricky = "a \"b\", c\r\nd";
    // csvField returns the field alone, so the line break that ends the record is added here.
    const auto records = parseCsv(vexadata::csvField(tricky, false) + "\n", "f.csv");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].cells[0].text, tricky);
}

TEST(VexadataCsv, MissingFileIsAnError) {
    // A file that cannot be opened throws the same type as a malformed one, so a caller needs just
    // one handler.
    EXPECT_THROW(vexadata::readCsvFile("/nonexistent/folder/heroes.csv"), CsvError);
}

}  // namespace
