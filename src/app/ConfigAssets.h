/*
 * Gathers the settings objects that ConfigInstaller hands to the dependency container. Load fills
 * one shared pointer per asset, the installer takes the struct by value, and its InstallBindings
 * binds each pointer as a ready instance, some under an interface and the rest through
 * BindInstance. Copying the struct copies only the pointers, so all holders see the same objects.
 * No two fields share a type, which keeps bindings made by type apart. A new asset needs a field
 * here and a binding there before a consumer can resolve it.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "actors/reactions/ActorReactionConfig.h"
#include "actors/skins/ActorSkinConfig.h"
#include "economy/collectible_cash/CollectibleCashConfig.h"
#include "economy/components/ComponentHighlightVisualConfig.h"
#include "economy/game_time/GameTimePhaseConfig.h"
#include "economy/ingame_notifications/IngameNotificationConfig.h"
#include "outside/push_notifications/PushNotificationConfig.h"
#include "outside/rewarded_video/AdConfig.h"
#include "outside/telemetry/DataPlatformConfig.h"
#include "presentation/camera/GameCameraConfig.h"
#include "presentation/cheats/CheatSavegamesConfig.h"
#include "presentation/components/ComponentVisualsConfig.h"
#include "presentation/effects/CashGainAnimationData.h"
#include "presentation/idle_cash/IdleCashConfig.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/management/BuildItemsConfig.h"
#include "presentation/staff/StaffIconsConfig.h"
#include "presentation/tutorials/config/TutorialArrowConfig.h"
#include "presentation/tutorials/config/TutorialDialogConfig.h"
#include "shell/services/audio/AudioConfig.h"
#include "shell/services/sessions/SessionConfig.h"
#include "world/night/NightVisualsConfig.h"
#include "world/restaurant/EntranceDoorConfig.h"
#include "world/street/DecorativeCarsConfig.h"

namespace corvalla::app {

// The configuration assets that ship with the game, each read from <directory>/<Name>.json: one
// object whose keys are exactly the asset's fields. Loading reads them all and, if any fails,
// throws one InvalidOperationError naming every failing file; the game holds no defaults for them.
// Assets join here as their features land.
struct ConfigAssets {
    // A struct made without Load holds null here and in the fields below, since an empty
    // shared_ptr is the default.
    std::shared_ptr<shell::services::audio::AudioConfig> audioConfig;
    // Bound as ISessionConfig, so consumers ask for the interface and not for this class; the ad,
    // notification and cash gain assets work the same way.
    std::shared_ptr<shell::services::sessions::SessionConfig> sessionConfig;
    std::shared_ptr<world::restaurant::EntranceDoorConfig> entranceDoorConfig;
    std::shared_ptr<economy::collectible_cash::CollectibleCashConfig> collectibleCashConfig;
    std::shared_ptr<outside::rewarded_video::AdConfig> adConfig;
    std::shared_ptr<outside::telemetry::DataPlatformConfig> dataPlatformConfig;
    std::shared_ptr<economy::ingame_notifications::IngameNotificationConfig> ingameNotificationConfig;
    std::shared_ptr<presentation::management::BuildItemsConfig> buildItemsConfig;
    // One object bound under two interfaces, IGameCameraConfig and IGameCameraMouseInputConfig, so
    // both views read the same values.
    std::shared_ptr<presentation::camera::GameCameraConfig> gameCameraConfig;
    std::shared_ptr<outside::push_notifications::PushNotificationConfig> pushNotificationConfig;
    std::shared_ptr<world::street::DecorativeCarsConfig> decorativeCarsConfig;
    std::shared_ptr<world::night::NightVisualsConfig> nightVisualsConfig;
    std::shared_ptr<economy::components::ComponentHighlightVisualConfig> componentHighlightVisualConfig;
    // The type is ActorSkinNames although the field is called actorSkinConfig; a consumer has to
    // resolve it by the type.
    std::shared_ptr<actors::skins::ActorSkinNames> actorSkinConfig;
    std::shared_ptr<actors::reactions::ActorReactionConfig> actorReactionConfig;
    std::shared_ptr<presentation::instant_cash::InstantCashConfig> instantCashConfig;
    std::shared_ptr<presentation::idle_cash::IdleCashConfig> idleCashConfig;
    // Used by the game scene, yet loaded with the rest, so a bad file shows at start and not when
    // the scene opens.
    std::shared_ptr<economy::game_time::GameTimePhaseConfig> gameTimePhaseConfig;
    std::shared_ptr<presentation::effects::CashGainAnimationData> cashGainAnimationData;
    std::shared_ptr<presentation::components::ComponentVisualsConfig> componentVisualsConfig;
    std::shared_ptr<presentation::staff::StaffIconsConfig> staffIconsConfig;
    std::shared_ptr<presentation::tutorials::config::TutorialArrowConfig> tutorialArrowConfig;
    std::shared_ptr<presentation::tutorials::config::TutorialDialogConfig> tutorialDialogConfig;
    std::shared_ptr<presentation::cheats::CheatSavegamesConfig> cheatSavegamesConfig;

    // Returns the set by value; because a failure throws, the caller never receives a partly
    // filled one.
    static ConfigAssets Load(const std::filesystem::path& directory);
};

}  // namespace corvalla::app
