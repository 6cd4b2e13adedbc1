#pragma once

namespace corvalla::platform::engine {

// How the device can reach the internet.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

namespace NetworkReachabilityExtensions {

constexpr bool IsConnected(NetworkReachability reachability) {
    return reachability != NetworkReachability::NotReachable;
}

}  // namespace NetworkReachabilityExtensions

}  // namespace corvalla::platform::engine
