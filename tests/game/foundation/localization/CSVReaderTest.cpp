/*
 * Pins down how the CSV reader turns text into rows of cells, including quotes, line breaks and
 * comment rows, and what it logs for a quote that is never closed. Tables of small inputs go
 * through the grid function, and a last test covers the single-line variant.
 */
#include "game/foundation/localization/CSVReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestApp.h"

namespace {

using Rows = std::vector<CSVReader::Row>;

TEST(CSVReader, SplitsRowsAndCells) {
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    };
    // A quote opens a quoted cell only at the cell's start; in 5" tall it is plain text. Inside a
    // quoted cell, commas and line breaks are content and a doubled quote stands for one. Rows may
    // differ in length: a separator at the end adds no cell, while two in a row do give an empty
    // one.
    const std::vector<Case> cases = {
        {"plain row", "k,Hello,你好", {{"k", "Hello", "你好"}}},
        {"LF rows", "a,1\nb,2\n", {{"a", "1"}, {"b", "2"}}},
        {"CR LF rows keep no CR", "a,1,一\r\nb,2\r\nc\r\n", {{"a", "1", "一"}, {"b", "2"}, {"c"}}},
        {"CR at the very end", "a,1\r", {{"a", "1"}}},
        {"CR inside a cell stays", "a,x\ry", {{"a", "x\ry"}}},
        {"comment row in any cell", "a,1\nb,[@comment] note,x\nc,3", {{"a", "1"}, {"c", "3"}}},
        {"comma written as \",\"", "k,Hello\",\" world,你好", {{"k", "Hello, world", "你好"}}},
        {"doubled quote inside a cell", "k,say \"\"hi\"\"", {{"k", "say \"hi\""}}},
        {"lone quote inside a cell", "k,5\" tall", {{"k", "5\" tall"}}},
        {"quoted cell with commas", "k,\"one, two\",三", {{"k", "one, two", "三"}}},
        {"quoted cell with a line break",
         "k,\"one\ntwo\",一\nnext,n",
         {{"k", "one\ntwo", "一"}, {"next", "n"}}},
        {"quoted CR LF break becomes LF", "k,\"one\r\ntwo\"\r\n", {{"k", "one\ntwo"}}},
        {"quoted cell with quotes", "k,\"a \"\"b\"\" c\"", {{"k", "a \"b\" c"}}},
        {"quoted empty cell", "k,\"\",x", {{"k", "", "x"}}},
        {"unclosed quote reads its line as it stands",
         "k,\"open, a\nrest",
         {{"k", "\"open", " a"}, {"rest"}}},
        {"comma at the start gives an empty key", ",text", {{"", "text"}}},
        {"trailing separator adds no cell", "k,a,", {{"k", "a"}}},
        {"two separators give an empty cell", "k,,c", {{"k", "", "c"}}},
        {"key only", "k\nk2,", {{"k"}, {"k2"}}},
        {"empty row has no cells", "a\n\nb", {{"a"}, {}, {"b"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::SplitCsvGridByRows(c.text), c.expected) << c.name;
    }
}

TEST(CSVReader, AnUnclosedQuoteIsLoggedWithItsLine) {
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"a,1\nb,2\nk,\"open\nrest,r", "line 3"},
        {"k,\"one\ntwo\",x\nm,\"open\nlast", "line 3"},  // the quoted break counts as a line
        {"\"open", "line 1"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so exactly one message can be demanded.
        eng::testing::LogCapture log;
        CSVReader::SplitCsvGridByRows(c.text);
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Error);
        EXPECT_TRUE(log.Contains(std::string("the quote opened on ") + c.line + " is never closed"))
            << c.text;
    }
    // The opposite check: a properly closed quote and a lone quote inside a cell log nothing.
    eng::testing::LogCapture log;
    CSVReader::SplitCsvGridByRows("k,\"closed\",x\nk2,5\" tall");
    EXPECT_TRUE(log.lines().empty());
}

TEST(CSVReader, SplitCsvLineReadsOnlyTheFirstRow) {
    // The break inside the quotes belongs to the cell, so the first row ends only after c.
    EXPECT_EQ(CSVReader::SplitCsvLine("k,\"a\nb\",c\nnext,row"), (CSVReader::Row{"k", "a\nb", "c"}));
}

}  // namespace
