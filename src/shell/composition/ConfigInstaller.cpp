#include "shell/composition/ConfigInstaller.h"

#include "shell/services/sessions/ISessionConfig.h"

namespace corvalla::shell::composition {

void ConfigInstaller::InstallBindings(platform::di::Context& context) {
    // 1-6: AudioConfig, AttributionSdkConfig, CheatSavegamesConfig, DataPlatformConfig,
    //      DataPlatformEndpointConfig, PushNotificationConfig.
    context.Bind<services::sessions::ISessionConfig>().FromInstance(assets_.sessionConfig);
    // 8-18: AdConfig, IngameNotificationConfig, ActorSkinConfig, ComponentVisualsConfig,
    //       StaffIconsConfig, BuildItemsConfig, ActorReactionConfig, CollectibleCashConfig,
    //       GameCameraConfig, TutorialArrowConfig, TutorialDialogConfig.
    context.BindInstance(assets_.entranceDoorConfig);
    // 20-23: NightVisualsConfig, DecorativeCarsConfig, IdleCashConfig, InstantCashConfig.
}

}  // namespace corvalla::shell::composition
