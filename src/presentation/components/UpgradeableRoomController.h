#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabProvider.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/IUpgradeableRoomComponentsView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/effects/ISmokeParticleEffectModifier.h"
#include "world/area_management/IAreaManagementPanelProvider.h"
#include "world/rooms/IUnlockableFeatureProvider.h"

namespace corvalla::presentation::components {

// Keeps an area's component sprites (a room's or a table's) in step with the components' levels,
// with a smoke puff where one was just upgraded, and switches the area's locked and unlocked
// objects. While the player has one of this area's components selected in the upgrades tab, that
// component flashes and the camera goes to it; the flash follows the selection of the moment only
// (one subscription, replaced on every selection) and ends when the selection moves on within the
// area or the panel closes.
class UpgradeableRoomController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Bundle = economy::components::UpgradeableComponentBundle;
    using Dependencies = platform::di::Deps<
        platform::di::Arg<std::shared_ptr<world::rooms::IUnlockableFeatureProvider>>,
        platform::di::Arg<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>,
        platform::di::Arg<std::shared_ptr<economy::components::IUpgradeableRoomComponentsView>>,
        economy::components::IAreaUpgradeTabProvider, world::area_management::IAreaManagementPanelProvider,
        camera::IGameCameraModifier, effects::ISmokeParticleEffectModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<
        UpgradeableRoomController, std::shared_ptr<world::rooms::IUnlockableFeatureProvider>,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
        std::shared_ptr<economy::components::IUpgradeableRoomComponentsView>>;

    UpgradeableRoomController(
        std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag,
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components,
        std::shared_ptr<economy::components::IUpgradeableRoomComponentsView> view,
        std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab,
        std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panel,
        std::shared_ptr<camera::IGameCameraModifier> camera,
        std::shared_ptr<effects::ISmokeParticleEffectModifier> smoke);
    ~UpgradeableRoomController() override;

private:
    bool IsAreaCurrentArea(const std::shared_ptr<Bundle>& bundle) const;
    void UpdateViewComponent(int componentId, int level, bool showParticles);
    void OnSelection(const std::shared_ptr<Bundle>& selected);
    void OnPanelOpen(bool isOpen);
    void Highlight(const Bundle& bundle);
    void StopHighlight();
    void FocusComponent(const Bundle& bundle);

    std::shared_ptr<world::rooms::IUnlockableFeatureProvider> unlockFlag_;
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> components_;
    std::shared_ptr<economy::components::IUpgradeableRoomComponentsView> view_;
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab_;
    std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panel_;
    std::shared_ptr<camera::IGameCameraModifier> camera_;
    std::shared_ptr<effects::ISmokeParticleEffectModifier> smoke_;
    std::shared_ptr<platform::rx::SerialDisposable> following_ =
        std::make_shared<platform::rx::SerialDisposable>();
    // The component of this area that flashes now, if any.
    std::shared_ptr<Bundle> highlighted_;
};

}  // namespace corvalla::presentation::components
