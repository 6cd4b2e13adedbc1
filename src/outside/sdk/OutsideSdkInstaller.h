#pragma once

#include <memory>

#include "outside/consent/OutsideServicesConsent.h"
#include "platform/di/Dependencies.h"

namespace corvalla::platform::di {
class Context;
}

namespace corvalla::outside::sdk {

// Project context: the outside SDKs behind their platform seams (the desktop implementations; a
// phone build binds its vendors' SDKs here instead) and the services that start them, in this order:
// the crash reporter (its service made at start), the attribution callback receiver (made at start)
// and the attribution service, the advertising id, the social network. Keys come from the
// player's secrets file, and crash reports are scrubbed of every value it holds. When the
// player's consent does not allow the outside services, none of it is bound but an advertising
// id that stays empty.
class OutsideSdkInstaller {
public:
    using Dependencies = platform::di::Deps<consent::OutsideServicesConsent>;
    explicit OutsideSdkInstaller(std::shared_ptr<consent::OutsideServicesConsent> consent)
        : consent_(std::move(consent)) {}

    void InstallBindings(platform::di::Context& context);

private:
    std::shared_ptr<consent::OutsideServicesConsent> consent_;
};

}  // namespace corvalla::outside::sdk
