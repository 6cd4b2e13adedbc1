#pragma once

#include <functional>

#include "outside/rewarded_video/AdLocation.h"
#include "outside/rewarded_video/RewardResult.h"
#include "outside/rewarded_video/RewardedVideoWatchedEvent.h"
#include "outside/rewarded_video/VideoState.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::rewarded_video {

// Shows one rewarded video at a time for every feature that pays for watching one. A request
// while a video runs is answered Failed at once; every started attempt ends Rewarded (within
// 30 s), also when the video was skipped or failed, so the reward follows.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    virtual platform::rx::Observable<RewardedVideoWatchedEvent> OnVideoWatched() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<VideoState>& State() const = 0;
    // onSuccess runs when the attempt ends Rewarded.
    virtual void Show(AdLocation adLocation, std::function<void()> onSuccess) = 0;
    virtual void Show(AdLocation adLocation, std::function<void(RewardResult)> onResult) = 0;
};

}  // namespace corvalla::outside::rewarded_video
