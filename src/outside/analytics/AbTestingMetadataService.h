#pragma once

#include "outside/telemetry/IAbTestMetadataService.h"

namespace corvalla::outside::analytics {

// The game runs no A/B tests: nothing is ever set.
class AbTestingMetadataService final : public telemetry::IAbTestMetadataService {
public:
    nlohmann::ordered_json CurrentAbTestMetadata() const override { return currentAbTestMetadata_; }

private:
    nlohmann::ordered_json currentAbTestMetadata_;
};

}  // namespace corvalla::outside::analytics
