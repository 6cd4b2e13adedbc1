#pragma once

#include <functional>
#include <string>
#include <vector>

#include "outside/telemetry/EventDto.h"
#include "outside/telemetry/IAttributionMetadata.h"
#include "outside/telemetry/IClientMetadata.h"
#include "outside/telemetry/IDeviceMetadata.h"
#include "outside/telemetry/IInstallationMetadata.h"

namespace corvalla::outside::telemetry {

// The essential metadata an envelope must carry before anything is sent, in a fixed order.
class MetadataChecker {
public:
    struct PropertyCheck {
        std::string Name;
        std::function<bool()> IsComplete;
        std::function<void(EventDto&)> Set;
    };

    // A check complete when the value is not empty, whose Set fills the field only while empty.
    void AddProperty(std::string propertyName, std::function<std::string()> getValue,
                     std::function<std::string&(EventDto&)> field);
    void AddPropertyCheck(std::string propertyName, std::function<bool()> propertyCheck,
                          std::function<void(EventDto&)> set);
    void AddAttributionMetadata(const IAttributionMetadata& attribution);
    void AddClientMetadata(const IClientMetadata& client);
    void AddDeviceMetadata(const IDeviceMetadata& device);
    void AddInstallationMetadata(const IInstallationMetadata& installation);

    // Fills every essential field that is known now and still empty in the envelope.
    void UpdateCompleteProperties(EventDto& dto) const;
    std::vector<std::string> GetIncompleteProperties() const;

private:
    std::vector<PropertyCheck> propertyChecks_;
};

}  // namespace corvalla::outside::telemetry
