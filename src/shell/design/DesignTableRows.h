#pragma once

#include <fmt/format.h>

#include <concepts>
#include <type_traits>

#include "shell/design/DesignColumn.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::shell::design {

// The authored integer of a key, whether given as a number or as its enumeration.
template <typename TKey>
requires std::is_enum_v<TKey> || std::integral<TKey>
constexpr int KeyValue(TKey key) {
    return static_cast<int>(key);
}

// The row read by tables that hold one row (opening hours, start values, ...). Later rows are
// ignored. An empty table throws DesignTableError naming the table.
template <typename TTable>
const typename TTable::Param& FirstRow(const TTable& table) {
    if (table.Params.empty()) {
        throw DesignTableError(
            fmt::format("Design table {} has no rows; its first row is required (file {}.json).", TTable::Name,
                        TTable::Name));
    }
    return table.Params.front();
}

// The first row whose key column (TTable::Key) holds `key`, scanning in row order. A key that
// no row holds throws KeyNotFoundError naming the table and the key. For repeated lookups, and
// to refuse duplicate keys, build KeyedRows instead.
template <typename TTable, typename TKey>
const typename TTable::Param& FindByKey(const TTable& table, TKey key) {
    const int wanted = KeyValue(key);
    for (const auto& row : table.Params) {
        if (row.*TTable::Key == wanted) {
            return row;
        }
    }
    throw KeyNotFoundError(
        fmt::format("Design table {} has no row for key {} ({}).", TTable::Name, wanted, KeyColumnPlace<TTable>()));
}

}  // namespace corvalla::shell::design
