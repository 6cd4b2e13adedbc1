#pragma once

#include <string>

namespace corvalla::outside::analytics {

class IDataPlatformEndpointConfig {
public:
    virtual ~IDataPlatformEndpointConfig() = default;
    // The endpoint service's address for this build; empty when none is configured.
    virtual std::string GetEndpointUrl() const = 0;
};

}  // namespace corvalla::outside::analytics
