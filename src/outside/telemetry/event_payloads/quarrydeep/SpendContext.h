/*
 * Holds the details of a premium-currency spend as public fields that are set one by one after
 * default construction; an optional left unset goes out as null. The private Members() tuple
 * defines which fields equality and hashing see. Changing a field changes the hash, so a hash
 * taken earlier no longer matches the object.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "outside/telemetry/event_payloads/ISpendContext.h"

namespace corvalla::outside::telemetry::event_payloads::quarrydeep {

// A sibling game's spend context; this game sends none. Equal when every member is.
class SpendContext final : public ISpendContext {
public:
    std::optional<std::string> Shaft;
    std::optional<std::string> MineId;
    std::optional<std::string> Prestige;
    std::optional<std::string> SuperManagerId;
    std::optional<std::string> SkillType;
    std::optional<std::string> NumberOfSkillPoints;
    std::optional<std::string> ChestRarity;
    std::optional<int> NumberOfEventMineExtensions;
    std::optional<double> NumberOfGems;
    std::optional<std::string> GemType;
    std::optional<int> EventMineId;
    std::optional<std::string> EventSeasonId;
    // Not optional, so it is written as 0 when nobody sets it and null never appears.
    int EventSeasonLevel = 0;
    std::optional<std::string> InstantCashProductionTimeSeconds;
    std::optional<long long> BoostDurationSeconds;
    std::optional<double> BoostIncreaseFactor;

    nlohmann::ordered_json ToJson() const override;
    bool Equals(const ISpendContext& other) const override;
    // The members folded in order, unsigned (no overflow); an absent one counts 0.
    std::uint64_t Hash() const override;

private:
    // These are references, not copies, so the tuple must not outlive the object. The hash depends
    // on this order.
    auto Members() const {
        return std::tie(Shaft, MineId, Prestige, SuperManagerId, SkillType, NumberOfSkillPoints, ChestRarity,
                        NumberOfEventMineExtensions, NumberOfGems, GemType, EventMineId, EventSeasonId,
                        EventSeasonLevel, InstantCashProductionTimeSeconds, BoostDurationSeconds,
                        BoostIncreaseFactor);
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads::quarrydeep
