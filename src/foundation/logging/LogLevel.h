/*
 * Numbers the log severities consecutively from Trace at 0 to None at 6, so Logger can check a
 * cast integer against those two ends, and pairs each value with its name in EnumMembersOf.
 */
#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::foundation::logging {

enum class LogLevel : int {
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    None = 6,
};

constexpr auto EnumMembersOf(LogLevel) {
    using enum LogLevel;
    using Member = extensions::EnumMember<LogLevel>;
    return std::array{Member{Trace, "Trace"},     Member{Debug, "Debug"}, Member{Information, "Information"},
                      Member{Warning, "Warning"}, Member{Error, "Error"}, Member{Critical, "Critical"},
                      Member{None, "None"}};
}

}  // namespace corvalla::foundation::logging
