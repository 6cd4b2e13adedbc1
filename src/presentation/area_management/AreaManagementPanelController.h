#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/components/IAreaUpgradeTabProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/components/AreaUpgradesTabController.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"
#include "presentation/staff/StaffManagementTabController.h"
#include "world/area_management/IAreaManagementPanelModifier.h"
#include "world/area_management/IAreaManagementPanelProvider.h"

namespace corvalla::presentation::area_management {

// The area management panel: fills the information from the panel model, switches the tabs and
// makes the two tabs' controllers when the panel is first shown. Every opening starts on the
// upgrades tab; closing returns the camera to where it was before a component drew it away.
class AreaManagementPanelController final : public panels::PanelController<IAreaManagementPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<
        platform::di::Lazy<IAreaManagementPanelView>, panels::IPanelOpenStrategy, panels::IOpenPanelService,
        foundation::lifetime::IDisposer, components::AreaUpgradesTabController::Factory,
        staff::StaffManagementTabController::Factory, world::area_management::IAreaManagementPanelProvider,
        world::area_management::IAreaManagementPanelModifier, economy::game_time::IGameTimeProvider,
        economy::components::IAreaUpgradeTabProvider, camera::IGameCameraModifier>;

    AreaManagementPanelController(
        platform::di::Lazy<IAreaManagementPanelView> view,
        std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer,
        std::shared_ptr<components::AreaUpgradesTabController::Factory> upgradesTabFactory,
        std::shared_ptr<staff::StaffManagementTabController::Factory> staffTabFactory,
        std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panelProvider,
        std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panelModifier,
        std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime,
        std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab,
        std::shared_ptr<camera::IGameCameraModifier> camera);

    // The effect lines of an area, in the order given. ArgumentOutOfRangeError("informationType")
    // for a kind without a text.
    static std::vector<std::string> EffectTexts(
        world::AreaType areaType,
        const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& effects);
    // "Opens at" the window's start outside it, "Closes at" its end inside it (ends included).
    static std::string ShiftText(double minuteOfDay, const foundation::extensions::Range<float>& window);

protected:
    void InitializeView() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void UpdateShiftText();
    void RebuildEffectTexts();

    std::shared_ptr<components::AreaUpgradesTabController::Factory> upgradesTabFactory_;
    std::shared_ptr<staff::StaffManagementTabController::Factory> staffTabFactory_;
    std::shared_ptr<world::area_management::IAreaManagementPanelProvider> panelProvider_;
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panelModifier_;
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime_;
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> upgradeTab_;
    std::shared_ptr<camera::IGameCameraModifier> camera_;
    std::shared_ptr<components::AreaUpgradesTabController> upgradesTab_;
    std::shared_ptr<staff::StaffManagementTabController> staffTab_;
};

}  // namespace corvalla::presentation::area_management
