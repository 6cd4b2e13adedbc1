#pragma once

namespace corvalla::economy::ad_campaign {

// The income boost a rewarded video buys.
class IAdCampaignData {
public:
    virtual ~IAdCampaignData() = default;

    // The farthest the boost window may reach beyond the latest video, in seconds.
    virtual double MaxBoostTimeInSeconds() const = 0;
    // The seconds each video adds.
    virtual double BoostTimeInSeconds() const = 0;
    // The income multiplier while boosted.
    virtual double BoostFactor() const = 0;
};

}  // namespace corvalla::economy::ad_campaign
