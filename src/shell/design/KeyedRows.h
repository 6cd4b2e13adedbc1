#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <map>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::shell::design {

// The rows of a keyed table (one row per AreaType, StaffType, TableType, ...) indexed by the
// table's key column, TTable::Key. Built once by an importer's constructor: two rows with one key
// throw DuplicateKeyError there; Get of a key without a row throws KeyNotFoundError. Both name
// the table and the key. Rows may come in any order.
template <typename TTable>
class KeyedRows {
public:
    using Param = typename TTable::Param;

    explicit KeyedRows(const TTable& table) {
        for (const auto& row : table.Params) {
            const int key = row.*TTable::Key;
            if (!rows_.emplace(key, row).second) {
                throw DuplicateKeyError(
                    fmt::format("Design table {} holds key {} in more than one row ({}).", TTable::Name, key,
                                KeyColumnPlace<TTable>()));
            }
        }
    }

    template <typename TKey>
    const Param& Get(TKey key) const {
        auto found = rows_.find(KeyValue(key));
        if (found == rows_.end()) {
            throw KeyNotFoundError(
                fmt::format("Design table {} has no row for key {} ({}).", TTable::Name, KeyValue(key),
                            KeyColumnPlace<TTable>()));
        }
        return found->second;
    }

    template <typename TKey>
    bool Contains(TKey key) const {
        return rows_.contains(KeyValue(key));
    }

    std::size_t Size() const { return rows_.size(); }

    // The rows by ascending key. Not offered on a temporary, whose rows would be gone before a
    // loop over them ran.
    const std::map<int, Param>& ByKey() const& { return rows_; }
    const std::map<int, Param>& ByKey() const&& = delete;

private:
    std::map<int, Param> rows_;
};

// Indexes a keyed table; see KeyedRows.
template <typename TTable>
KeyedRows<TTable> IndexByKey(const TTable& table) {
    return KeyedRows<TTable>(table);
}

}  // namespace corvalla::shell::design
