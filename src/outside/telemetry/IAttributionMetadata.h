#pragma once

#include <optional>
#include <string>

namespace corvalla::outside::telemetry {

// Where the installation came from: organic (true), from a campaign (false) or not yet known.
class IAttributionMetadata {
public:
    virtual ~IAttributionMetadata() = default;
    virtual std::optional<bool> Organic() const = 0;
    virtual std::string Id() const = 0;
};

}  // namespace corvalla::outside::telemetry
