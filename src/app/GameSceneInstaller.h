#pragma once

#include "platform/di/Installer.h"

namespace corvalla::app {

// The game scene's context, in this order:
//   1. its disposer bag (DisposerType Game);
//   2. the game camera view and its camera: bound by the scene's data installers (SceneData);
//   3. the 20 feature installers, in this order (the ones not installed yet join here with their
//      features):
//       1 DebugInstaller                  11 TweenAnimationInstaller
//       2 SettingsInstaller               12 CollectibleCashInstaller
//       3 BonusTreeInstaller              13 TimeSkipInstaller
//       4 GameCameraInstaller             14 InstantCashCharacterInstaller
//       5 CashInstaller                   15 WorldAreasInstaller
//       6 StatsInstaller                  16 IngameNotificationInstaller
//       7 PathfindingInstaller            17 SessionInstaller
//       8 ActorBehaviourInstaller         18 StarsInstaller
//       9 GameTimeInstaller               19 PowerConsumptionInstaller
//      10 RewardedVideoLoadingOverlayInstaller 20 IncomeBoostInstaller
// The game scene's data-asset installers run before this one (see GameSceneData).
class GameSceneInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::app
