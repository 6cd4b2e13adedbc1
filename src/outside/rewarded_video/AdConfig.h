#pragma once

#include "outside/rewarded_video/IAdConfig.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::outside::rewarded_video {

// The rewarded-video configuration asset; its values come with the build.
class AdConfig final : public IAdConfig {
public:
    // The longest fallback wait an asset may ask for.
    static constexpr double MaxDummyAdDurationSeconds = 24.0 * 60.0 * 60.0;

    // Throws ArgumentOutOfRangeError for a negative or non-finite duration, or one above the maximum.
    explicit AdConfig(double dummyAdDurationSeconds);

    platform::time::TimeSpan DummyAdDuration() const override { return dummyAdDuration_; }

private:
    platform::time::TimeSpan dummyAdDuration_;
};

}  // namespace corvalla::outside::rewarded_video
