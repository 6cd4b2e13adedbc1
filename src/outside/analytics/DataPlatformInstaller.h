#pragma once

#include <string>

#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::analytics {

// The project's telemetry: the framework's logger and the game's metadata sources, each single
// under its interfaces, then the framework itself (IDataPlatformSdk), made when first needed.
// The framework runs only when the player has agreed to the outside services and the secrets file
// names the endpoint service for this build; otherwise IDataPlatformSdk drops every event and one
// line says why. Reads the bound
// DataPlatformConfig, ISecrets, IDebugService, INetworkConnectionService, IPreferences, the preference store,
// the directories and the engine.
class DataPlatformInstaller {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::string>, platform::di::Arg<std::string>>;
    DataPlatformInstaller(std::string appId, std::string appVersion)
        : appId_(std::move(appId)), appVersion_(std::move(appVersion)) {}

    void InstallBindings(platform::di::Context& context);

private:
    std::string appId_;
    std::string appVersion_;
};

}  // namespace corvalla::outside::analytics
