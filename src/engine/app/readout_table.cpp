/*
 * Gathers readouts frame by frame and lays them out as one CSV table at the end. Each row keeps
 * only the values its frame had, paired with a column number that is handed out when a name first
 * shows. Writing spreads these sparse rows over the full set of columns, so early rows get empty
 * cells for series that showed later.
 */
#include "engine/app/readout_table.h"

#include <algorithm>
#include <fstream>

namespace regolith::app {

namespace {

// As RFC 4180 has it: a field with a comma, quote or line break goes in quotes, quotes doubled.
std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string quoted = "\"";
    for (char c : s) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// Columns are only ever appended, so a number stored in an earlier row stays valid.
std::size_t ReadoutTable::column(const std::string& name) {
    const auto it = std::find(columns_.begin(), columns_.end(), name);
    if (it != columns_.end()) return static_cast<std::size_t>(it - columns_.begin());
    columns_.push_back(name);
    return columns_.size() - 1;
}

void ReadoutTable::addFrame(long frame, const std::vector<runtime::Readout>& readouts) {
    Row row{frame, {}};
    for (const runtime::Readout& r : readouts) row.cells.emplace_back(column(r.name), r.value);
    rows_.push_back(std::move(row));
}

bool ReadoutTable::write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << "frame";
    for (const std::string& name : columns_) out << ',' << csvField(name);
    out << '\n';
    std::vector<const std::string*> line(columns_.size());
    for (const Row& row : rows_) {
        std::fill(line.begin(), line.end(), nullptr);
        // If a name came twice in one frame, both cells share a column and the later value wins.
        for (const auto& [col, value] : row.cells) line[col] = &value;
        out << row.frame;
        for (const std::string* value : line) out << ',' << (value ? *value : std::string());
        out << '\n';
    }
    return static_cast<bool>(out);
}

}  // namespace regolith::app
