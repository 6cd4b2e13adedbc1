#pragma once

#include "platform/di/Installer.h"
#include "app/ConfigAssets.h"

namespace corvalla::app {

// Binds the configuration assets as instances, in this order (each joins here with its feature):
//  1 AudioConfig (interfaces)                  13 BuildItemsConfig (own type)
//  2 AttributionSdkConfig (interfaces)         14 ActorReactionConfig (own type)
//  3 CheatSavegamesConfig (own type)           15 CollectibleCashConfig (own type)
//  4 DataPlatformConfig (own type)             16 GameCameraConfig (interfaces)
//  5 DataPlatformEndpointConfig (interfaces)   17 TutorialArrowConfig (own type)
//  6 PushNotificationConfig (interfaces)       18 TutorialDialogConfig (own type)
//  7 SessionConfig (interfaces)                19 EntranceDoorConfig (own type)
//  8 AdConfig (interfaces)                     20 NightVisualsConfig (own type)
//  9 IngameNotificationConfig (interfaces)     21 DecorativeCarsConfig (own type)
// 10 ActorSkinConfig (own type)                22 IdleCashConfig (own type)
// 11 ComponentVisualsConfig (own type)         23 InstantCashConfig (own type)
// 12 StaffIconsConfig (interfaces)
class ConfigInstaller final : public platform::di::IInstaller {
public:
    explicit ConfigInstaller(ConfigAssets assets) : assets_(std::move(assets)) {}

    void InstallBindings(platform::di::Context& context) override;

private:
    ConfigAssets assets_;
};

}  // namespace corvalla::app
