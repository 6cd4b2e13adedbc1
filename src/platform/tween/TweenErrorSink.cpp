/*
 * Turns an exception caught in a tween into a message for the handler, or for stderr when none is
 * set.
 */
#include "platform/tween/TweenErrorSink.h"

#include <iostream>

namespace corvalla::platform::tween {

namespace {

// An exception_ptr can only be inspected by rethrowing it; null and types outside std::exception
// give the fallback text.
std::string Describe(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

}  // namespace

void TweenErrorSink::Report(std::string_view source, std::exception_ptr error) noexcept {
    // Building the message can throw too, and an exception leaving a noexcept function would end
    // the program.
    try {
        std::string message = "Exception in tween " + std::string(source) + ": " + Describe(error);
        if (handler_) {
            handler_(message, error);
        } else {
            std::cerr << message << '\n';
        }
    } catch (...) {
    }
}

}  // namespace corvalla::platform::tween
