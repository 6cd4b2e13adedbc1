#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/time/DateTime.h"

namespace corvalla::economy::ad_campaign {

// The stored boost window in UTC: the moment of the latest boost video and when the boost ends.
// A new game holds the zero date-time in both (no boost).
class IAdCampaignPersistence {
public:
    virtual ~IAdCampaignPersistence() = default;

    virtual platform::rx::ReactiveProperty<platform::time::DateTime>& StartsAt() = 0;
    virtual platform::rx::ReactiveProperty<platform::time::DateTime>& EndsAt() = 0;
};

}  // namespace corvalla::economy::ad_campaign
