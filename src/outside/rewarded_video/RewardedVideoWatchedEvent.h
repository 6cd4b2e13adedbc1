#pragma once

#include <optional>
#include <string>
#include <utility>

namespace corvalla::outside::rewarded_video {

// One finished attempt: whether the network reported a completed video, and where it was shown
// (the AdLocation's text; none for UnTracked).
struct RewardedVideoWatchedEvent {
    RewardedVideoWatchedEvent(bool success, std::optional<std::string> placement)
        : Success(success), Placement(std::move(placement)) {}

    bool Success;
    std::optional<std::string> Placement;
};

}  // namespace corvalla::outside::rewarded_video
