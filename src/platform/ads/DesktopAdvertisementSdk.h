#pragma once

#include <memory>
#include <string_view>

#include "platform/ads/IAdvertisementSdk.h"

namespace corvalla::platform::ads {

// The SDK of desktop builds, which have no ad network: it accepts listeners and the start, never
// reports a placement ready and shows nothing, so the game grants rewards through its fallback.
class DesktopAdvertisementSdk final : public IAdvertisementSdk {
public:
    void AddListener(std::weak_ptr<IAdvertisementListener> listener) override;
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId) override;
};

}  // namespace corvalla::platform::ads
