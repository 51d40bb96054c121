#include "game/foundation/localization/CSVReader.h"

#include <algorithm>
#include <string>

#include "engine/system/Log.h"

namespace {

constexpr std::string_view kCommentMark = "[@comment]";

class RowScanner {
  public:
    explicit RowScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // Reads the row that starts at the current position and moves past its line break.
    CSVReader::Row ReadRow() {
        CSVReader::Row cells;
        std::string cell;
        bool cellStarted = false;  // a quoted cell counts even when it is empty
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++pos_;
                ++line_;
                break;
            }
            if (IsDroppedCarriageReturn()) {
                ++pos_;
                continue;
            }
            if (c == ',') {
                cells.push_back(std::move(cell));
                cell.clear();
                cellStarted = false;
                ++pos_;
                continue;
            }
            if (c == '"' && !cellStarted) {
                if (!ReadQuoted(cell)) ReadUnclosedQuote(cell);
            } else if (c == '"') {
                ReadQuoteInside(cell);
            } else {
                cell.push_back(c);
                ++pos_;
            }
            cellStarted = true;
        }
        if (cellStarted) cells.push_back(std::move(cell));
        return cells;
    }

  private:
    bool Next(std::string_view expected) const { return text_.substr(pos_ + 1).starts_with(expected); }

    bool IsDroppedCarriageReturn() const {
        return text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n');
    }

    // From the opening quote up to the closing one; what follows the closing quote up to the
    // next separator is taken as it is. False, with nothing read, when no quote closes it.
    bool ReadQuoted(std::string& cell) {
        const std::size_t start = pos_;
        const int startLine = line_;
        ++pos_;
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c == '"' && Next("\"")) {
                cell.push_back('"');
                pos_ += 2;
            } else if (c == '"') {
                ++pos_;
                return true;
            } else if (IsDroppedCarriageReturn()) {
                ++pos_;
            } else {
                line_ += c == '\n' ? 1 : 0;
                cell.push_back(c);
                ++pos_;
            }
        }
        cell.clear();
        pos_ = start;
        line_ = startLine;
        return false;
    }

    // A quote that never closes would swallow the rest of the file into one cell: its line is read
    // as if the quote were any other character, and the rows after it stay rows.
    void ReadUnclosedQuote(std::string& cell) {
        eng::Log::Error("CSVReader: the quote opened on line " + std::to_string(line_) +
                        " is never closed; the line is read as it stands");
        cell.push_back('"');
        ++pos_;
    }

    // A double quote inside a cell that did not start with one.
    void ReadQuoteInside(std::string& cell) {
        if (Next(",\"")) {
            cell.push_back(',');
            pos_ += 3;
        } else if (Next("\"")) {
            cell.push_back('"');
            pos_ += 2;
        } else {
            cell.push_back('"');
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

bool IsComment(const CSVReader::Row& row) {
    return std::any_of(row.begin(), row.end(),
                       [](const std::string& cell) { return cell.find(kCommentMark) != std::string::npos; });
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::SplitCsvGridByRows(std::string_view text) {
    std::vector<Row> rows;
    RowScanner scanner(text);
    while (!scanner.AtEnd()) {
        Row row = scanner.ReadRow();
        if (!IsComment(row)) rows.push_back(std::move(row));
    }
    return rows;
}

CSVReader::Row CSVReader::SplitCsvLine(std::string_view row) {
    return RowScanner(row).ReadRow();
}
