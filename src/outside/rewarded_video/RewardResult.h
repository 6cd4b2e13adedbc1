#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::outside::rewarded_video {

// Every started attempt ends Rewarded; only a request made while a video runs is Failed.
enum class RewardResult : int {
    Rewarded = 0,
    Failed = 1,
};

constexpr auto EnumMembersOf(RewardResult) {
    using enum RewardResult;
    using Member = foundation::extensions::EnumMember<RewardResult>;
    return std::array{Member{Rewarded, "Rewarded"}, Member{Failed, "Failed"}};
}

}  // namespace corvalla::outside::rewarded_video
