#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "shell/services/network/INetworkConnectionService.h"

namespace corvalla::shell::services::network {

// Mirrors the engine's reachability: read at construction, then again every frame (Tick). While
// the game is paused no frames run, so the first frame after resuming brings it up to date.
// The values end with the project's disposer bag.
class NetworkConnectionService final : public INetworkConnectionService, public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<INetworkConnectionService>;
    using Dependencies =
        platform::di::Deps<platform::engine::ReachabilityProbe, foundation::lifetime::IDisposer>;
    NetworkConnectionService(std::shared_ptr<platform::engine::ReachabilityProbe> probe,
                             std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsConnected() const override { return isConnected_; }
    const platform::rx::IReadOnlyReactiveProperty<platform::engine::NetworkReachability>& NetworkState()
        const override {
        return networkState_;
    }

    void Tick() override;

private:
    std::shared_ptr<platform::engine::ReachabilityProbe> probe_;
    platform::rx::ReactiveProperty<platform::engine::NetworkReachability> networkState_;
    platform::rx::ReadOnlyReactiveProperty<bool> isConnected_;
};

}  // namespace corvalla::shell::services::network
