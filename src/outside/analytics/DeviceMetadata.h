#pragma once

#include "outside/telemetry/DefaultDeviceMetadata.h"

namespace corvalla::outside::analytics {

// The device's values; the language is always "en", the only one the game speaks.
class DeviceMetadata final : public telemetry::DefaultDeviceMetadata {
public:
    using DefaultDeviceMetadata::DefaultDeviceMetadata;
    std::string DeviceLanguage() const override { return "en"; }
};

}  // namespace corvalla::outside::analytics
