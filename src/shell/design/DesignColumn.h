#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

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

}  // namespace corvalla::shell::design
