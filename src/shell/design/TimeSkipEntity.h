#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// The night window in which the skip to the morning is offered, its reminder and its target minute.
// One row.
struct TimeSkipEntity {
    struct Param {
        int StartAtMinute = 0;
        int EndAtMinute = 0;
        int RemindAtMinute = 0;
        int SkipToMinute = 0;

        static constexpr auto Columns() {
            return std::tuple{Column("StartAtMinute", &Param::StartAtMinute),
                              Column("EndAtMinute", &Param::EndAtMinute),
                              Column("RemindAtMinute", &Param::RemindAtMinute),
                              Column("SkipToMinute", &Param::SkipToMinute)};
        }
    };

    static constexpr std::string_view Name = "TimeSkipEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
