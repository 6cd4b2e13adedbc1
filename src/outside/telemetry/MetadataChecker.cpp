/*
 * Keeps a list of named checks, each pairing a test for whether a value is known with an action
 * that writes it into an event. The Add methods for the metadata sources register their values
 * through AddProperty, which builds both parts from one getter. UpdateCompleteProperties and
 * GetIncompleteProperties then walk the same list, one filling what is known and the other naming
 * what is missing.
 */
#include "outside/telemetry/MetadataChecker.h"

namespace corvalla::outside::telemetry {

// The getter is copied into both lambdas and runs anew at each check and each fill, so a value
// that becomes known after registration is picked up without registering again.
void MetadataChecker::AddProperty(std::string propertyName, std::function<std::string()> getValue,
                                  std::function<std::string&(EventDto&)> field) {
    AddPropertyCheck(
        std::move(propertyName), [getValue] { return !getValue().empty(); },
        [getValue, field](EventDto& dto) {
            std::string& target = field(dto);
            // A value already in the event wins, so an event filled earlier keeps what it recorded
            // even if the source has changed since.
            if (target.empty()) {
                target = getValue();
            }
        });
}

// Entries are appended without a search for duplicates; registering a name twice would list it
// twice when incomplete. A setter passed in directly must decide for itself whether to overwrite.
void MetadataChecker::AddPropertyCheck(std::string propertyName, std::function<bool()> propertyCheck,
                                       std::function<void(EventDto&)> set) {
    propertyChecks_.push_back({std::move(propertyName), std::move(propertyCheck), std::move(set)});
}

// The sources outlive the checker: both belong to the metadata model.
void MetadataChecker::AddAttributionMetadata(const IAttributionMetadata& attribution) {
    AddProperty(
        "AttributionId", [&attribution] { return attribution.Id(); },
        [](EventDto& dto) -> std::string& { return dto.AttributionId; });
}

void MetadataChecker::AddClientMetadata(const IClientMetadata& client) {
    AddProperty(
        "AppBuildNumber", [&client] { return client.AppBuildNumber(); },
        [](EventDto& dto) -> std::string& { return dto.AppVersionCurrent; });
}

void MetadataChecker::AddDeviceMetadata(const IDeviceMetadata& device) {
    AddProperty(
        "DeviceId", [&device] { return device.DeviceId(); },
        [](EventDto& dto) -> std::string& { return dto.DeviceId; });
    AddProperty(
        "BundleIdentifier", [&device] { return device.BundleIdentifier(); },
        [](EventDto& dto) -> std::string& { return dto.BundleIdentifier; });
    AddProperty(
        "OperatingSystem", [&device] { return device.OperatingSystem(); },
        [](EventDto& dto) -> std::string& { return dto.OperatingSystem; });
}

void MetadataChecker::AddInstallationMetadata(const IInstallationMetadata& installation) {
    AddProperty(
        "CountryCode", [&installation] { return installation.CountryCode(); },
        [](EventDto& dto) -> std::string& { return dto.CountryCode; });
    // The name reported as incomplete differs from the event field it fills, here
    // AppVersionAtInstall.
    AddProperty(
        "AppBuildNumberAtInstall", [&installation] { return installation.AppBuildNumberAtInstall(); },
        [](EventDto& dto) -> std::string& { return dto.AppVersionAtInstall; });
}

void MetadataChecker::UpdateCompleteProperties(EventDto& dto) const {
    for (const PropertyCheck& check : propertyChecks_) {
        // Set runs only after its own check passes, so an unknown value leaves the field as it
        // was.
        if (check.IsComplete()) {
            check.Set(dto);
        }
    }
}

// Names come out in registration order. If only the country is unknown, the result is the single
// entry "CountryCode"; an empty list means that everything is known.
std::vector<std::string> MetadataChecker::GetIncompleteProperties() const {
    std::vector<std::string> names;
    for (const PropertyCheck& check : propertyChecks_) {
        if (!check.IsComplete()) {
            names.push_back(check.Name);
        }
    }
    return names;
}

}  // namespace corvalla::outside::telemetry
