#include "app/ConfigInstaller.h"

#include "actors/reactions/ActorReactionConfig.h"
#include "actors/skins/ActorSkinConfig.h"
#include "economy/ingame_notifications/IIngameNotificationConfig.h"
#include "outside/push_notifications/IPushNotificationConfig.h"
#include "outside/rewarded_video/IAdConfig.h"
#include "presentation/camera/IGameCameraConfig.h"
#include "presentation/camera/IGameCameraMouseInputConfig.h"
#include "presentation/effects/ICashGainAnimationData.h"
#include "shell/services/sessions/ISessionConfig.h"

namespace corvalla::app {

void ConfigInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInstance(assets_.audioConfig);
    // 2: AttributionSdkConfig.
    context.BindInstance(assets_.cheatSavegamesConfig);
    context.BindInstance(assets_.dataPlatformConfig);
    // 5: DataPlatformEndpointConfig is bound by the telemetry's installer: its addresses are secrets.
    context.Bind<outside::push_notifications::IPushNotificationConfig>().FromInstance(
        assets_.pushNotificationConfig);
    context.Bind<shell::services::sessions::ISessionConfig>().FromInstance(assets_.sessionConfig);
    context.Bind<outside::rewarded_video::IAdConfig>().FromInstance(assets_.adConfig);
    context.Bind<economy::ingame_notifications::IIngameNotificationConfig>().FromInstance(
        assets_.ingameNotificationConfig);
    // The skin lists (10 ActorSkinConfig); the game scene makes the skin repositories from them.
    context.BindInstance(assets_.actorSkinConfig);
    context.BindInstance(assets_.componentVisualsConfig);
    context.BindInstance(assets_.staffIconsConfig);
    context.BindInstance(assets_.buildItemsConfig);
    context.BindInstance(assets_.actorReactionConfig);
    context.BindInstance(assets_.collectibleCashConfig);
    context.Bind<presentation::camera::IGameCameraConfig, presentation::camera::IGameCameraMouseInputConfig>()
        .FromInstance(assets_.gameCameraConfig);
    // 17-18: the tutorial arrow's hole sizes and the tutorial dialog's fade.
    context.BindInstance(assets_.tutorialArrowConfig);
    context.BindInstance(assets_.tutorialDialogConfig);
    context.BindInstance(assets_.entranceDoorConfig);
    context.BindInstance(assets_.componentHighlightVisualConfig);
    context.BindInstance(assets_.nightVisualsConfig);
    context.BindInstance(assets_.decorativeCarsConfig);
    context.BindInstance(assets_.idleCashConfig);
    context.BindInstance(assets_.instantCashConfig);
    // The game scene's own assets, loaded and checked with the others at start.
    context.BindInstance(assets_.gameTimePhaseConfig);
    context.Bind<presentation::effects::ICashGainAnimationData>().FromInstance(assets_.cashGainAnimationData);
}

}  // namespace corvalla::app
