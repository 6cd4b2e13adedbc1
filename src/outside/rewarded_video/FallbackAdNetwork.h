#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposable.h"
#include "foundation/logging/ILogger.h"
#include "outside/rewarded_video/IAdConfig.h"
#include "outside/rewarded_video/IFallbackAdNetwork.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::outside::rewarded_video {

// The network used offline or while the SDK has nothing to show: it shows nothing and grants the
// reward once DummyAdDuration has passed on the scheduler's scaled clock. Always ready.
class FallbackAdNetwork final : public foundation::lifetime::AbstractDisposable, public IFallbackAdNetwork {
public:
    using Interfaces = platform::di::Interfaces<IFallbackAdNetwork>;
    using Dependencies =
        platform::di::Deps<foundation::logging::ILogger, IAdConfig, platform::rx::IScheduler>;
    FallbackAdNetwork(std::shared_ptr<foundation::logging::ILogger> logger,
                      std::shared_ptr<IAdConfig> adConfig,
                      std::shared_ptr<platform::rx::IScheduler> scheduler);

    platform::rx::Observable<bool> OnIsRewarded() const override { return isRewarded_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsReady() const override { return isReady_; }
    // The location is not used.
    void ShowVideo(AdLocation adLocation) override;

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<IAdConfig> adConfig_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::rx::Subject<bool> isRewarded_;
    platform::rx::ReactiveProperty<bool> isReady_{true};
    // The waits still running; each leaves when it fires.
    std::shared_ptr<platform::rx::CompositeDisposable> pendingWaits_;
};

}  // namespace corvalla::outside::rewarded_video
