#pragma once

#include <nlohmann/json.hpp>

namespace corvalla::outside::telemetry {

// The player's progress for the envelope; JSON null when the game tells none.
class IProgressMetadataService {
public:
    virtual ~IProgressMetadataService() = default;
    virtual nlohmann::ordered_json GetProgressMetadata() const = 0;
};

}  // namespace corvalla::outside::telemetry
