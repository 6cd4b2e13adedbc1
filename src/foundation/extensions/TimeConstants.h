/*
 * Day lengths in hours and minutes as compile-time integers; 1440 is 24 * 60.
 */
#pragma once

namespace corvalla::foundation::extensions {

struct TimeConstants {
    static constexpr int HoursInDay = 24;
    static constexpr int MinutesInDay = 1440;
};

}  // namespace corvalla::foundation::extensions
