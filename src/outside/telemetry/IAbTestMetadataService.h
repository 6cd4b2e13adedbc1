#pragma once

#include <nlohmann/json.hpp>

namespace corvalla::outside::telemetry {

// The A/B test groups for the envelope; JSON null when none.
class IAbTestMetadataService {
public:
    virtual ~IAbTestMetadataService() = default;
    virtual nlohmann::ordered_json CurrentAbTestMetadata() const = 0;
};

}  // namespace corvalla::outside::telemetry
