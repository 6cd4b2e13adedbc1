/*
 * Turns a caught exception into a handler call or a line on standard error, without letting a
 * second failure escape from ReportError.
 */
#include "platform/rx/ErrorHandler.h"

#include <iostream>

namespace corvalla::platform::rx {

void ReportToStandardError(const std::string& where, std::exception_ptr error) {
    std::string message = "unknown exception";
    try {
        if (error) {
            // An exception_ptr cannot be inspected directly, so it is rethrown to reach what(). A
            // null pointer or a type outside std::exception keeps the default message.
            std::rethrow_exception(error);
        }
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    std::cerr << "[rx] exception in " << where << ": " << message << '\n';
}

void ReportError(const ErrorHandler& handler, const std::string& where, std::exception_ptr error) noexcept {
    try {
        if (handler) {
            handler(where, error);
        } else {
            ReportToStandardError(where, error);
        }
    } catch (...) {
        // A failing error handler must not take the frame loop down with it.
    }
}

}  // namespace corvalla::platform::rx
