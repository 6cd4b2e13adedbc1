#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignData.h"
#include "platform/di/Dependencies.h"
#include "shell/design/AdCampaignEntity.h"

namespace corvalla::economy::ad_campaign {

// IAdCampaignData from row 0 of AdCampaignEntity. A maximum boost time of 0 or less is refused
// (DesignTableError): the boost panel shows the time left as a share of it.
class AdCampaignImporter final : public IAdCampaignData {
public:
    using Interfaces = platform::di::Interfaces<IAdCampaignData>;
    using Dependencies = platform::di::Deps<shell::design::AdCampaignEntity>;
    explicit AdCampaignImporter(const std::shared_ptr<shell::design::AdCampaignEntity>& table);

    double MaxBoostTimeInSeconds() const override { return adCampaignParam_.MaxBoostTimeInSeconds; }
    double BoostTimeInSeconds() const override { return adCampaignParam_.BoostTimeInSeconds; }
    double BoostFactor() const override { return adCampaignParam_.BoostFactor; }

private:
    shell::design::AdCampaignEntity::Param adCampaignParam_;
};

}  // namespace corvalla::economy::ad_campaign
