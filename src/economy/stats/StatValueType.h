#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::economy::stats {

// How a statistic reads: a plain number, an amount per second, or a span of time.
enum class StatValueType : int {
    Default = 0,
    Velocity = 1,
    Duration = 2,
};

constexpr auto EnumMembersOf(StatValueType) {
    using enum StatValueType;
    using Member = foundation::extensions::EnumMember<StatValueType>;
    return std::array{Member{Default, "Default"}, Member{Velocity, "Velocity"}, Member{Duration, "Duration"}};
}

}  // namespace corvalla::economy::stats
