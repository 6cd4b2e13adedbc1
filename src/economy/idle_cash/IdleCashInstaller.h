#pragma once

#include "economy/idle_cash/BathroomIdleCashModel.h"
#include "economy/idle_cash/CustomerThroughputModel.h"
#include "economy/idle_cash/IdleCashModel.h"
#include "economy/idle_cash/LobbyIdleCashModel.h"
#include "economy/idle_cash/RestaurantIdleCashModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::idle_cash {

// Game scene: the income estimate, its three shares in the order the total sums them (lobby,
// restroom, tables) and the guest throughput they share (made at start).
class IdleCashInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<IdleCashModel>().AsSingle();
        context.BindInterfacesTo<LobbyIdleCashModel>().AsSingle();
        context.BindInterfacesTo<BathroomIdleCashModel>().AsSingle();
        context.BindInterfacesTo<RestaurantIdleCashModel>().AsSingle();
        context.BindInterfacesTo<CustomerThroughputModel>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::idle_cash
