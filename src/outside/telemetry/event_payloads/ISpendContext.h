#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace corvalla::outside::telemetry::event_payloads {

// The game-specific context of a premium-currency spend.
class ISpendContext {
public:
    virtual ~ISpendContext() = default;
    virtual nlohmann::ordered_json ToJson() const = 0;
    virtual bool Equals(const ISpendContext& other) const = 0;
    virtual std::uint64_t Hash() const = 0;
};

}  // namespace corvalla::outside::telemetry::event_payloads
