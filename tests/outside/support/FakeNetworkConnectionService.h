/*
 * Gives tests a network state they can switch by writing to two public reactive properties, which
 * the getters return by reference, so observers follow later changes.
 */
#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/services/network/INetworkConnectionService.h"

namespace corvalla::outside::testing {

// The device's reachability as the test sets it; online unless told otherwise.
class FakeNetworkConnectionService final : public shell::services::network::INetworkConnectionService {
public:
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsConnected() const override { return isConnected; }
    const platform::rx::IReadOnlyReactiveProperty<platform::engine::NetworkReachability>& NetworkState()
        const override {
        return networkState;
    }

    // Independent of networkState: setting this to false leaves the other at the local network, so
    // a test that needs both to agree sets both.
    platform::rx::ReactiveProperty<bool> isConnected{true};
    platform::rx::ReactiveProperty<platform::engine::NetworkReachability> networkState{
        platform::engine::NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace corvalla::outside::testing
