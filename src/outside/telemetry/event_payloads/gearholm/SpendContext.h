#pragma once

#include "outside/telemetry/event_payloads/ISpendContext.h"

namespace corvalla::outside::telemetry::event_payloads::gearholm {

// A sibling game's spend context: no members; equal only to itself.
class SpendContext final : public ISpendContext {
public:
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }
    bool Equals(const ISpendContext& other) const override { return &other == this; }
    std::uint64_t Hash() const override {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads::gearholm
