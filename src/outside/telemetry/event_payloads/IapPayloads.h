/*
 * Three payloads report in-app purchases: shown, cancelled and completed. The shown and completed
 * ones take their texts by move, hold them in public fields and write each field in declaration
 * order; absent optionals go out as null, so the set of keys is fixed. The price is a bare number
 * and nothing here converts it, so it means something only beside its currency code.
 */
#pragma once

#include "outside/telemetry/DataPlatformEventName.h"
#include "outside/telemetry/IDataPlatformPayload.h"
#include "outside/telemetry/event_payloads/PayloadJson.h"

namespace corvalla::outside::telemetry::event_payloads {

// An in-app product shown to the player.
struct IapImpressionPayload final : IDataPlatformPayload {
    // The parameter order differs from the field order: impressionType comes last here but second
    // in the JSON. Neighbouring optional texts such as type and itemStoreId can be swapped without
    // a compile error, so check the order at each call.
    IapImpressionPayload(std::optional<std::string> type, std::optional<std::string> itemStoreId,
                         double localPrice, std::optional<std::string> currencyCode,
                         std::optional<std::string> impressionType)
        : Type(std::move(type)),
          ImpressionType(std::move(impressionType)),
          ItemStoreId(std::move(itemStoreId)),
          LocalPrice(localPrice),
          CurrencyCode(std::move(currencyCode)) {}

    std::optional<std::string> Type;
    std::optional<std::string> ImpressionType;
    std::optional<std::string> ItemStoreId;
    double LocalPrice;
    std::optional<std::string> CurrencyCode;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::IapImpression);
    }
    nlohmann::ordered_json ToJson() const override {
        return nlohmann::ordered_json{{"Type", PayloadJson::Optional(Type)},
                                      {"ImpressionType", PayloadJson::Optional(ImpressionType)},
                                      {"ItemStoreId", PayloadJson::Optional(ItemStoreId)},
                                      {"LocalPrice", LocalPrice},
                                      {"CurrencyCode", PayloadJson::Optional(CurrencyCode)}};
    }
};

// A purchase the player cancelled: no members.
struct IapPurchaseCancelledPayload final : IDataPlatformPayload {
    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::IapPurchaseCancelled);
    }
    // An empty object, not null; nothing about the product or its price is passed on.
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }
};

// A purchase that went through, with the offer it came from when there was one.
struct IapPurchaseSucceededPayload final : IDataPlatformPayload {
    IapPurchaseSucceededPayload(std::optional<std::string> type, std::optional<std::string> itemStoreId,
                                std::optional<std::string> transactionId, double localPrice,
                                std::optional<std::string> currencyCode, std::optional<int> offerId,
                                std::optional<std::string> offerName)
        : Type(std::move(type)),
          ItemStoreId(std::move(itemStoreId)),
          TransactionId(std::move(transactionId)),
          LocalPrice(localPrice),
          CurrencyCode(std::move(currencyCode)),
          OfferId(offerId),
          OfferName(std::move(offerName)) {}

    std::optional<std::string> Type;
    std::optional<std::string> ItemStoreId;
    std::optional<std::string> TransactionId;
    double LocalPrice;
    std::optional<std::string> CurrencyCode;
    // OfferId and OfferName are independent: nothing here requires both or neither. With no offer
    // given both are written as null, while an OfferId of 0 is written as 0.
    std::optional<int> OfferId;
    std::optional<std::string> OfferName;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::IapPurchaseSucceeded);
    }
    // A LocalPrice of 4.99 with CurrencyCode EUR and no offer ends the body with
    // "LocalPrice":4.99,"CurrencyCode":"EUR","OfferId":null,"OfferName":null.
    nlohmann::ordered_json ToJson() const override {
        return nlohmann::ordered_json{{"Type", PayloadJson::Optional(Type)},
                                      {"ItemStoreId", PayloadJson::Optional(ItemStoreId)},
                                      {"TransactionId", PayloadJson::Optional(TransactionId)},
                                      {"LocalPrice", LocalPrice},
                                      {"CurrencyCode", PayloadJson::Optional(CurrencyCode)},
                                      {"OfferId", PayloadJson::Optional(OfferId)},
                                      {"OfferName", PayloadJson::Optional(OfferName)}};
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads
