#pragma once

#include <memory>
#include <string_view>

#include "platform/ads/IAdvertisementListener.h"

namespace corvalla::platform::ads {

// The rewarded-video advertisement SDK of the platform. Game code sees only this seam, never a
// vendor's headers. Main thread only.
class IAdvertisementSdk {
public:
    virtual ~IAdvertisementSdk() = default;

    // The listener is held weakly: one that has gone is skipped.
    virtual void AddListener(std::weak_ptr<IAdvertisementListener> listener) = 0;
    // Starts the SDK for the game's identifier at the ad network; testMode asks for test adverts.
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // Shows the placement's advertisement; the end is reported to the listeners.
    virtual void Show(std::string_view placementId) = 0;
};

}  // namespace corvalla::platform::ads
