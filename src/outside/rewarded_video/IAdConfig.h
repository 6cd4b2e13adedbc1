#pragma once

#include "platform/time/TimeSpan.h"

namespace corvalla::outside::rewarded_video {

class IAdConfig {
public:
    virtual ~IAdConfig() = default;
    // How long the fallback network waits before it grants the reward (millisecond precision).
    virtual platform::time::TimeSpan DummyAdDuration() const = 0;
};

}  // namespace corvalla::outside::rewarded_video
