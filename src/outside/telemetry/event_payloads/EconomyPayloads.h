#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outside/telemetry/DataPlatformEventName.h"
#include "outside/telemetry/IDataPlatformPayload.h"
#include "outside/telemetry/event_payloads/ISpendContext.h"
#include "outside/telemetry/event_payloads/PayloadJson.h"

namespace corvalla::outside::telemetry::event_payloads {

// Premium currency gained; the location is not reported.
struct PremiumCurrencyGainedPayload final : IDataPlatformPayload {
    PremiumCurrencyGainedPayload(double amount, const std::string& /*location*/) : Amount(amount) {}

    double Amount;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::PremiumCurrencyGained);
    }
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json{{"Amount", Amount}}; }
};

// Premium currency spent, on which sink and in which game context.
struct PremiumCurrencySpentPayload final : IDataPlatformPayload {
    PremiumCurrencySpentPayload(double amount, int sink, std::shared_ptr<const ISpendContext> gameContext)
        : Amount(amount), Sink(sink), GameContext(std::move(gameContext)) {}

    double Amount;
    int Sink;
    std::shared_ptr<const ISpendContext> GameContext;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::PremiumCurrencySpent);
    }
    nlohmann::ordered_json ToJson() const override {
        return nlohmann::ordered_json{{"Amount", Amount},
                                      {"Sink", Sink},
                                      {"GameContext", GameContext ? GameContext->ToJson() : nullptr}};
    }
};

// The shop was opened: no members.
struct ShopOpenedPayload final : IDataPlatformPayload {
    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::ShopOpened);
    }
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }
};

// An amount of one kind of thing received or spent. Two are equal by type and context; the
// amount does not count, nor does it in the hash.
struct TransactionData {
    TransactionData(double amount, std::optional<std::string> type, std::optional<TextPairs> context)
        : Amount(amount), Type(std::move(type)), Context(std::move(context)) {}

    double Amount;
    std::optional<std::string> Type;
    std::optional<TextPairs> Context;

    void ReplaceContext(std::optional<TextPairs> newContext) { Context = std::move(newContext); }
    nlohmann::ordered_json ToJson() const {
        return nlohmann::ordered_json{{"Amount", Amount},
                                      {"Type", PayloadJson::Optional(Type)},
                                      {"Context", PayloadJson::Pairs(Context)}};
    }

    bool operator==(const TransactionData& other) const;
    // Folds unsigned, so it never overflows a signed number.
    std::uint64_t Hash() const;
};

// What a transaction received and spent, from which source.
struct EconomyTransactionPayload final : IDataPlatformPayload {
    EconomyTransactionPayload(std::vector<TransactionData> received, std::vector<TransactionData> spent,
                              std::optional<std::string> source, std::optional<TextPairs> sourceContext)
        : Received(std::move(received)),
          Spent(std::move(spent)),
          Source(std::move(source)),
          SourceContext(std::move(sourceContext)) {}

    std::vector<TransactionData> Received;
    std::vector<TransactionData> Spent;
    std::optional<std::string> Source;
    std::optional<TextPairs> SourceContext;

    // Both payloads' entries, this one's first; this one's source; the contexts merged, a key in
    // both keeping this one's value. Throws ArgumentNullError when either has no context.
    EconomyTransactionPayload operator+(const EconomyTransactionPayload& other) const;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::EconomyTransaction);
    }
    nlohmann::ordered_json ToJson() const override;
};

}  // namespace corvalla::outside::telemetry::event_payloads
