#pragma once

#include <string>
#include <string_view>

#include "platform/core/Errors.h"

namespace corvalla::shell::services::localization::detail {

// The error of a name or text asked for a value it has none for; the message carries the value.
inline platform::core::ArgumentOutOfRangeError OutOfRange(std::string paramName, int actualValue,
                                                          std::string_view message = {}) {
    std::string text = message.empty()
                           ? std::string("Specified argument was out of the range of valid values.")
                           : std::string(message);
    text += " Actual value was " + std::to_string(actualValue) + ".";
    return platform::core::ArgumentOutOfRangeError(std::move(paramName), text);
}

}  // namespace corvalla::shell::services::localization::detail
