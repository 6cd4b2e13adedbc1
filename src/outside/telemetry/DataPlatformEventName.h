/*
 * Lists the kinds of telemetry event with fixed numbers and declares their conversion to text. A
 * new member also needs a case in ToString, which otherwise throws for it.
 */
#pragma once

#include <string>

namespace corvalla::outside::telemetry {

enum class DataPlatformEventName : int {
    AdWatched = 0,
    Attribution = 1,
    IapPurchaseSucceeded = 2,
    IapPurchaseCancelled = 3,
    PremiumCurrencyGained = 4,
    PremiumCurrencySpent = 5,
    SessionStart = 6,
    ShopOpened = 7,
    IapImpression = 8,
    SubscriptionPurchase = 9,
    EconomyTransaction = 10,
};

struct DataPlatformEventNameExtensions {
    // The member's name ("AdWatched"); throws ArgumentOutOfRangeError for another value.
    static std::string ToString(DataPlatformEventName name);
};

}  // namespace corvalla::outside::telemetry
