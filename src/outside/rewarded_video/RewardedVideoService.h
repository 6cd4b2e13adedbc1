#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/lifetime/AbstractDisposable.h"
#include "foundation/logging/ILogger.h"
#include "outside/rewarded_video/IAdNetwork.h"
#include "outside/rewarded_video/IFallbackAdNetwork.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "shell/services/network/INetworkConnectionService.h"

namespace corvalla::outside::rewarded_video {

// One rewarded video at a time. An accepted request picks the SDK's network when it is ready and
// the device is online, else the fallback, and waits at most AttemptTimeout (scaled time) for its
// first answer. Every accepted attempt ends Rewarded, whatever the network said; the state is
// Ready again before the caller hears of it, and the watched event follows the caller.
class RewardedVideoService final : public foundation::lifetime::AbstractDisposable,
                                   public IRewardedVideoService {
public:
    static constexpr std::chrono::seconds AttemptTimeout{30};

    using Interfaces = platform::di::Interfaces<IRewardedVideoService>;
    using Dependencies = platform::di::Deps<IFallbackAdNetwork, IAdNetwork,
                                            shell::services::network::INetworkConnectionService,
                                            foundation::logging::ILogger, platform::rx::IScheduler>;
    RewardedVideoService(
        std::shared_ptr<IFallbackAdNetwork> fallbackAdNetwork, std::shared_ptr<IAdNetwork> adNetwork,
        std::shared_ptr<shell::services::network::INetworkConnectionService> networkConnectionService,
        std::shared_ptr<foundation::logging::ILogger> logger,
        std::shared_ptr<platform::rx::IScheduler> scheduler);

    platform::rx::Observable<RewardedVideoWatchedEvent> OnVideoWatched() const override {
        return onVideoWatched_;
    }
    const platform::rx::IReadOnlyReactiveProperty<VideoState>& State() const override { return state_; }
    void Show(AdLocation adLocation, std::function<void()> onSuccess) override;
    void Show(AdLocation adLocation, std::function<void(RewardResult)> onResult) override;

private:
    // Completes the watched stream for its subscribers.
    void OnDispose() override;
    IAdNetwork& ChooseNetwork() const;
    void Finish(const std::function<void(RewardResult)>& onResult, bool success,
                const std::optional<std::string>& placement, std::exception_ptr error);

    std::shared_ptr<IFallbackAdNetwork> fallbackAdNetwork_;
    std::shared_ptr<IAdNetwork> adNetwork_;
    std::shared_ptr<shell::services::network::INetworkConnectionService> networkConnectionService_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::rx::ReactiveProperty<VideoState> state_{VideoState::Ready};
    platform::rx::Subject<RewardedVideoWatchedEvent> onVideoWatched_;
    // The running attempt's wait for its answer.
    std::shared_ptr<platform::rx::SerialDisposable> attempt_;
};

}  // namespace corvalla::outside::rewarded_video
