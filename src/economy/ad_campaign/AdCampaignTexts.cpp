/*
 * Builds the wording of the offer in two layers: BoostDescription inserts the text of
 * BoostDuration, so a length reads the same in both.
 */
#include "economy/ad_campaign/AdCampaignTexts.h"

#include <fmt/format.h>

#include "foundation/formatting/TimeFormatter.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::ad_campaign {

using foundation::formatting::TimeFormatter;
using foundation::formatting::TimeSuffix;

std::string AdCampaignTexts::BoostDuration(double seconds) {
    // 5400 seconds read "1h 30m"; 90000 seconds stay "25h", as hours are the largest unit passed.
    return TimeFormatter::ConvertTimeToString(seconds, TimeSuffix::h, TimeSuffix::m);
}

std::string AdCampaignTexts::BoostDescription(double factor, double seconds) {
    return fmt::format("Earn {} for {} by watching a video.",
                       shell::services::localization::LocalizationService::CashBoostFactor(factor),
                       BoostDuration(seconds));
}

}  // namespace corvalla::economy::ad_campaign
