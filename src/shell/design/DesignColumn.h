#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace corvalla::shell::design {

// One column of a design-table row: its authored name and the row field it fills.
// A row type lists its columns, in declaration order, in a static Columns() function.
template <typename TRow, typename TValue>
struct DesignColumn {
    std::string_view Name;
    TValue TRow::*Member;
};

template <typename TRow, typename TValue>
constexpr DesignColumn<TRow, TValue> Column(std::string_view name, TValue TRow::*member) {
    return {name, member};
}

// The column names of a row type, in declaration order.
template <typename TRow>
constexpr auto ColumnNamesOf() {
    return std::apply(
        [](const auto&... column) { return std::array<std::string_view, sizeof...(column)>{column.Name...}; },
        TRow::Columns());
}

// The authored name of the column that fills `member`, or "?" when no column does.
template <typename TRow, typename TValue>
constexpr std::string_view ColumnNameOf(TValue TRow::*member) {
    std::string_view name = "?";
    std::apply(
        [&](const auto&... column) {
            (
                [&] {
                    if constexpr (std::is_same_v<decltype(column.Member), TValue TRow::*>) {
                        if (column.Member == member) {
                            name = column.Name;
                        }
                    }
                }(),
                ...);
        },
        TRow::Columns());
    return name;
}

// Where a design table's problem lies, for its messages: "file RoomsEntity.json, column AreaId".
template <typename TTable>
std::string KeyColumnPlace() {
    return "file " + std::string(TTable::Name) + ".json, column " +
           std::string(ColumnNameOf(TTable::Key));
}

}  // namespace corvalla::shell::design
