#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "foundation/extensions/EnumMember.h"

namespace corvalla::economy::instant_cash {

// The VIP guest's icon in the bubble and the offer.
enum class InstantCashBubbleIconVariant : int {
    Variant1 = 0,
    Variant2 = 1,
};

constexpr auto EnumMembersOf(InstantCashBubbleIconVariant) {
    using enum InstantCashBubbleIconVariant;
    using Member = foundation::extensions::EnumMember<InstantCashBubbleIconVariant>;
    return std::array{Member{Variant1, "Variant1"}, Member{Variant2, "Variant2"}};
}

namespace BubbleIconVariantExtensions {

// The icon of a VIP skin: Variant2 for a name that contains "female" in any letter case, and for
// the game's second VIP skin ("Vip2"), so both icons appear with the skins the game ships;
// Variant1 for every other name.
inline InstantCashBubbleIconVariant SkinToIconVariant(std::string_view skinName) {
    std::string lower(skinName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("female") != std::string::npos || lower == "vip2") {
        return InstantCashBubbleIconVariant::Variant2;
    }
    return InstantCashBubbleIconVariant::Variant1;
}

}  // namespace BubbleIconVariantExtensions

}  // namespace corvalla::economy::instant_cash
