#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// When the restaurant opens and closes and when its entrance door shows open, in minutes of the day.
// One row.
struct OpeningHoursEntity {
    struct Param {
        int OpenAtMinute = 0;
        int CloseAtMinute = 0;
        int EntranceOpensAtMinutes = 0;
        int EntranceClosesAtMinutes = 0;

        static constexpr auto Columns() {
            return std::tuple{Column("OpenAtMinute", &Param::OpenAtMinute),
                              Column("CloseAtMinute", &Param::CloseAtMinute),
                              Column("EntranceOpensAtMinutes", &Param::EntranceOpensAtMinutes),
                              Column("EntranceClosesAtMinutes", &Param::EntranceClosesAtMinutes)};
        }
    };

    static constexpr std::string_view Name = "OpeningHoursEntity";

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
