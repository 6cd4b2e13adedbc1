#pragma once

#include "economy/instant_cash/InstantCashActorModel.h"
#include "economy/instant_cash/InstantCashCharacterPanelModel.h"
#include "economy/instant_cash/InstantCashInteractionResolver.h"
#include "platform/di/Context.h"

namespace corvalla::economy::instant_cash {

// Game scene: the VIP guest's spot finder, its visits and its offer's video command. The offer
// panel with its controller, the HUD bubble and the guest's world button come with the drawn
// panel's installer.
class InstantCashCharacterInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<InstantCashInteractionResolver>().AsSingle();
        context.BindInterfacesTo<InstantCashActorModel>().AsSingle();
        context.BindInterfacesTo<InstantCashCharacterPanelModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::instant_cash
