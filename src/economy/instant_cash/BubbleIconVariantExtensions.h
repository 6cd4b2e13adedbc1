/*
 * Picks a bubble icon from a character's skin name, ignoring letter case.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"

namespace corvalla::economy::instant_cash::BubbleIconVariantExtensions {

// Variant2 when the lower-cased skin name contains "female", else Variant1.
inline InstantCashBubbleIconVariant SkinToIconVariant(std::string_view skinName) {
    std::string lower(skinName);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Skin_Female_2" gives Variant2; "Skin_Male_2" and an empty name give Variant1.
    return lower.find("female") != std::string::npos ? InstantCashBubbleIconVariant::Variant2
                                                      : InstantCashBubbleIconVariant::Variant1;
}

}  // namespace corvalla::economy::instant_cash::BubbleIconVariantExtensions
