/*
 * Reads comma-separated text into rows whose cells are looked up by column name. ReadCsv walks the
 * lines and passes those that count to AddLine, which takes the first as the header and fits the
 * later ones to it. SplitCells cuts a line into cells and leaves quoted ones to PopQuoted. A bad
 * line costs only itself: it is reported and the reading goes on.
 */
#include "pack/csv.h"

#include <fmt/format.h>

#include <optional>

#include "base/strings.h"
#include "base/utf8.h"

namespace mivo::pack {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Takes a quoted cell off the line; nothing when its quote is not closed.
std::optional<std::string> PopQuoted(std::string_view& line) {
    std::string cell;
    // Each pass takes one quoted stretch. A quote right after the closing one means a doubled
    // quote, so "a""b" gives a, then a quote, then b.
    while (line.starts_with('"')) {
        const size_t close = line.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        cell += line.substr(1, close - 1);
        line.remove_prefix(close + 1);
        if (line.starts_with('"')) cell += '"';
    }
    return cell;
}

std::optional<std::vector<std::string>> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    // The step drops the comma that ended the last cell. The end is tested only after a cell is
    // stored, so "a," yields two cells, the second empty.
    for (;; line.remove_prefix(1)) {
        line = Trim(line);
        if (line.starts_with('"')) {
            const std::optional<std::string> cell = PopQuoted(line);
            // Only a comma or the end of the line may follow the closing quote; even a blank
            // before the comma makes the line malformed.
            if (!cell || !(line.empty() || line.starts_with(','))) return std::nullopt;
            cells.push_back(*cell);
        } else {
            const std::string_view cell = line.substr(0, line.find(','));
            cells.emplace_back(Trim(cell));
            line.remove_prefix(cell.size());
        }
        if (line.empty()) return cells;
    }
}

void AddLine(Csv& csv, std::string_view line, const Where& where, Report& report) {
    if (!IsValidUtf8(line)) return report.Error(where, "the line is not UTF-8");
    const auto cells = SplitCells(line);
    if (!cells) return report.Error(where, "a quoted cell must end in a quote, just before its comma");
    if (csv.columns.empty()) {
        csv.header = where;
        csv.columns = *cells;
        return;
    }
    if (cells->size() != csv.columns.size()) {
        return report.Error(where, fmt::format("{} cells under {} columns (a cell with a comma needs double quotes)",
                                               cells->size(), csv.columns.size()));
    }
    CsvRow& row = csv.rows.emplace_back(CsvRow{where, {}});
    // emplace keeps the first entry, so of two columns with the same name the left one counts.
    for (size_t i = 0; i < cells->size(); ++i) row.cells.emplace(csv.columns[i], (*cells)[i]);
}

}  // namespace

const std::string& CsvRow::operator[](std::string_view column) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    const auto found = cells.find(column);
    return found == cells.end() ? none : found->second;
}

Csv ReadCsv(const SourceFile& file, Report& report) {
    std::string_view text = file.text;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Csv csv{file.At(), {}, {}};
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Skipped lines are counted too, so that reported numbers match the file.
        ++number;
        if (!Trim(line).empty() && !line.starts_with('#')) AddLine(csv, line, file.At(number), report);
    }
    return csv;
}

}  // namespace mivo::pack
