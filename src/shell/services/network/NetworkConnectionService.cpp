/*
 * Polls the reachability probe once in the constructor and again on each Tick, writing the result
 * into one source property. The connected flag is derived from that property, so a single write
 * updates both.
 */
#include "shell/services/network/NetworkConnectionService.h"

#include "platform/core/Errors.h"

namespace corvalla::shell::services::network {

namespace {

using platform::engine::NetworkReachability;

// Called from the initializer list, so a null probe throws before networkState_ dereferences it.
std::shared_ptr<platform::engine::ReachabilityProbe> Require(
    std::shared_ptr<platform::engine::ReachabilityProbe> probe) {
    if (!probe) {
        throw platform::core::ArgumentNullError("probe");
    }
    return probe;
}

}  // namespace

// The fields initialise in the header's declaration order, and each reads the one before it.
NetworkConnectionService::NetworkConnectionService(std::shared_ptr<platform::engine::ReachabilityProbe> probe,
                                                   std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : probe_(Require(std::move(probe))),
      networkState_(probe_->Current()),
      isConnected_(networkState_
                       .Select([](NetworkReachability reachability) {
                           return platform::engine::NetworkReachabilityExtensions::IsConnected(reachability);
                       })
                       .ToReadOnlyReactiveProperty()) {
    // Ending the state also completes IsConnected, which is derived from it.
    disposer->Add(networkState_.AsDisposable());
}

void NetworkConnectionService::Tick() {
    networkState_.SetValue(probe_->Current());
}

}  // namespace corvalla::shell::services::network
