#pragma once

namespace corvalla::outside::debug {

// Whether this is a development build: debug builds request test adverts, show the cheats and
// switch the outside SDKs to their debug modes.
class IDebugService {
public:
    virtual ~IDebugService() = default;

    virtual bool IsDebug() const = 0;
};

}  // namespace corvalla::outside::debug
