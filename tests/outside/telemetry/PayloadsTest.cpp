/*
 * Pins down what each event payload sends and how payloads compare and add up. The first test
 * compares names and exact JSON text from a table. The others cover the sum of two economy
 * transactions and the equality and hash rules of transactions and spend contexts, where some
 * members count and others do not.
 */
#include <gtest/gtest.h>

#include "outside/telemetry/event_payloads/AdWatchedPayload.h"
#include "outside/telemetry/event_payloads/AttributionPayload.h"
#include "outside/telemetry/event_payloads/EconomyPayloads.h"
#include "outside/telemetry/event_payloads/IapPayloads.h"
#include "outside/telemetry/event_payloads/SessionStartPayload.h"
#include "outside/telemetry/event_payloads/gearholm/SpendContext.h"
#include "outside/telemetry/event_payloads/quarrydeep/SpendContext.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry::event_payloads {
namespace {

TEST(PayloadsTest, EachPayloadHasItsEventNameAndJsonForm) {
    struct Case {
        // The owning pointer makes a row move-only, so the loop below has to take the rows by
        // reference.
        std::unique_ptr<IDataPlatformPayload> payload;
        const char* name;
        const char* json;
    };
    // The JSON is compared as text, so key order and number form matter: 5.0 must not become 5. A
    // missing optional is written as null, not left out. The arguments do not always follow the
    // JSON: "shop" comes last in the impression's constructor but second in its output, and
    // "chest" is not sent at all.
    Case cases[] = {
        {std::make_unique<AdWatchedPayload>(true, "IdleCash"), "AdWatched",
         R"({"Success":true,"ReasonForAd":"IdleCash"})"},
        {std::make_unique<SessionStartPayload>(), "SessionStart", "{}"},
        {std::make_unique<AttributionPayload>("organic"), "Attribution", R"({"AttributionData":"organic"})"},
        {std::make_unique<IapPurchaseCancelledPayload>(), "IapPurchaseCancelled", "{}"},
        {std::make_unique<IapPurchaseSucceededPayload>("consumable", "gems_1", "t-1", 0.99, "EUR",
                                                       std::nullopt, "Starter"),
         "IapPurchaseSucceeded",
         R"({"Type":"consumable","ItemStoreId":"gems_1","TransactionId":"t-1","LocalPrice":0.99,"CurrencyCode":"EUR","OfferId":null,"OfferName":"Starter"})"},
        {std::make_unique<IapImpressionPayload>("consumable", "gems_1", 1.5, "EUR", "shop"), "IapImpression",
         R"({"Type":"consumable","ImpressionType":"shop","ItemStoreId":"gems_1","LocalPrice":1.5,"CurrencyCode":"EUR"})"},
        {std::make_unique<PremiumCurrencyGainedPayload>(5.0, "chest"), "PremiumCurrencyGained",
         R"({"Amount":5.0})"},
        {std::make_unique<PremiumCurrencySpentPayload>(2.0, 3, nullptr), "PremiumCurrencySpent",
         R"({"Amount":2.0,"Sink":3,"GameContext":null})"},
        {std::make_unique<ShopOpenedPayload>(), "ShopOpened", "{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.payload->GetEventName(), c.name);
        EXPECT_EQ(c.payload->ToJson().dump(), c.json) << c.name;
    }
}

TEST(PayloadsTest, AddingEconomyTransactionsKeepsBothEntriesAndTheFirstValueOfASharedKey) {
    const EconomyTransactionPayload a({{10, "cash", std::nullopt}}, {}, "shop",
                                      TextPairs{{"where", "a"}, {"only-a", "1"}});
    const EconomyTransactionPayload b({{5, "gems", std::nullopt}}, {{1, "cash", std::nullopt}}, "chest",
                                      TextPairs{{"where", "b"}, {"only-b", "2"}});
    const EconomyTransactionPayload sum = a + b;
    // The size must be right before the entries are read by index; the left operand's entries come
    // first.
    ASSERT_EQ(sum.Received.size(), 2u);
    EXPECT_EQ(sum.Received[0].Type, "cash");
    EXPECT_EQ(sum.Received[1].Type, "gems");
    EXPECT_EQ(sum.Spent.size(), 1u);
    EXPECT_EQ(sum.Source, "shop");
    // Both sides have "where": the left value "a" wins, and only "only-b" is taken over from the
    // right.
    EXPECT_EQ(*sum.SourceContext, (TextPairs{{"where", "a"}, {"only-a", "1"}, {"only-b", "2"}}));
    EXPECT_EQ(sum.GetEventName(), "EconomyTransaction");
    const EconomyTransactionPayload noContext({}, {}, "x", std::nullopt);
    // A missing context on one side is an error here and is not treated as an empty one.
    EXPECT_THROW(a + noContext, platform::core::ArgumentNullError);
}

TEST(PayloadsTest, TransactionsAreEqualByTypeAndContextWhateverTheAmountAndHashAlike) {
    const TextPairs context{{"k", "v"}, {"m", "n"}};
    const TextPairs reordered{{"m", "n"}, {"k", "v"}};
    const TransactionData a(1, "cash", context);
    // Differs from the first in amount and in the order of its context pairs, and neither may
    // affect equality. Equal values must also hash alike, or a hash container would keep both.
    const TransactionData b(1e300, "cash", reordered);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_NE(a, TransactionData(1, "gems", context));
    EXPECT_NE(a, TransactionData(1, "cash", std::nullopt));
    // A context that holds only some of the pairs is not equal, and neither is an absent one.
    EXPECT_NE(a, TransactionData(1, "cash", TextPairs{{"k", "v"}}));
    EXPECT_EQ(TransactionData(1, std::nullopt, std::nullopt), TransactionData(2, std::nullopt, std::nullopt));
}

TEST(PayloadsTest, SpendContextsCompareByTheirMembers) {
    quarrydeep::SpendContext a;
    a.MineId = "m1";
    a.NumberOfGems = 2.5;
    quarrydeep::SpendContext b = a;
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.Hash(), b.Hash());
    b.BoostDurationSeconds = 30;
    EXPECT_FALSE(a.Equals(b));
    gearholm::SpendContext g;
    gearholm::SpendContext h;
    EXPECT_TRUE(g.Equals(g));
    // Two freshly made contexts of this type are not equal, although each has default values; the
    // line above shows that one equals itself.
    EXPECT_FALSE(g.Equals(h));
    // Contexts of different types can be compared, and the answer is false instead of an error.
    EXPECT_FALSE(a.Equals(g));
    EXPECT_EQ(a.ToJson()["MineId"], "m1");
    EXPECT_TRUE(a.ToJson()["EventMineId"].is_null());
}

}  // namespace
}  // namespace corvalla::outside::telemetry::event_payloads
