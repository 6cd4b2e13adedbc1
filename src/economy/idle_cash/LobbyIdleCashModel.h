#pragma once

#include <memory>

#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/idle_cash/IIdleCashPerSecondProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/lobby/ILobbyProvider.h"

namespace corvalla::economy::idle_cash {

// The lobby's share: groups welcomed per second x the unboosted lobby income; recomputed when the
// welcome rate publishes (a change of the income alone waits for the next one).
class LobbyIdleCashModel final : public foundation::lifetime::AbstractDisposableFeature,
                                 public IIdleCashPerSecondProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashPerSecondProvider>;
    using Dependencies = platform::di::Deps<ICustomerThroughputProvider, world::lobby::ILobbyProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    LobbyIdleCashModel(std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
                       std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider);
    ~LobbyIdleCashModel() override;

    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override {
        return idleCashPerSecond_;
    }

private:
    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider_;
    std::shared_ptr<world::lobby::ILobbyProvider> lobbyProvider_;
    platform::rx::ReactiveProperty<double> idleCashPerSecond_{0.0};
};

}  // namespace corvalla::economy::idle_cash
