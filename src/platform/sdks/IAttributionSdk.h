#pragma once

#include <memory>
#include <string_view>

#include "platform/sdks/IAttributionListener.h"

namespace corvalla::platform::sdks {

// The install-attribution SDK of the platform: tells whether the install came from a campaign.
// Main thread only.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool debug) = 0;
    // The listener is held weakly: one that has gone is not called.
    virtual void Initialize(std::string_view devKey, std::string_view storeAppId,
                            std::weak_ptr<IAttributionListener> listener) = 0;
    // Starts the SDK; the conversion data follows through the listener.
    virtual void Start() = 0;
    // The SDK's own log, for its callbacks.
    virtual void Log(std::string_view message) = 0;
};

}  // namespace corvalla::platform::sdks
