/*
 * Gathers metadata from the sources into events and tracks whether the essential part is known.
 * Create builds the model, records the installation data and starts a country lookup if needed;
 * the lookup's answer is stored and completeness is evaluated again. Populate takes a full
 * snapshot for an event, and UpdateEssential later fills the essential fields that were still
 * empty in it.
 */
#include "outside/telemetry/MetadataModel.h"

#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

std::shared_ptr<MetadataModel> MetadataModel::Create(Sources sources) {
    // The setup runs after the shared pointer exists because weak_from_this gives an empty pointer
    // inside the constructor, and the country callback would then never reach the model.
    std::shared_ptr<MetadataModel> model(new MetadataModel(std::move(sources)));
    model->UpdateInstallationData();
    model->CheckComplete();
    return model;
}

MetadataModel::MetadataModel(Sources sources) : sources_(std::move(sources)) {
    // Reads from the member, since the parameter has been moved from. The checker keeps references
    // to these four objects, which must not be null.
    essentialMetadataChecker_.AddAttributionMetadata(*sources_.attribution);
    essentialMetadataChecker_.AddClientMetadata(*sources_.client);
    essentialMetadataChecker_.AddDeviceMetadata(*sources_.device);
    essentialMetadataChecker_.AddInstallationMetadata(*sources_.installation);
}

void MetadataModel::UpdateInstallationData() {
    auto& installation = *sources_.installation;
    // Written only while empty, so an update of the app keeps the first value: with "100" stored
    // and a client now at "120", "100" stays.
    if (installation.AppBuildNumberAtInstall().empty()) {
        installation.SetAppBuildNumberAtInstall(sources_.client->AppBuildNumber());
    }
    if (!installation.Time()) {
        installation.SetTime(sources_.currentTime->NowUtcDateTime());
    }
    // The "XX" that IpStackGeoClient yields for an unnamed country is stored like any other code,
    // so it also ends the lookups. A failed lookup stores nothing, and the next Create tries
    // again.
    if (installation.CountryCode().empty()) {
        // The callback holds the model weakly, so a pending lookup does not keep it alive and a
        // late answer is dropped.
        std::weak_ptr<MetadataModel> weak = weak_from_this();
        geoLookup_.Set(sources_.geoClient->GetGeoData().Subscribe([weak](const GeoResult& result) {
            if (auto self = weak.lock()) {
                self->sources_.installation->SetCountryCode(result.CountryCode);
                self->CheckComplete();
            }
        }));
    }
    CheckComplete();
}

// Overwrites the fields it lists, even with empty values, so it belongs before UpdateEssential,
// which only fills gaps.
void MetadataModel::Populate(EventDto& dto) {
    const auto& installation = *sources_.installation;
    dto.AppVersionAtInstall = installation.AppBuildNumberAtInstall();
    dto.CountryCode = installation.CountryCode();
    dto.InstallationClientTimeUtc = installation.Time();

    dto.OrganicAttribution = sources_.attribution->Organic();
    dto.AttributionId = sources_.attribution->Id();

    const auto& device = *sources_.device;
    dto.DeviceId = device.DeviceId();
    dto.DeviceLanguage = device.DeviceLanguage();
    dto.BundleIdentifier = device.BundleIdentifier();
    dto.OperatingSystem = device.OperatingSystem();
    dto.OperatingSystemVersion = device.OperatingSystemVersion();
    dto.DeviceModel = device.DeviceModel();
    dto.DeviceResolution = device.Resolution();
    dto.RamSizeMegabytes = device.RamSizeMb();
    dto.OnWifi = device.OnWifi();

    const auto& client = *sources_.client;
    dto.AppId = client.AppId();
    dto.SavegameId = client.SavegameId();
    dto.AppVersionCurrent = client.AppBuildNumber();
    dto.BuildHash = client.BuildHash();
    dto.PlayFabId = client.PlayFabId();
    dto.GooglePlayId = client.GooglePlayId();
    dto.AppleGameCenterId = client.AppleGameCenterId();
    dto.FacebookId = client.FacebookId();
    dto.MobileAdvertiserId = client.MobileAdvertiserId();

    dto.Progress = sources_.progressService->GetProgressMetadata();
    dto.ABTestMetadata = sources_.abTestMetadataService->CurrentAbTestMetadata();
    dto.TechnicalHealth = sources_.techHealth->GetMetaData();

    // The connectivity at this moment; the event does not follow later changes.
    dto.HasNetworkConnectivity = sources_.eventHubClient->Available().Value();
}

void MetadataModel::UpdateEssential(EventDto& dto) {
    essentialMetadataChecker_.UpdateCompleteProperties(dto);
}

void MetadataModel::CheckComplete() {
    std::vector<std::string> ignored;
    CheckComplete(ignored);
}

void MetadataModel::CheckComplete(std::vector<std::string>& incompleteProperties) {
    incompleteProperties = essentialMetadataChecker_.GetIncompleteProperties();
    // Set on each check, so the property can also return to false if a value becomes empty again.
    metadataComplete_.SetValue(incompleteProperties.empty());
}

}  // namespace corvalla::outside::telemetry
