#pragma once

#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// The tool's CSV as the tests read it back: rows of cells split at every comma (the tool's
// cells hold no commas), and a cell read whole as a number.
using CsvRow = std::vector<std::string>;

inline std::vector<CsvRow> readCsv(const std::string& text) {
    std::vector<CsvRow> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        CsvRow row(1);
        for (const char c : line) {
            if (c == ',') {
                row.emplace_back();
            } else {
                row.back() += c;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// None for an empty cell or one that is not a number from its first character to its last.
inline std::optional<double> number(const std::string& cell) {
    double value = 0;
    const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || ec != std::errc{} || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}
