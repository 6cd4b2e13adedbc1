/*
 * Maps each event name value to the text of its member through a switch, and throws for a value
 * that has no case. The texts are written out by hand, so renaming a member does not change its
 * text.
 */
#include "outside/telemetry/DataPlatformEventName.h"

#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

std::string DataPlatformEventNameExtensions::ToString(DataPlatformEventName name) {
    // There is no default case, which lets compilers warn when a new member has no text here.
    switch (name) {
        case DataPlatformEventName::AdWatched:
            return "AdWatched";
        case DataPlatformEventName::Attribution:
            return "Attribution";
        case DataPlatformEventName::IapPurchaseSucceeded:
            return "IapPurchaseSucceeded";
        case DataPlatformEventName::IapPurchaseCancelled:
            return "IapPurchaseCancelled";
        case DataPlatformEventName::PremiumCurrencyGained:
            return "PremiumCurrencyGained";
        case DataPlatformEventName::PremiumCurrencySpent:
            return "PremiumCurrencySpent";
        case DataPlatformEventName::SessionStart:
            return "SessionStart";
        case DataPlatformEventName::ShopOpened:
            return "ShopOpened";
        case DataPlatformEventName::IapImpression:
            return "IapImpression";
        case DataPlatformEventName::SubscriptionPurchase:
            return "SubscriptionPurchase";
        case DataPlatformEventName::EconomyTransaction:
            return "EconomyTransaction";
    }
    // Reached by a value that matches no member, such as 11 cast to the enum.
    throw platform::core::ArgumentOutOfRangeError("name", "Not a data platform event name");
}

}  // namespace corvalla::outside::telemetry
