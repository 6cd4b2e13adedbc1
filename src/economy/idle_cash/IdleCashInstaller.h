#pragma once

#include "economy/idle_cash/BathroomIdleCashModel.h"
#include "economy/idle_cash/CustomerThroughputModel.h"
#include "economy/idle_cash/IdleBoostModel.h"
#include "economy/idle_cash/IdleCashModel.h"
#include "economy/idle_cash/IdleSpendingModel.h"
#include "economy/idle_cash/IdleTimeModel.h"
#include "economy/idle_cash/LobbyIdleCashModel.h"
#include "economy/idle_cash/RestaurantIdleCashModel.h"
#include "economy/idle_cash/pop_up/IdleCashPopUpModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::idle_cash {

// Game scene: the income estimate (its shares in the order the total sums them: lobby,
// restroom, tables), the idle time, the wages of a time away, the return and its pop-up (made at
// start, so it listens before the offline timer's first value), the guest throughput and the
// boost share. The pop-up's view comes with the drawn pop-up's installer.
class IdleCashInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<IdleCashModel>().AsSingle();
        context.BindInterfacesTo<LobbyIdleCashModel>().AsSingle();
        context.BindInterfacesTo<BathroomIdleCashModel>().AsSingle();
        context.BindInterfacesTo<RestaurantIdleCashModel>().AsSingle();
        context.BindInterfacesTo<IdleSpendingModel>().AsSingle();
        context.BindInterfacesTo<IdleTimeModel>().AsSingle();
        context.BindInterfacesTo<pop_up::IdleCashPopUpModel>().AsSingle();
        context.BindInterfacesTo<CustomerThroughputModel>().AsSingle().NonLazy();
        context.BindInterfacesTo<IdleBoostModel>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::idle_cash
