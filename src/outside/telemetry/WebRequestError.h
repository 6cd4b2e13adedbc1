#pragma once

#include <stdexcept>
#include <string>

namespace corvalla::outside::telemetry {

// A web request that failed: the HTTP status (0 when no answer arrived) and the web client's
// description, which names the address without its query or headers.
class WebRequestError : public std::runtime_error {
public:
    WebRequestError(long statusCode, const std::string& text)
        : std::runtime_error(text), statusCode_(statusCode) {}
    long StatusCode() const { return statusCode_; }

private:
    long statusCode_;
};

}  // namespace corvalla::outside::telemetry
