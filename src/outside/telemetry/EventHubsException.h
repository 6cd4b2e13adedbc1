#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace corvalla::outside::telemetry {

// A failure of the event hub; a transient one may go away on a retry.
class EventHubsException : public std::runtime_error {
public:
    explicit EventHubsException(bool isTransient, const std::string& message = "Event hub error")
        : std::runtime_error(message), isTransient_(isTransient) {}
    EventHubsException(bool isTransient, const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), isTransient_(isTransient), inner_(std::move(inner)) {}

    bool IsTransient() const { return isTransient_; }
    const std::string& EventHubsNamespace() const { return namespace_; }
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    bool isTransient_;
    std::string namespace_;
    std::exception_ptr inner_;
};

// No answer from the hub at all (refused, unreachable, a broken connection): always transient.
class EventHubsCommunicationException final : public EventHubsException {
public:
    EventHubsCommunicationException(const std::string& message, std::exception_ptr inner)
        : EventHubsException(true, message, std::move(inner)) {}
};

// The hub refused the endpoint's token (401 or 403).
class UnauthorizedAccessError final : public std::runtime_error {
public:
    UnauthorizedAccessError(long statusCode, const std::string& message)
        : std::runtime_error(message), statusCode_(statusCode) {}
    long StatusCode() const { return statusCode_; }

private:
    long statusCode_;
};

}  // namespace corvalla::outside::telemetry
