#pragma once

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::foundation::formatting {

// The units of a duration, largest first: a larger unit has a smaller number.
enum class TimeSuffix : int {
    d = 0,  // days
    h = 1,  // hours
    m = 2,  // minutes
    s = 3,  // seconds
};

struct TimeSuffixExtensions {
    // "d", "h", "m" or "s"; any other value throws ArgumentOutOfRangeError naming "suffix".
    static std::string ToText(TimeSuffix suffix) {
        switch (suffix) {
            case TimeSuffix::d:
                return "d";
            case TimeSuffix::h:
                return "h";
            case TimeSuffix::m:
                return "m";
            case TimeSuffix::s:
                return "s";
        }
        throw platform::core::ArgumentOutOfRangeError(
            "suffix", "Not a time suffix: " + std::to_string(static_cast<int>(suffix)));
    }
};

}  // namespace corvalla::foundation::formatting
