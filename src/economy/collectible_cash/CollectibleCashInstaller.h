#pragma once

#include "economy/collectible_cash/CollectibleCashController.h"
#include "economy/collectible_cash/CollectibleCashModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::collectible_cash {

// Game scene: the tip jar and its controller. The jar's view comes with its template's installer,
// which makes it in the lobby.
class CollectibleCashInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesAndSelfTo<CollectibleCashModel>().AsSingle();
        context.BindInterfacesAndSelfTo<CollectibleCashController>().AsSingle();
    }
};

}  // namespace corvalla::economy::collectible_cash
