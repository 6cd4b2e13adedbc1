#pragma once

#include <functional>
#include <string>

namespace corvalla::platform::sdks {

// The platform's answer to the advertising-identifier request.
struct AdvertisingIdAnswer {
    std::string advertisingId;
    bool trackingAllowed = false;
    std::string error;
};

// The platform's advertising identifier. Main thread only; the answer arrives on the main thread.
class IAdvertisingIdSource {
public:
    virtual ~IAdvertisingIdSource() = default;
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) = 0;
};

}  // namespace corvalla::platform::sdks
