#include "shell/composition/GameSceneInstaller.h"

#include "actors/pathfinding/installation/PathfindingInstaller.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "shell/composition/SessionInstaller.h"

namespace corvalla::shell::composition {

using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

void GameSceneInstaller::InstallBindings(platform::di::Context& context) {
    DisposerExtensionsUtil::BindDisposers(context, DisposerType::Game, "");
    // GameCameraView (own type) and its camera component come here with the game camera.

    //  1 DebugInstaller (cheat containers of debug builds)
    //  2 SettingsInstaller (SettingsPanelController)
    //  3 BonusTreeInstaller
    //  4 GameCameraInstaller
    //  5 CashInstaller
    //  6 StatsInstaller
    context.Install<actors::pathfinding::installation::PathfindingInstaller>();
    //  8 ActorBehaviourInstaller
    //  9 GameTimeInstaller
    // 10 RewardedVideoLoadingOverlayInstaller
    // 11 TweenAnimationInstaller
    // 12 CollectibleCashInstaller
    // 13 TimeSkipInstaller
    // 14 InstantCashCharacterInstaller
    // 15 WorldAreasInstaller
    // 16 IngameNotificationInstaller
    context.Install<SessionInstaller>();
    // 18 StarsInstaller
    // 19 PowerConsumptionInstaller
    // 20 IncomeBoostInstaller
}

}  // namespace corvalla::shell::composition
