#pragma once

#include <string_view>

namespace corvalla::foundation::logging {

// Marks a stack trace passed to LoggerExtensions::Critical, so it cannot be taken for the message.
struct StackTrace {
    std::string_view text;
};

}  // namespace corvalla::foundation::logging
