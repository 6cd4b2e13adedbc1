/*
 * Serialises, compares and hashes the spend context. Equality and hash both walk the tuple from
 * Members(), so they agree on which fields count, while ToJson lists the fields by hand: a new
 * field has to be added in both places.
 */
#include "outside/telemetry/event_payloads/quarrydeep/SpendContext.h"

#include <functional>
#include <tuple>

#include "outside/telemetry/event_payloads/PayloadJson.h"

namespace corvalla::outside::telemetry::event_payloads::quarrydeep {

namespace {

template <class T>
std::uint64_t HashOf(const std::optional<T>& value) {
    return value ? static_cast<std::uint64_t>(std::hash<T>{}(*value)) : 0U;
}
// This overload serves EventSeasonLevel, since the template cannot deduce T from a bare int.
std::uint64_t HashOf(int value) {
    return static_cast<std::uint64_t>(std::hash<int>{}(value));
}

}  // namespace

nlohmann::ordered_json SpendContext::ToJson() const {
    return nlohmann::ordered_json{
        {"Shaft", PayloadJson::Optional(Shaft)},
        {"MineId", PayloadJson::Optional(MineId)},
        {"Prestige", PayloadJson::Optional(Prestige)},
        {"SuperManagerId", PayloadJson::Optional(SuperManagerId)},
        {"SkillType", PayloadJson::Optional(SkillType)},
        {"NumberOfSkillPoints", PayloadJson::Optional(NumberOfSkillPoints)},
        {"ChestRarity", PayloadJson::Optional(ChestRarity)},
        {"NumberOfEventMineExtensions", PayloadJson::Optional(NumberOfEventMineExtensions)},
        {"NumberOfGems", PayloadJson::Optional(NumberOfGems)},
        {"GemType", PayloadJson::Optional(GemType)},
        {"EventMineId", PayloadJson::Optional(EventMineId)},
        {"EventSeasonId", PayloadJson::Optional(EventSeasonId)},
        {"EventSeasonLevel", EventSeasonLevel},
        {"InstantCashProductionTimeSeconds", PayloadJson::Optional(InstantCashProductionTimeSeconds)},
        {"BoostDurationSeconds", PayloadJson::Optional(BoostDurationSeconds)},
        {"BoostIncreaseFactor", PayloadJson::Optional(BoostIncreaseFactor)},
    };
}

bool SpendContext::Equals(const ISpendContext& other) const {
    // The pointer cast gives null for another ISpendContext implementation, so the answer is false
    // and nothing is thrown.
    const auto* same = dynamic_cast<const SpendContext*>(&other);
    return same != nullptr && Members() == same->Members();
}

std::uint64_t SpendContext::Hash() const {
    std::uint64_t hash = 0;
    // Multiplication binds before the XOR and the comma fold runs left to right, so order counts:
    // member hashes 1 then 2 give 1, then 397 ^ 2 = 399; swapped they give 795.
    std::apply([&hash](const auto&... member) { ((hash = hash * 397U ^ HashOf(member)), ...); }, Members());
    return hash;
}

}  // namespace corvalla::outside::telemetry::event_payloads::quarrydeep
