#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::outside::rewarded_video::loading_overlay {

class IRewardedVideoLoadingOverlayProvider {
public:
    virtual ~IRewardedVideoLoadingOverlayProvider() = default;
    // True exactly while a rewarded video is being requested or shown.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& ShowOverlay() const = 0;
};

}  // namespace corvalla::outside::rewarded_video::loading_overlay
