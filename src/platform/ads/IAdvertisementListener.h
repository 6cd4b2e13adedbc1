#pragma once

#include <string_view>

#include "platform/ads/AdShowResult.h"

namespace corvalla::platform::ads {

// What the advertisement SDK reports back. Callbacks arrive on the main thread.
class IAdvertisementListener {
public:
    virtual ~IAdvertisementListener() = default;

    // A placement has an advertisement loaded and can be shown.
    virtual void OnAdvertisementReady(std::string_view placementId) = 0;
    // Loading or showing failed.
    virtual void OnAdvertisementError(std::string_view message) = 0;
    virtual void OnAdvertisementStart(std::string_view placementId) = 0;
    virtual void OnAdvertisementFinish(std::string_view placementId, AdShowResult result) = 0;
};

}  // namespace corvalla::platform::ads
