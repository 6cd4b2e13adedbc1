/*
 * Runs an attempt from request to outcome, with state_ as the gate that admits one at a time. Show
 * closes the gate, picks a network, subscribes to its answer and only then starts the video. An
 * answer, an error and a timeout all meet in Finish, which opens the gate again, answers the
 * caller and publishes the event.
 */
#include "outside/rewarded_video/RewardedVideoService.h"

#include <utility>

#include "foundation/extensions/StringValueEnumExtensions.h"
#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::outside::rewarded_video {

namespace rx = platform::rx;
using foundation::logging::LoggerExtensions;

RewardedVideoService::RewardedVideoService(
    std::shared_ptr<IFallbackAdNetwork> fallbackAdNetwork, std::shared_ptr<IAdNetwork> adNetwork,
    std::shared_ptr<shell::services::network::INetworkConnectionService> networkConnectionService,
    std::shared_ptr<foundation::logging::ILogger> logger, std::shared_ptr<rx::IScheduler> scheduler)
    : fallbackAdNetwork_(std::move(fallbackAdNetwork)),
      adNetwork_(std::move(adNetwork)),
      networkConnectionService_(std::move(networkConnectionService)),
      logger_(std::move(logger)),
      scheduler_(std::move(scheduler)),
      attempt_(std::make_shared<rx::SerialDisposable>()) {
    disposer_->Add(state_.AsDisposable());
    disposer_->Add(attempt_);
}

void RewardedVideoService::Show(AdLocation adLocation, std::function<void()> onSuccess) {
    Show(adLocation,
         std::function<void(RewardResult)>([onSuccess = std::move(onSuccess)](RewardResult result) {
             // A Failed result is dropped here, so a caller of this overload isn't told that its
             // request was refused.
             if (result == RewardResult::Rewarded && onSuccess) {
                 onSuccess();
             }
         }));
}

void RewardedVideoService::Show(AdLocation adLocation, std::function<void(RewardResult)> onResult) {
    if (state_.Value() == VideoState::Started) {
        if (onResult) {
            onResult(RewardResult::Failed);
        }
        return;
    }
    state_.SetValue(VideoState::Started);
    IAdNetwork& network = ChooseNetwork();
    const auto placement =
        foundation::extensions::StringValueEnumExtensions::GetStringRepresentation(adLocation);
    // First takes a single answer, and 30 s without one becomes an error. That error reaches the
    // second handler, so a silent network gives success false plus a logged error.
    attempt_->Set(network.OnIsRewarded()
                      .First()
                      .Timeout(AttemptTimeout, scheduler_)
                      .Subscribe([this, onResult,
                                  placement](bool success) { Finish(onResult, success, placement, nullptr); },
                                 [this, onResult, placement](std::exception_ptr error) {
                                     Finish(onResult, false, placement, error);
                                 }));
    // Must follow the subscription: a network that answers inside this call would otherwise
    // publish before anyone listens.
    network.ShowVideo(adLocation);
}

void RewardedVideoService::OnDispose() {
    onVideoWatched_.OnCompleted();
}

IAdNetwork& RewardedVideoService::ChooseNetwork() const {
    // Read once per attempt: losing the connection later doesn't switch a running attempt to the
    // fallback.
    if (adNetwork_->IsReady().Value() && networkConnectionService_->IsConnected().Value()) {
        return *adNetwork_;
    }
    return *fallbackAdNetwork_;
}

void RewardedVideoService::Finish(const std::function<void(RewardResult)>& onResult, bool success,
                                  const std::optional<std::string>& placement, std::exception_ptr error) {
    // Reset before onResult runs, or a callback that asks for another video would be answered
    // Failed.
    state_.SetValue(VideoState::Ready);
    if (onResult) {
        // The success flag goes only into the event: a skipped video gives the caller Rewarded and
        // the event Success false.
        onResult(RewardResult::Rewarded);
    }
    if (error) {
        LoggerExtensions::Error(*logger_, "Showing video failed", error);
    }
    onVideoWatched_.OnNext(RewardedVideoWatchedEvent(success, placement));
}

}  // namespace corvalla::outside::rewarded_video
