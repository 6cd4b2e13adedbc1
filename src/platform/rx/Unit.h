#pragma once

namespace corvalla::platform::rx {

// The element of a stream that only signals that something happened.
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

}  // namespace corvalla::platform::rx
