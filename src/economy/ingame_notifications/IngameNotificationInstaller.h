#pragma once

#include "economy/ingame_notifications/IngameNotificationController.h"
#include "economy/ingame_notifications/IngameNotificationModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::ingame_notifications {

// Game scene: the HUD toasts' model and the factory the HUD makes their controller with.
class IngameNotificationInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindFactory<IngameNotificationController::Factory>();
        context.BindInterfacesTo<IngameNotificationModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::ingame_notifications
