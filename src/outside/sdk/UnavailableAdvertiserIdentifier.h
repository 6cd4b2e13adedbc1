#pragma once

#include <string>

#include "outside/sdk/IAdvertiserIdentifierService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::sdk {

// The advertising id while the outside services are off: always empty, nothing asked or stored.
class UnavailableAdvertiserIdentifier final : public IAdvertiserIdentifierService {
public:
    using Interfaces = platform::di::Interfaces<IAdvertiserIdentifierService>;
    using Dependencies = platform::di::Deps<>;

    const platform::rx::IReadOnlyReactiveProperty<std::string>& AdvertisingId() const override {
        return advertisingId_;
    }

private:
    platform::rx::ReactiveProperty<std::string> advertisingId_{std::string()};
};

}  // namespace corvalla::outside::sdk
