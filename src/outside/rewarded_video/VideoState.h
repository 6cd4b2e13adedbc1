#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::outside::rewarded_video {

// Ready while no video runs; Started from an accepted request until its outcome.
enum class VideoState : int {
    Ready = 0,
    Started = 1,
};

constexpr auto EnumMembersOf(VideoState) {
    using enum VideoState;
    using Member = foundation::extensions::EnumMember<VideoState>;
    return std::array{Member{Ready, "Ready"}, Member{Started, "Started"}};
}

}  // namespace corvalla::outside::rewarded_video
