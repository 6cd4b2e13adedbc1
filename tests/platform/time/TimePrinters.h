/*
 * Gives GoogleTest readable failure output for time values; PrintTo is found by argument-dependent
 * lookup, so it must stay in their namespace.
 */
#pragma once

#include <ostream>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Readable GoogleTest output for time values.
namespace corvalla::platform::time {

inline void PrintTo(const TimeSpan& value, std::ostream* out) {
    *out << value.ToString();
}

inline void PrintTo(const DateTime& value, std::ostream* out) {
    // Indexed by the numeric value of the kind, so the order must match DateTimeKind.
    static constexpr const char* kKinds[] = {"Unspecified", "Utc", "Local"};
    *out << value.ToRoundTripString() << " (" << kKinds[static_cast<int>(value.Kind())] << ")";
}

}  // namespace corvalla::platform::time
