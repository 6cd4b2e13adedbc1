#pragma once

#include "outside/telemetry/IProgressMetadataService.h"

namespace corvalla::outside::analytics {

// The game reports no progress in the envelope.
class ProgressMetadataService final : public telemetry::IProgressMetadataService {
public:
    nlohmann::ordered_json GetProgressMetadata() const override { return nullptr; }
};

}  // namespace corvalla::outside::analytics
