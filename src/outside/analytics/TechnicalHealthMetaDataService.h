#pragma once

#include "outside/telemetry/ITechnicalHealthProvider.h"

namespace corvalla::outside::analytics {

// The game reports no technical health in the envelope.
class TechnicalHealthMetaDataService final : public telemetry::ITechnicalHealthProvider {
public:
    nlohmann::ordered_json GetMetaData() const override { return nullptr; }
};

}  // namespace corvalla::outside::analytics
