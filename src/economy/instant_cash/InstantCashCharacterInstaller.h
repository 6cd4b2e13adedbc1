#pragma once

#include "economy/instant_cash/InstantCashActorController.h"
#include "economy/instant_cash/InstantCashActorModel.h"
#include "economy/instant_cash/InstantCashCharacterPanelController.h"
#include "economy/instant_cash/InstantCashCharacterPanelModel.h"
#include "economy/instant_cash/InstantCashInteractionResolver.h"
#include "economy/instant_cash/HeadlessInstantCashCharacterView.h"
#include "platform/di/Context.h"

namespace corvalla::economy::instant_cash {

// Game scene: the VIP guest's spot finder, its visits, its offer (made at start, so it closes
// with every visit) and the factory of its world button. The offer panel's view and the HUD
// bubble come with the drawn panel's installer; the world button draws nothing until the world
// view brings its drawn view.
class InstantCashCharacterInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<InstantCashInteractionResolver>().AsSingle();
        context.BindInterfacesTo<InstantCashActorModel>().AsSingle();
        context.BindInterfacesTo<InstantCashCharacterPanelModel>().AsSingle();
        context.BindInterfacesAndSelfTo<InstantCashCharacterPanelController>().AsSingle().NonLazy();
        context.BindFactory<InstantCashActorController::Factory>();
        context.Bind<IInstantCashCharacterView>()
            .To<HeadlessInstantCashCharacterView>()
            .AsSingle();
    }
};

}  // namespace corvalla::economy::instant_cash
