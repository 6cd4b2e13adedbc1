#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "outside/sdk/IAttributionSdkConfig.h"
#include "outside/secrets/ISecrets.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::sdk {

// The attribution SDK's developer key, read once from the player's secrets file (empty when the
// file does not set it), and the app's store identifier, which desktop builds do not have.
class AttributionSdkConfig final : public IAttributionSdkConfig {
public:
    using Interfaces = platform::di::Interfaces<IAttributionSdkConfig>;
    using Dependencies = platform::di::Deps<secrets::ISecrets>;
    explicit AttributionSdkConfig(std::shared_ptr<secrets::ISecrets> secrets);

    const std::string& DevKey() const override { return devKey_; }
    const std::string& StoreAppId() const override { return storeAppId_; }

private:
    std::string devKey_;
    std::string storeAppId_;
};

}  // namespace corvalla::outside::sdk
