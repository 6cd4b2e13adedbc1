/*
 * Lets a test decide when a rewarded video ends. Show notes the location, moves the state to
 * Started and keeps the callback; FinishVideo moves the state back to Ready and reports the
 * reward. One request can be open at a time.
 */
#pragma once

#include <functional>
#include <vector>

#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::economy::testing {

// A video service the test finishes by hand: Show keeps the request; FinishVideo rewards it.
class FakeRewardedVideoService final : public outside::rewarded_video::IRewardedVideoService {
public:
    using AdLocation = outside::rewarded_video::AdLocation;
    using RewardResult = outside::rewarded_video::RewardResult;
    using VideoState = outside::rewarded_video::VideoState;

    // Nothing here sends on this subject, so its followers hear of no video.
    platform::rx::Observable<outside::rewarded_video::RewardedVideoWatchedEvent> OnVideoWatched()
        const override {
        return watched_;
    }
    const platform::rx::IReadOnlyReactiveProperty<VideoState>& State() const override { return state; }
    void Show(AdLocation adLocation, std::function<void()> onSuccess) override {
        // Wraps the callback for the other overload. A failed result is dropped without a call,
        // and an empty callback is allowed.
        Show(adLocation, std::function<void(RewardResult)>([onSuccess](RewardResult result) {
                 if (result == RewardResult::Rewarded && onSuccess) {
                     onSuccess();
                 }
             }));
    }
    void Show(AdLocation adLocation, std::function<void(RewardResult)> onResult) override {
        // A second Show during a video fails at once; it is not added to the locations, and the
        // first request stays pending.
        if (state.Value() == VideoState::Started) {
            onResult(RewardResult::Failed);
            return;
        }
        locations.push_back(adLocation);
        state.SetValue(VideoState::Started);
        pending_ = std::move(onResult);
    }

    void FinishVideo() {
        // Taken out before it is called, with the state already Ready, so the callback may call
        // Show again without its new request being lost.
        auto onResult = std::exchange(pending_, nullptr);
        state.SetValue(VideoState::Ready);
        if (onResult) {
            onResult(RewardResult::Rewarded);
        }
    }

    platform::rx::ReactiveProperty<VideoState> state{VideoState::Ready};
    std::vector<AdLocation> locations;

private:
    platform::rx::Subject<outside::rewarded_video::RewardedVideoWatchedEvent> watched_;
    std::function<void(RewardResult)> pending_;
};

}  // namespace corvalla::economy::testing
