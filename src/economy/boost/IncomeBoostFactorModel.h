#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "economy/boost/IBoostFactorProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::boost {

// The global boost factor: the ad campaign's BoostFactor while its window is open, else 1.
// Recomputed on every change of either, so it holds its proper value from construction on.
class IncomeBoostFactorModel final : public foundation::lifetime::AbstractDisposableFeature,
                                     public IBoostFactorProvider {
public:
    using Interfaces = platform::di::Interfaces<IBoostFactorProvider>;
    using Dependencies = platform::di::Deps<ad_campaign::IAdCampaignProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit IncomeBoostFactorModel(std::shared_ptr<ad_campaign::IAdCampaignProvider> adCampaignProvider);

    const platform::rx::IReadOnlyReactiveProperty<double>& Factor() const override { return factor_; }

private:
    void UpdateFactor();

    std::shared_ptr<ad_campaign::IAdCampaignProvider> adCampaignProvider_;
    platform::rx::ReactiveProperty<double> factor_{0.0};
};

}  // namespace corvalla::economy::boost
