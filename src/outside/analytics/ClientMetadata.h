#pragma once

#include <memory>
#include <string>

#include "outside/telemetry/IClientMetadata.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::analytics {

// The game client for the envelope: the savegame's id (also as the player id), the application's
// id and version, the advertising id the SDK start stored; the store ids and build hash are empty.
class ClientMetadata final : public telemetry::IClientMetadata {
public:
    ClientMetadata(std::shared_ptr<shell::services::preferences::IPreferences> preferences, std::string appId,
                   std::string appVersion)
        : preferences_(std::move(preferences)),
          appId_(std::move(appId)),
          appVersion_(std::move(appVersion)) {}

    std::string PlayFabId() const override { return SavegameId(); }
    std::string SavegameId() const override { return preferences_->SavegameId().value_or(""); }
    std::string GooglePlayId() const override { return ""; }
    std::string AppleGameCenterId() const override { return ""; }
    std::string FacebookId() const override { return ""; }
    std::string AppId() const override { return appId_; }
    std::string AppBuildNumber() const override { return appVersion_; }
    std::string BuildHash() const override { return ""; }
    std::string MobileAdvertiserId() const override { return preferences_->AdvertisingId(); }

private:
    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::string appId_;
    std::string appVersion_;
};

}  // namespace corvalla::outside::analytics
