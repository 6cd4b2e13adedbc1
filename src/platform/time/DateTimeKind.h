#pragma once

namespace corvalla::platform::time {

// What a DateTime's wall-clock value is relative to.
enum class DateTimeKind : int {
    Unspecified = 0,  // no zone known; treated as local when converted to UTC
    Utc = 1,
    Local = 2,  // the machine's local time zone
};

}  // namespace corvalla::platform::time
