#pragma once

#include <string>

namespace corvalla::outside::sdk {

// What the attribution SDK is started with.
class IAttributionSdkConfig {
public:
    virtual ~IAttributionSdkConfig() = default;
    // The iOS key on an iPhone, the Android key everywhere else.
    virtual const std::string& DevKey() const = 0;
    // The app's store identifier on iOS.
    virtual const std::string& StoreAppId() const = 0;
};

}  // namespace corvalla::outside::sdk
