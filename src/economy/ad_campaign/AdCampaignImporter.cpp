/*
 * Copies the first row of the ad campaign table at construction and refuses it if its maximum
 * boost time is unusable, so the getters need no checks.
 */
#include "economy/ad_campaign/AdCampaignImporter.h"

#include <fmt/format.h>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"

namespace corvalla::economy::ad_campaign {

AdCampaignImporter::AdCampaignImporter(const std::shared_ptr<shell::design::AdCampaignEntity>& table)
    : adCampaignParam_(shell::design::FirstRow(*table)) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative values.
    if (!(adCampaignParam_.MaxBoostTimeInSeconds > 0.0)) {
        throw shell::design::DesignTableError(
            fmt::format("AdCampaignEntity: MaxBoostTimeInSeconds is {}; it must be above 0.",
                        adCampaignParam_.MaxBoostTimeInSeconds));
    }
}

}  // namespace corvalla::economy::ad_campaign
