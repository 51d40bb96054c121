#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as the localization table is written by hand:
// - a cell in double quotes may hold commas and line breaks, "" inside it is one double quote; a
//   quote that never closes is logged with its line, and that line reads as if it were unquoted;
// - in a cell without quotes, the three characters "," stand for a comma and "" for a double quote;
// - rows end at LF; a CR right before it (or at the very end) is dropped, so CR LF files read the
//   same as LF files;
// - a row with "[@comment]" in any cell is left out;
// - an empty row has no cells, and a separator at the end of a row adds no empty cell.
class CSVReader {
  public:
    using Row = std::vector<std::string>;

    // Every row's cells, comment rows left out.
    static std::vector<Row> SplitCsvGridByRows(std::string_view text);
    // The cells of the first row of `row` (everything after its end is ignored).
    static Row SplitCsvLine(std::string_view row);
};
