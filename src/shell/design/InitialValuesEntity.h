/*
 * Describes a table of start values whose Columns() list ties JSON names to fields; the reader
 * uses that list both to refuse unknown keys and to fill a row.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// A new game's cash and clock minute. One row.
struct InitialValuesEntity {
    struct Param {
        double StartCashAmount = 0.0;
        int StartAtMinute = 0;

        // A field missing from this list would keep its default, and its key in the file would be
        // refused as unknown.
        static constexpr auto Columns() {
            return std::tuple{Column("StartCashAmount", &Param::StartCashAmount),
                              Column("StartAtMinute", &Param::StartAtMinute)};
        }
    };

    static constexpr std::string_view Name = "InitialValuesEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
