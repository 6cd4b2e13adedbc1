#pragma once

#include <stdexcept>

namespace corvalla::platform::rx {

// The error Timeout sends when no element arrived in time.
class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvalla::platform::rx
