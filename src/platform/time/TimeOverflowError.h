#pragma once

#include <stdexcept>

namespace corvalla::platform::time {

// A time value that would leave the representable range (a span beyond about 29,000 years,
// a date before year 1 or after year 9999).
class TimeOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

}  // namespace corvalla::platform::time
