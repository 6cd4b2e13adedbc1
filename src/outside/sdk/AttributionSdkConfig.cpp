/*
 * Takes the key from the secrets at construction; the store id keeps its default, an empty text.
 */
#include "outside/sdk/AttributionSdkConfig.h"

#include "outside/secrets/SecretKeys.h"

namespace corvalla::outside::sdk {

AttributionSdkConfig::AttributionSdkConfig(std::shared_ptr<secrets::ISecrets> secrets)
    : devKey_(secrets->Get(secrets::SecretKeys::KAttributionKey)) {}

}  // namespace corvalla::outside::sdk
