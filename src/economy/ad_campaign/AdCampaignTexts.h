#pragma once

#include <string>

namespace corvalla::economy::ad_campaign {

// The texts of the boost offer.
struct AdCampaignTexts {
    // A boost length in whole hours and minutes, the hours in total: "30m", "1h", "1h 30m", "25h".
    static std::string BoostDuration(double seconds);
    // "Earn {factor} for {duration} by watching a video." with the cash factor text.
    static std::string BoostDescription(double factor, double seconds);
};

}  // namespace corvalla::economy::ad_campaign
