#pragma once

#include "platform/sdks/IAdvertisingIdSource.h"

namespace corvalla::platform::sdks {

// Desktops have no advertising identifier and allow no tracking.
class DesktopAdvertisingIdSource final : public IAdvertisingIdSource {
public:
    void RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) override {
        if (answer) {
            answer(AdvertisingIdAnswer{});
        }
    }
};

}  // namespace corvalla::platform::sdks
