/*
 * Turns a duration into text such as "1d 1h 1m". The overloads taking seconds build a span and end
 * in the TimeSpan overload, which checks the suffixes, lets ChooseUnits pick the units and then
 * writes a number for each. ChooseUnits never returns an empty list, so the text always holds at
 * least one unit.
 */
#include "foundation/formatting/TimeFormatter.h"

#include <cmath>
#include <vector>

#include "platform/text/Format.h"

namespace corvalla::foundation::formatting {
namespace {

using platform::time::TimeSpan;

// Largest first: this order is the order of the output, and it makes the count limit drop the
// smallest units.
constexpr TimeSuffix kUnits[] = {TimeSuffix::d, TimeSuffix::h, TimeSuffix::m, TimeSuffix::s};

std::int64_t Component(TimeSpan span, TimeSuffix unit) {
    switch (unit) {
        case TimeSuffix::d:
            return span.Days();
        case TimeSuffix::h:
            return span.Hours();
        case TimeSuffix::m:
            return span.Minutes();
        case TimeSuffix::s:
            return span.Seconds();
    }
    throw platform::core::ArgumentOutOfRangeError("unit");
}

// The whole span counted in `unit`, truncated toward zero.
std::int64_t Total(TimeSpan span, TimeSuffix unit) {
    switch (unit) {
        case TimeSuffix::d:
            // No unit is larger than a day, so the days component is already the total.
            return span.Days();
        case TimeSuffix::h:
            return static_cast<std::int64_t>(std::trunc(span.TotalHours()));
        case TimeSuffix::m:
            return static_cast<std::int64_t>(std::trunc(span.TotalMinutes()));
        case TimeSuffix::s:
            return static_cast<std::int64_t>(std::trunc(span.TotalSeconds()));
    }
    throw platform::core::ArgumentOutOfRangeError("unit");
}

std::vector<TimeSuffix> ChooseUnits(TimeSpan span, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                    int timeSuffixCount) {
    std::vector<TimeSuffix> chosen;
    for (const TimeSuffix unit : kUnits) {
        // The second test keeps maxSuffix when its component is 0 but its total is not: 86,400 s
        // with maxSuffix h has Hours() 0 and a total of 24, and gives "24h".
        const bool present = Component(span, unit) > 0 || (unit == maxSuffix && Total(span, unit) >= 1);
        const bool inRange = unit >= maxSuffix && unit <= minSuffix;
        // The enumeration's numbers grow as units shrink, so the range test reads from maxSuffix
        // up to minSuffix. A count of 0 or less chooses nothing here and leaves the result to the
        // fallback.
        if (present && inRange && static_cast<int>(chosen.size()) < timeSuffixCount) {
            chosen.push_back(unit);
        }
    }
    // Only the seconds component decides: 120 s with units d to h gives "0s", while 125 s gives
    // "0h".
    if (chosen.empty()) {
        chosen.push_back(Component(span, TimeSuffix::s) == 0 ? TimeSuffix::s : minSuffix);
    }
    return chosen;
}

// Looks at whole components only, so a fraction of a second does not count, and for seconds the
// result is always false.
bool AnythingSmallerThan(TimeSpan span, TimeSuffix unit) {
    for (const TimeSuffix smaller : kUnits) {
        if (smaller > unit && Component(span, smaller) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string TimeFormatter::ConvertTimeToShortString(std::int64_t time, bool roundLowestSuffix) {
    return ConvertTimeToString(time, TimeSuffix::d, TimeSuffix::s, 1, roundLowestSuffix);
}

// 90,061 s gives "1d 1h 1m"; the remaining second is dropped as a fourth unit.
std::string TimeFormatter::ConvertTimeToLongString(std::int64_t time) {
    return ConvertTimeToString(time, TimeSuffix::d, TimeSuffix::s, 3, false);
}

// 90,061 s gives "25h 1m", because hours are the largest unit and show their total.
std::string TimeFormatter::ConvertTimeToStringInHoursOrLess(std::int64_t time) {
    return ConvertTimeToString(time, TimeSuffix::h, TimeSuffix::s, 2, false);
}

std::string TimeFormatter::ConvertTimeToString(double time, TimeSuffix maxSuffix, TimeSuffix minSuffix) {
    return ConvertTimeToString(TimeSpan::FromSeconds(time), maxSuffix, minSuffix, 2, false);
}

std::string TimeFormatter::ConvertTimeToString(std::int64_t time, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                               int timeSuffixCount, bool roundLowestSuffix) {
    return ConvertTimeToString(TimeSpan::FromSeconds(static_cast<double>(time)), maxSuffix, minSuffix,
                               timeSuffixCount, roundLowestSuffix);
}

std::string TimeFormatter::ConvertTimeToString(TimeSpan timeSpan, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                               int timeSuffixCount, bool roundLowestSuffix) {
    // Called only for the exception on an invalid suffix; the texts are discarded. Checking first
    // keeps such a value out of the unit selection.
    TimeSuffixExtensions::ToText(maxSuffix);  // both must be units
    TimeSuffixExtensions::ToText(minSuffix);
    const std::vector<TimeSuffix> units = ChooseUnits(timeSpan, maxSuffix, minSuffix, timeSuffixCount);
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const TimeSuffix unit = units[i];
        // The last chosen unit is the one that may be rounded up, and it gets no trailing space.
        const bool isRoundingUnit = i + 1 == units.size();
        std::int64_t number =
            unit != TimeSuffix::d && unit == maxSuffix ? Total(timeSpan, unit) : Component(timeSpan, unit);
        // The increment stays within this unit: 3,599 s as one unit is 59m with 59 s left, which
        // gives "60m" and not "1h".
        if (isRoundingUnit && roundLowestSuffix && AnythingSmallerThan(timeSpan, unit)) {
            ++number;
        }
        text += platform::text::Format(isRoundingUnit ? "{0}{1}" : "{0}{1} ", number,
                                       TimeSuffixExtensions::ToText(unit));
    }
    return text;
}

}  // namespace corvalla::foundation::formatting
