#pragma once

#include "economy/collectible_cash/CollectibleCashController.h"
#include "economy/collectible_cash/CollectibleCashModel.h"
#include "economy/collectible_cash/HeadlessCollectibleCashView.h"
#include "platform/di/Context.h"

namespace corvalla::economy::collectible_cash {

// Game scene: the tip jar and its controller. The jar's view draws nothing until the world view
// brings the drawn one.
class CollectibleCashInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesAndSelfTo<CollectibleCashModel>().AsSingle();
        context.BindInterfacesAndSelfTo<CollectibleCashController>().AsSingle();
        context.Bind<ICollectibleCashView>().To<HeadlessCollectibleCashView>().AsTransient();
    }
};

}  // namespace corvalla::economy::collectible_cash
