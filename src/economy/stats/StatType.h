#pragma once

#include <array>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::economy::stats {

// The game's derived statistics, one bonus node each.
enum class StatType : int {
    TotalCashPerSec = 0,
};

constexpr auto EnumMembersOf(StatType) {
    using Member = foundation::extensions::EnumMember<StatType>;
    return std::array{Member{StatType::TotalCashPerSec, "TotalCashPerSec"}};
}

}  // namespace corvalla::economy::stats
