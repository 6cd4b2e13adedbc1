#pragma once

#include <cstdint>
#include <string>

#include "foundation/formatting/TimeSuffix.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::foundation::formatting {

// Durations as a few units with one-letter suffixes: "1d 1h 1m", "25h", "1h 30m", "90m".
//
// The general form picks, from `maxSuffix` down to `minSuffix`, at most `timeSuffixCount` units
// whose component (days; hours 0-23; minutes and seconds 0-59) is above 0; `maxSuffix` itself
// is also taken when the whole span counts at least one of it, and then shows that total
// (5,400 s with maxSuffix m is 90m). Zero parts are skipped without using up the count
// (3,605 s in three units is "1h 5s"). With `roundLowestSuffix` the last unit is rounded up when
// anything smaller remains (5,400 s as one unit is 2h; no carry into the next unit). Nothing
// chosen and no seconds gives "0s"; nothing chosen with seconds left (a span shorter than
// `minSuffix`, or a negative one) shows `minSuffix` alone (5 s with minSuffix m is 0m, or 1m
// rounded up; -5 s is -5s).
//
// The forms taking seconds make a span of that many seconds first, so an amount beyond the
// range of a span (about 29,000 years) throws TimeOverflowError. A suffix outside d to s throws
// ArgumentOutOfRangeError naming "suffix".
class TimeFormatter {
public:
    // One unit from days down to seconds.
    static std::string ConvertTimeToShortString(std::int64_t time, bool roundLowestSuffix);
    // Up to three units from days down to seconds, no rounding.
    static std::string ConvertTimeToLongString(std::int64_t time);
    // Up to two units from hours down to seconds (hours may exceed 24), no rounding.
    static std::string ConvertTimeToStringInHoursOrLess(std::int64_t time);
    // Up to two units between the given ones, no rounding.
    static std::string ConvertTimeToString(double time, TimeSuffix maxSuffix, TimeSuffix minSuffix);
    static std::string ConvertTimeToString(std::int64_t time, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                           int timeSuffixCount, bool roundLowestSuffix);
    static std::string ConvertTimeToString(platform::time::TimeSpan timeSpan, TimeSuffix maxSuffix,
                                           TimeSuffix minSuffix, int timeSuffixCount, bool roundLowestSuffix);
};

}  // namespace corvalla::foundation::formatting
