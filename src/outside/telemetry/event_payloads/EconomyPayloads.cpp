/*
 * Compares, hashes, merges and serialises the economy payloads. A transaction entry's identity is
 * its type plus its context pairs, and both the comparison and the hash leave the amount out, so
 * the two must be changed together. Adding two payloads builds a third and leaves both operands as
 * they were; it joins the entry lists without summing amounts, and merges the contexts only after
 * both are known to exist.
 */
#include "outside/telemetry/event_payloads/EconomyPayloads.h"

#include <functional>

#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry::event_payloads {

namespace {

std::uint64_t HashText(const std::optional<std::string>& text) {
    return text ? static_cast<std::uint64_t>(std::hash<std::string>{}(*text)) : 0U;
}

// Independent of the pairs' order, as equality is.
std::uint64_t HashPairs(const std::optional<TextPairs>& pairs) {
    if (!pairs) {
        return 0U;
    }
    std::uint64_t hash = 0;
    for (const auto& [key, value] : *pairs) {
        // The key's hash is scaled by 31 before the value's is added, so that key and value are
        // not interchangeable: hashes 2 and 3 give 65, swapped they give 95.
        hash ^= static_cast<std::uint64_t>(std::hash<std::string>{}(key)) * 31U +
                static_cast<std::uint64_t>(std::hash<std::string>{}(value));
    }
    return hash;
}

bool Contains(const TextPairs& pairs, const std::pair<std::string, std::string>& pair) {
    for (const auto& candidate : pairs) {
        if (candidate == pair) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TransactionData::operator==(const TransactionData& other) const {
    // An absent context is unequal to an empty one, although HashPairs gives 0 for both.
    if (Type != other.Type || Context.has_value() != other.Context.has_value()) {
        return false;
    }
    if (!Context) {
        return true;
    }
    if (Context->size() != other.Context->size()) {
        return false;
    }
    for (const auto& pair : *Context) {
        if (!Contains(*other.Context, pair)) {
            return false;
        }
    }
    return true;
}

std::uint64_t TransactionData::Hash() const {
    std::uint64_t hash = HashText(Type);
    hash = (hash * 397U) ^ HashPairs(Context);
    return hash;
}

EconomyTransactionPayload EconomyTransactionPayload::operator+(const EconomyTransactionPayload& other) const {
    if (!SourceContext) {
        throw platform::core::ArgumentNullError("SourceContext");
    }
    if (!other.SourceContext) {
        throw platform::core::ArgumentNullError("other.SourceContext");
    }
    std::vector<TransactionData> received = Received;
    received.insert(received.end(), other.Received.begin(), other.Received.end());
    std::vector<TransactionData> spent = Spent;
    spent.insert(spent.end(), other.Spent.begin(), other.Spent.end());
    TextPairs context = *SourceContext;
    for (const auto& pair : *other.SourceContext) {
        // The scan covers pairs already added, so a key repeated in the other context is taken
        // once: {a:1} plus {a:9, b:2, b:3} gives {a:1, b:2}.
        bool known = false;
        for (const auto& existing : context) {
            known = known || existing.first == pair.first;
        }
        if (!known) {
            context.push_back(pair);
        }
    }
    return EconomyTransactionPayload(std::move(received), std::move(spent), Source, std::move(context));
}

nlohmann::ordered_json EconomyTransactionPayload::ToJson() const {
    // Starting from array() makes an empty list come out as [] and not as null.
    nlohmann::ordered_json received = nlohmann::ordered_json::array();
    for (const auto& entry : Received) {
        received.push_back(entry.ToJson());
    }
    nlohmann::ordered_json spent = nlohmann::ordered_json::array();
    for (const auto& entry : Spent) {
        spent.push_back(entry.ToJson());
    }
    return nlohmann::ordered_json{{"Received", received},
                                  {"Spent", spent},
                                  {"Source", PayloadJson::Optional(Source)},
                                  {"SourceContext", PayloadJson::Pairs(SourceContext)}};
}

}  // namespace corvalla::outside::telemetry::event_payloads
