#pragma once

#include <string>

namespace corvalla::outside::telemetry {

// An A/B test group, for games that run tests.
class IABTestingMetadata {
public:
    virtual ~IABTestingMetadata() = default;
    virtual std::string ABTestingGroup() const = 0;
};

}  // namespace corvalla::outside::telemetry
