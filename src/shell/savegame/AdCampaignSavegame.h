#pragma once

#include <tuple>

#include "platform/time/DateTime.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The income-boost window of the latest boost video, in UTC. Both at the smallest date-time: no boost.
struct AdCampaignSavegame {
    platform::time::DateTime StartsAt{0, platform::time::DateTimeKind::Utc};
    platform::time::DateTime EndsAt{0, platform::time::DateTimeKind::Utc};

    static constexpr auto Fields() {
        return std::tuple{json::Field("StartsAt", &AdCampaignSavegame::StartsAt),
                          json::Field("EndsAt", &AdCampaignSavegame::EndsAt)};
    }

    bool operator==(const AdCampaignSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
