#pragma once

#include <string>

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::outside::sdk {

// The device's advertising identifier as far as the player allows it: empty unless tracking is
// allowed.
class IAdvertiserIdentifierService {
public:
    virtual ~IAdvertiserIdentifierService() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& AdvertisingId() const = 0;
};

}  // namespace corvalla::outside::sdk
