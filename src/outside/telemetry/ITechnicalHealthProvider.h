#pragma once

#include <nlohmann/json.hpp>

namespace corvalla::outside::telemetry {

// The client's technical health for the envelope; JSON null when none.
class ITechnicalHealthProvider {
public:
    virtual ~ITechnicalHealthProvider() = default;
    virtual nlohmann::ordered_json GetMetaData() const = 0;
};

}  // namespace corvalla::outside::telemetry
