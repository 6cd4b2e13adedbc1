/*
 * Folds the campaign's active flag and multiplier into one factor; a change of either runs
 * UpdateFactor, which reads both current values again.
 */
#include "economy/boost/IncomeBoostFactorModel.h"

#include "foundation/reactive/ReactivePropertyExtensions.h"

namespace corvalla::economy::boost {

using foundation::reactive::ReactivePropertyExtensions;

IncomeBoostFactorModel::IncomeBoostFactorModel(
    std::shared_ptr<ad_campaign::IAdCampaignProvider> adCampaignProvider)
    : adCampaignProvider_(std::move(adCampaignProvider)) {
    disposer_->Add(factor_.AsDisposable());
    // factor_ starts at 0, which would zero the incomes that multiply by it until UpdateFactor has
    // run.
    disposer_->Add(ReactivePropertyExtensions::SubscribeBlind(
        ReactivePropertyExtensions::MergeAsUnit(adCampaignProvider_->IsActive(),
                                                adCampaignProvider_->BoostFactor()),
        [this] { UpdateFactor(); }));
}

void IncomeBoostFactorModel::UpdateFactor() {
    // With a BoostFactor of 2, an open window gives 2 and a closed one gives 1, which leaves
    // incomes unchanged.
    factor_.SetValue(adCampaignProvider_->IsActive().Value() ? adCampaignProvider_->BoostFactor().Value()
                                                             : 1.0);
}

}  // namespace corvalla::economy::boost
