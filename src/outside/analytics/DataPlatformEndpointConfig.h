#pragma once

#include <string>

#include "outside/analytics/IDataPlatformEndpointConfig.h"

namespace corvalla::outside::analytics {

// The endpoint service's addresses for debug and release builds. They hand out hub tokens, so
// they come from the player's secrets file, not from the shipped configuration.
class DataPlatformEndpointConfig final : public IDataPlatformEndpointConfig {
public:
    DataPlatformEndpointConfig(std::string endpointDebug, std::string endpointRelease, bool isDebugBuild)
        : endpointDebug_(std::move(endpointDebug)),
          endpointRelease_(std::move(endpointRelease)),
          isDebugBuild_(isDebugBuild) {}

    std::string GetEndpointUrl() const override { return isDebugBuild_ ? endpointDebug_ : endpointRelease_; }

private:
    std::string endpointDebug_;
    std::string endpointRelease_;
    bool isDebugBuild_;
};

}  // namespace corvalla::outside::analytics
