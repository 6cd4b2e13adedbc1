#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvalla::foundation::logging {

// What the crash reporter receives for a logged error: the plain message and the exception that
// was logged with it (null when none).
class LoggedError : public std::runtime_error {
public:
    LoggedError(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), innerException_(std::move(innerException)) {}

    const std::exception_ptr& InnerException() const noexcept { return innerException_; }

private:
    std::exception_ptr innerException_;
};

}  // namespace corvalla::foundation::logging
