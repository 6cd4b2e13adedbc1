#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "shell/design/DesignColumn.h"
#include "shell/design/DesignJson.h"

namespace corvalla::shell::design {

// Reads a design table from its authored JSON form, {"Params": [{<column>: <value>, ...}, ...]},
// and checks every row against the table's row type: each column present with its type, no
// other keys. Any mismatch throws DesignTableError naming the source and the row, e.g.
// `data/design/KitchenEntity.json: Params[3]: column "Level" must be an int, not 1.5`.
// Keyed-table rules (unique keys, a required first row) are the importers' to check, with the
// helpers of DesignTableRows.h and KeyedRows.h.
class DesignTableReader {
public:
    template <typename TTable>
    static TTable ReadTable(const std::filesystem::path& file) {
        return FromJson<TTable>(DesignJson::ReadFile(file), file.string());
    }

    template <typename TTable>
    static TTable ParseTable(std::string_view text, std::string_view source) {
        return FromJson<TTable>(DesignJson::Parse(text, source), source);
    }

    template <typename TTable>
    static TTable FromJson(const nlohmann::json& root, std::string_view source) {
        const auto& params = RowList(root, source);
        TTable table;
        table.Params.reserve(params.size());
        for (std::size_t index = 0; index < params.size(); ++index) {
            table.Params.push_back(ParseRow<typename TTable::Param>(
                params[index], fmt::format("{}: Params[{}]", source, index)));
        }
        return table;
    }

    template <typename TRow>
    static TRow ParseRow(const nlohmann::json& row, std::string_view where) {
        static constexpr auto names = ColumnNamesOf<TRow>();
        DesignJson::RequireObject(row, where);
        DesignJson::RejectUnknownKeys(row, names, where);
        TRow result{};
        std::apply(
            [&](const auto&... column) {
                (DesignJson::Read(row, column.Name, where, result.*column.Member), ...);
            },
            TRow::Columns());
        return result;
    }

private:
    // The "Params" list of a table file's root object.
    static const nlohmann::json& RowList(const nlohmann::json& root, std::string_view source);
};

}  // namespace corvalla::shell::design
