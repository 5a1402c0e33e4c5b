#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace morvane {

// The row at that index, or the nearest one when the index (from a restored save, say) lies outside the
// table. A table that failed to load reads as one blank row.
template <class Table>
const typename Table::value_type& NearestRow(const Table& table, std::int64_t index) {
    static const typename Table::value_type kBlank{};
    if (table.empty()) return kBlank;
    return table[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, std::ssize(table) - 1))];
}

// For tables whose first row is level 1.
template <class Table>
const typename Table::value_type& RowOfLevel(const Table& table, int level) {
    return NearestRow(table, std::int64_t{level} - 1);
}

}  // namespace morvane
