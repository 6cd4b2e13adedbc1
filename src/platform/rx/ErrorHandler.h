#pragma once

#include <exception>
#include <functional>
#include <string>

namespace corvalla::platform::rx {

// Receives an exception caught at a boundary of the frame loop (a timer action, a frame-stream
// callback). `where` names the boundary ("timer", "update", ...). The engine installs one that
// logs at Error; until then errors go to standard error.
using ErrorHandler = std::function<void(const std::string& where, std::exception_ptr error)>;

// Writes the boundary and the exception's message to standard error.
void ReportToStandardError(const std::string& where, std::exception_ptr error);

// Calls the handler, falling back to standard error when it is empty. Never throws.
void ReportError(const ErrorHandler& handler, const std::string& where, std::exception_ptr error) noexcept;

}  // namespace corvalla::platform::rx
