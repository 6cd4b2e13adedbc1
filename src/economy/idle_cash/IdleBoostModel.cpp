/*
 * Measures how much of a stretch ending now overlaps the ad campaign's window and weights the
 * boost's extra income by that share.
 */
#include "economy/idle_cash/IdleBoostModel.h"

#include <algorithm>
#include <cmath>

namespace corvalla::economy::idle_cash {

double IdleBoostModel::GetEffectiveBoostFactor(double idleSeconds) const {
    if (!std::isfinite(idleSeconds) || idleSeconds <= 0.0) {
        return 0.0;
    }
    const auto now = timeService_->UtcNow();
    const auto stretchStart = now.AddSeconds(-idleSeconds);
    const auto startsAt = adCampaignProvider_->StartsAt().Value();
    const auto endsAt = adCampaignProvider_->EndsAt().Value();
    // The overlap runs from the later start to the earlier end. For 600 s away and a window that
    // opened before them and closed 450 s ago, it is 150 s: share 0.25, and a boost factor of 3
    // returns 0.5.
    const auto start = stretchStart > startsAt ? stretchStart : startsAt;
    const auto end = now < endsAt ? now : endsAt;
    // Without an overlap the end lies before the start, and the negative length becomes 0.
    const double boostSeconds = std::clamp((end - start).TotalSeconds(), 0.0, idleSeconds);
    const double share = boostSeconds / idleSeconds;
    if (share <= 0.0) {
        return 0.0;
    }
    return share * (adCampaignProvider_->BoostFactor().Value() - 1.0);
}

}  // namespace corvalla::economy::idle_cash
