#pragma once

#include "outside/rewarded_video/AdLocation.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::rewarded_video {

// One source of videos: publishes true for a completed video, false for a skipped or failed one.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual platform::rx::Observable<bool> OnIsRewarded() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsReady() const = 0;
    virtual void ShowVideo(AdLocation adLocation) = 0;
};

}  // namespace corvalla::outside::rewarded_video
