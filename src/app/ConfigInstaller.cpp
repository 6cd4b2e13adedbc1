#include "app/ConfigInstaller.h"

#include "economy/ingame_notifications/IIngameNotificationConfig.h"
#include "outside/rewarded_video/IAdConfig.h"
#include "shell/services/sessions/ISessionConfig.h"

namespace corvalla::app {

void ConfigInstaller::InstallBindings(platform::di::Context& context) {
    // 1-6: AudioConfig, AttributionSdkConfig, CheatSavegamesConfig, DataPlatformConfig,
    //      DataPlatformEndpointConfig, PushNotificationConfig.
    context.Bind<shell::services::sessions::ISessionConfig>().FromInstance(assets_.sessionConfig);
    context.Bind<outside::rewarded_video::IAdConfig>().FromInstance(assets_.adConfig);
    context.Bind<economy::ingame_notifications::IIngameNotificationConfig>().FromInstance(
        assets_.ingameNotificationConfig);
    // 10-12: ActorSkinConfig, ComponentVisualsConfig, StaffIconsConfig.
    context.BindInstance(assets_.buildItemsConfig);
    // 14-18: ActorReactionConfig, CollectibleCashConfig, GameCameraConfig, TutorialArrowConfig,
    //        TutorialDialogConfig.
    context.BindInstance(assets_.entranceDoorConfig);
    // 20-23: NightVisualsConfig, DecorativeCarsConfig, IdleCashConfig, InstantCashConfig.
}

}  // namespace corvalla::app
