#pragma once

namespace corvalla::outside::rewarded_video::loading_overlay {

// The full-screen cover with a spinner that keeps the player's hands off the game while a video loads.
class IRewardedVideoLoadingOverlayView {
public:
    virtual ~IRewardedVideoLoadingOverlayView() = default;
    virtual void Show(bool show) = 0;
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay
