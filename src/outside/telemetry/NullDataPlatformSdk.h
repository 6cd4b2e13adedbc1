#pragma once

#include "outside/telemetry/IDataPlatformSdk.h"

namespace corvalla::outside::telemetry {

// Telemetry switched off (no secrets file, no endpoint service): every event is dropped.
class NullDataPlatformSdk final : public IDataPlatformSdk {
public:
    void Publish(const IDataPlatformPayload&) override {}
    void Publish(const std::string&, const nlohmann::ordered_json&) override {}
};

}  // namespace corvalla::outside::telemetry
