/*
 * Tells on request how much extra income the ad boost adds to a time away, keeping no result
 * between calls: each valid request reads the clock and the campaign's window anew.
 */
#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "economy/idle_cash/IIdleBoostProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "shell/services/time/ITimeService.h"

namespace corvalla::economy::idle_cash {

// The share of a stretch ending now, [now - seconds, now], that the ad boost window covers.
class IdleBoostModel final : public foundation::lifetime::AbstractDisposableFeature,
                             public IIdleBoostProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdleBoostProvider>;
    using Dependencies =
        platform::di::Deps<shell::services::time::ITimeService, ad_campaign::IAdCampaignProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IdleBoostModel(std::shared_ptr<shell::services::time::ITimeService> timeService,
                   std::shared_ptr<ad_campaign::IAdCampaignProvider> adCampaignProvider)
        : timeService_(std::move(timeService)), adCampaignProvider_(std::move(adCampaignProvider)) {}

    // Gives the extra on top of the normal income, not the full multiplier: factor 2 over half the
    // stretch gives 0.5. A length that is not finite or not above 0 gives 0.
    double GetEffectiveBoostFactor(double idleSeconds) const override;

private:
    // Its UTC time is the end of the stretch, so the same length can give another result later.
    std::shared_ptr<shell::services::time::ITimeService> timeService_;
    std::shared_ptr<ad_campaign::IAdCampaignProvider> adCampaignProvider_;
};

}  // namespace corvalla::economy::idle_cash
