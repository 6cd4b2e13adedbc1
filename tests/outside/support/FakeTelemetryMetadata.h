/*
 * Supplies telemetry code with fixed metadata, so that what is sent can be compared with known
 * values. The values a test is likely to vary are public fields, and the getters read them at each
 * call, so a change shows at the next read. The others are constants in the getters. Progress, A/B
 * test and health data are answered with JSON null.
 */
#pragma once

#include <string>

#include "outside/telemetry/IAbTestMetadataService.h"
#include "outside/telemetry/IAttributionMetadata.h"
#include "outside/telemetry/IClientMetadata.h"
#include "outside/telemetry/IDeviceMetadata.h"
#include "outside/telemetry/IProgressMetadataService.h"
#include "outside/telemetry/ITechnicalHealthProvider.h"

namespace corvalla::outside::testing {

// Metadata sources whose values the test sets; every essential value is present unless cleared.
struct FakeClientMetadata final : telemetry::IClientMetadata {
    // Also returned by PlayFabId(), so clearing or changing it affects both identifiers at once.
    std::string savegameId = "save-1";
    std::string appBuildNumber = "1.4.2";
    // Returned as the mobile advertiser id; a test sets it to an empty text to play a device that
    // offers none.
    std::string advertiserId = "ad-id-42";
    std::string PlayFabId() const override { return savegameId; }
    std::string SavegameId() const override { return savegameId; }
    std::string GooglePlayId() const override { return ""; }
    std::string AppleGameCenterId() const override { return ""; }
    std::string FacebookId() const override { return ""; }
    std::string AppId() const override { return "com.corvalla.game"; }
    std::string AppBuildNumber() const override { return appBuildNumber; }
    std::string BuildHash() const override { return ""; }
    std::string MobileAdvertiserId() const override { return advertiserId; }
};

// Describes one fixed machine. Only the device id can be changed, for tests that need it missing
// or different.
struct FakeDeviceMetadata final : telemetry::IDeviceMetadata {
    std::string deviceId = "install-7d1e";
    std::string BundleIdentifier() const override { return "com.corvalla.game"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string OperatingSystemVersion() const override { return "Debian 12"; }
    std::string Resolution() const override { return "1080x1920"; }
    std::int64_t RamSizeMb() const override { return 16000; }
    std::string DeviceId() const override { return deviceId; }
    std::string DeviceLanguage() const override { return "en"; }
    std::string DeviceModel() const override { return "Test Machine"; }
    bool OnWifi() const override { return true; }
};

struct FakeAttributionMetadata final : telemetry::IAttributionMetadata {
    // Has three states: organic, not organic, and empty for an install whose origin is not known.
    std::optional<bool> organic = true;
    std::string id = "attribution-9";
    std::optional<bool> Organic() const override { return organic; }
    std::string Id() const override { return id; }
};

// Implements three interfaces in one object, so a test can pass the same instance wherever one of
// them is asked for.
struct NullProgressMetadata final : telemetry::IProgressMetadataService,
                                    telemetry::IAbTestMetadataService,
                                    telemetry::ITechnicalHealthProvider {
    // nullptr converts to a JSON null, which is not the same as an empty object: is_null() is true
    // for it.
    nlohmann::ordered_json GetProgressMetadata() const override { return nullptr; }
    nlohmann::ordered_json CurrentAbTestMetadata() const override { return nullptr; }
    nlohmann::ordered_json GetMetaData() const override { return nullptr; }
};

}  // namespace corvalla::outside::testing
