#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::outside::rewarded_video {

// Where a rewarded video is shown; the string representation is the placement text of the
// "AdWatched" event (UnTracked has none).
enum class AdLocation : int {
    UnTracked = -1,
    IdleCash = 1,
    AdCampaign = 2,
    VIP = 3,
    InstantSunrise = 4,
};

constexpr auto EnumMembersOf(AdLocation) {
    using enum AdLocation;
    using Member = foundation::extensions::EnumMember<AdLocation>;
    return std::array{Member{UnTracked, "UnTracked"}, Member{IdleCash, "IdleCash", "IdleCash"},
                      Member{AdCampaign, "AdCampaign", "AdCampaign"}, Member{VIP, "VIP", "VIP"},
                      Member{InstantSunrise, "InstantSunrise", "InstantSunrise"}};
}

}  // namespace corvalla::outside::rewarded_video
