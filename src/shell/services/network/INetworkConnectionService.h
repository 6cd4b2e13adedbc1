#pragma once

#include "platform/engine/NetworkReachability.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::shell::services::network {

// Whether the device is online, brought up to date once per frame. Both values give their
// current value to each new subscriber and then announce only changes.
class INetworkConnectionService {
public:
    virtual ~INetworkConnectionService() = default;

    // True unless the reachability is NotReachable; a switch between carrier and local network
    // does not change it.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsConnected() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<platform::engine::NetworkReachability>&
    NetworkState() const = 0;
};

}  // namespace corvalla::shell::services::network
