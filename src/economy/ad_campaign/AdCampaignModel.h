#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignData.h"
#include "economy/ad_campaign/IAdCampaignPersistence.h"
#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::economy::ad_campaign {

// The boost window and its countdown. The time left is computed from the time service's UTC clock
// at once when the model is made and after every video, then every second on the scheduler's
// scaled clock while the window is open; so it is right from the first frame, and after a pause or a
// restart the first refresh shows the true time left. Each video moves the end BoostTimeInSeconds
// further, but never more than MaxBoostTimeInSeconds beyond the video.
class AdCampaignModel final : public foundation::lifetime::AbstractDisposableFeature,
                              public IAdCampaignProvider {
public:
    using Interfaces = platform::di::Interfaces<IAdCampaignProvider>;
    using Dependencies = platform::di::Deps<IAdCampaignPersistence, IAdCampaignData,
                                            outside::rewarded_video::IRewardedVideoService,
                                            shell::services::time::ITimeService, platform::rx::IScheduler>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    AdCampaignModel(std::shared_ptr<IAdCampaignPersistence> adCampaignPersistence,
                    std::shared_ptr<IAdCampaignData> adCampaignData,
                    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
                    std::shared_ptr<shell::services::time::ITimeService> timeService,
                    std::shared_ptr<platform::rx::IScheduler> scheduler);

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return *isActive_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& TimeRemainingSeconds() const override {
        return timeRemainingSeconds_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& BoostFactor() const override {
        return boostFactor_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const override {
        return *isAdAvailable_;
    }
    const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& StartsAt() const override {
        return adCampaignPersistence_->StartsAt();
    }
    const platform::rx::IReadOnlyReactiveProperty<platform::time::DateTime>& EndsAt() const override {
        return adCampaignPersistence_->EndsAt();
    }
    double MaxBoostTimeSeconds() const override { return adCampaignData_->MaxBoostTimeInSeconds(); }
    double BoostTimeSeconds() const override { return adCampaignData_->BoostTimeInSeconds(); }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return *showAdCommand_; }

private:
    void StartCountdown();
    void UpdateTimeRemaining();
    void ShowAd();
    void ExtendBoostWindow();

    std::shared_ptr<IAdCampaignPersistence> adCampaignPersistence_;
    std::shared_ptr<IAdCampaignData> adCampaignData_;
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<shell::services::time::ITimeService> timeService_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::rx::ReactiveProperty<double> timeRemainingSeconds_{0.0};
    std::shared_ptr<platform::rx::ReadOnlyReactiveProperty<bool>> isActive_;
    platform::rx::ReactiveProperty<double> boostFactor_;
    std::shared_ptr<platform::rx::ReadOnlyReactiveProperty<bool>> isAdAvailable_;
    std::shared_ptr<platform::rx::ReactiveCommand<>> showAdCommand_;
    std::shared_ptr<platform::rx::SerialDisposable> timerDisposer_;
};

}  // namespace corvalla::economy::ad_campaign
