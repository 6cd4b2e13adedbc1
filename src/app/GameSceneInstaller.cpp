/*
 * Fills the game scene's dependency context: first the disposer bag, then twenty feature
 * installers, run one after another against that same context. Nothing is read back here, so what
 * the scene ends up with depends on the installers and their order. The calls mirror the numbered
 * list in the header, so adding or moving an installer means changing both places.
 */
#include "app/GameSceneInstaller.h"

#include "actors/installation/ActorBehaviourInstaller.h"
#include "actors/pathfinding/installation/PathfindingInstaller.h"
#include "app/SessionInstaller.h"
#include "economy/boost/IncomeBoostInstaller.h"
#include "economy/cash/CashInstaller.h"
#include "economy/collectible_cash/CollectibleCashInstaller.h"
#include "economy/game_time/GameTimeInstaller.h"
#include "economy/ingame_notifications/IngameNotificationInstaller.h"
#include "economy/instant_cash/InstantCashCharacterInstaller.h"
#include "economy/stars/StarsInstaller.h"
#include "economy/stats/BonusTreeInstaller.h"
#include "economy/stats/StatsInstaller.h"
#include "economy/time_skip/TimeSkipInstaller.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "outside/rewarded_video/loading_overlay/views/RewardedVideoLoadingOverlayInstaller.h"
#include "presentation/camera/GameCameraInstaller.h"
#include "presentation/cheats/DebugInstaller.h"
#include "presentation/effects/TweenAnimationInstaller.h"
#include "presentation/settings/views/SettingsInstaller.h"
#include "world/installation/WorldAreasInstaller.h"
#include "world/power/PowerConsumptionInstaller.h"

namespace corvalla::app {

using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

// Runs straight through without a condition: headless and drawn games get the same list from here,
// and a feature that differs between them has to choose in its own installer or in the objects it
// binds.
void GameSceneInstaller::InstallBindings(platform::di::Context& context) {
    // Bound ahead of the installers, so the Game bag's binding already exists when the first of
    // them runs.
    DisposerExtensionsUtil::BindDisposers(context, DisposerType::Game, "");
    // The GameCameraView with its camera is bound by the scene's data (SceneData), which knows the
    // world's extent.

    context.Install<presentation::cheats::DebugInstaller>();
    context.Install<presentation::settings::views::SettingsInstaller>();
    context.Install<economy::stats::BonusTreeInstaller>();
    context.Install<presentation::camera::GameCameraInstaller>();
    context.Install<economy::cash::CashInstaller>();
    context.Install<economy::stats::StatsInstaller>();
    context.Install<actors::pathfinding::installation::PathfindingInstaller>();
    context.Install<actors::installation::ActorBehaviourInstaller>();
    context.Install<economy::game_time::GameTimeInstaller>();
    context.Install<outside::rewarded_video::loading_overlay::views::RewardedVideoLoadingOverlayInstaller>();
    context.Install<presentation::effects::TweenAnimationInstaller>();
    context.Install<economy::collectible_cash::CollectibleCashInstaller>();
    context.Install<economy::time_skip::TimeSkipInstaller>();
    context.Install<economy::instant_cash::InstantCashCharacterInstaller>();
    context.Install<world::installation::WorldAreasInstaller>();
    context.Install<economy::ingame_notifications::IngameNotificationInstaller>();
    // Seventeenth in the header's list and the only installer from this folder; three feature
    // installers still follow it.
    context.Install<SessionInstaller>();
    context.Install<economy::stars::StarsInstaller>();
    context.Install<world::power::PowerConsumptionInstaller>();
    context.Install<economy::boost::IncomeBoostInstaller>();
}

}  // namespace corvalla::app
