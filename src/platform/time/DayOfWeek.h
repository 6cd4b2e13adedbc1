/*
 * Numbers the weekdays from Sunday as 0 to Saturday as 6.
 */
#pragma once

namespace corvalla::platform::time {

enum class DayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

}  // namespace corvalla::platform::time
