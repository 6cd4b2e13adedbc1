/*
 * Copies the first row of the time skip table and checks its four minutes during construction, so
 * the getters need no range check of their own.
 */
#include "economy/time_skip/TimeSkipImporter.h"

#include <fmt/format.h>

#include <utility>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::economy::time_skip {

TimeSkipImporter::TimeSkipImporter(const std::shared_ptr<shell::design::TimeSkipEntity>& table)
    : param_(shell::design::FirstRow(*table)) {
    for (const auto& [column, minute] :
         {std::pair{"StartAtMinute", param_.StartAtMinute}, std::pair{"EndAtMinute", param_.EndAtMinute},
          std::pair{"RemindAtMinute", param_.RemindAtMinute},
          std::pair{"SkipToMinute", param_.SkipToMinute}}) {
        // 1439 is 23:59 and passes; 1440 would be the next midnight and is refused. The first bad
        // column in the listed order is the one reported.
        if (minute < 0 || minute >= 1440) {
            throw shell::design::DesignTableError(
                fmt::format("{}: {} is {}; it must be a minute of the day, 0 to 1439.",
                            shell::design::TimeSkipEntity::Name, column, minute));
        }
    }
}

}  // namespace corvalla::economy::time_skip
