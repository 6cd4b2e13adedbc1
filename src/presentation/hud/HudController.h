/*
 * Declares the controller that ties the HUD view to the features shown in it. Construction only
 * takes in factories and services; Initialize turns them into a view and a set of running
 * controllers, all kept as members. The members therefore fall into two groups: what was injected,
 * and what Initialize makes from it. Whoever reads View() needs Initialize to have run first.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/game_time/GameTimeController.h"
#include "economy/ingame_notifications/IngameNotificationController.h"
#include "economy/staff/notification/StaffFiredNotificationController.h"
#include "economy/stars/StarsController.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/debug/IDebugService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/di/Lazy.h"
#include "presentation/ad_campaign/AdCampaignHudButtonController.h"
#include "presentation/hud/IHudView.h"
#include "presentation/hud/ResourcesController.h"
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/time_skip/TimeSkipBubbleController.h"
#include "world/dining_room/ITablesUnlockProvider.h"
#include "world/power/PowerConsumptionController.h"

namespace corvalla::presentation::hud {

// Makes the HUD view once for the game scene, hands each feature's controller the widget view the
// HUD holds for it, and wires the HUD's own buttons.
class HudController final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<
        platform::di::Lazy<IHudView>, ResourcesController::Factory,
        economy::staff::notification::StaffFiredNotificationController::Factory,
        economy::ingame_notifications::IngameNotificationController::Factory,
        economy::game_time::GameTimeController::Factory, economy::stars::StarsController::Factory,
        world::power::PowerConsumptionController::Factory,
        instant_cash::InstantCashCharacterBubbleController::Factory,
        time_skip::TimeSkipBubbleController::Factory, world::dining_room::ITablesUnlockProvider,
        ad_campaign::AdCampaignHudButtonController::Factory, outside::debug::IDebugService,
        panels::IOpenPanelService, foundation::lifetime::IDisposer>;

    // The parameters follow the order of the Dependencies list above, so a new dependency goes
    // into both at the same position. The view arrives as a Lazy by value, the others as shared
    // pointers.
    HudController(
        platform::di::Lazy<IHudView> viewFactory,
        std::shared_ptr<ResourcesController::Factory> resourceFactory,
        std::shared_ptr<economy::staff::notification::StaffFiredNotificationController::Factory>
            staffFiredNotificationFactory,
        std::shared_ptr<economy::ingame_notifications::IngameNotificationController::Factory>
            ingameNotificationFactory,
        std::shared_ptr<economy::game_time::GameTimeController::Factory> gameTimeFactory,
        std::shared_ptr<economy::stars::StarsController::Factory> starsFactory,
        std::shared_ptr<world::power::PowerConsumptionController::Factory> powerConsumptionFactory,
        std::shared_ptr<instant_cash::InstantCashCharacterBubbleController::Factory> instantCashBubbleFactory,
        std::shared_ptr<time_skip::TimeSkipBubbleController::Factory> timeSkipBubbleFactory,
        std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider,
        std::shared_ptr<ad_campaign::AdCampaignHudButtonController::Factory> adCampaignHudButtonFactory,
        std::shared_ptr<outside::debug::IDebugService> debugService,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    // Meant to run once: a second run would replace the controllers and add the button
    // subscriptions again, so that one click would ask for its panel twice.
    void Initialize() override;

    // Null until Initialize has run. It returns a reference to the member, so a caller that wants
    // to outlive this controller has to copy the pointer.
    const std::shared_ptr<IHudView>& View() const { return view_; }

private:
    // Declared ahead of the controllers, so it is released after them: members are destroyed in
    // reverse order, and the controllers were given widgets of this view.
    std::shared_ptr<IHudView> view_;
    // Defers making the view from construction to Initialize, which is the one place that calls
    // Get.
    platform::di::Lazy<IHudView> viewFactory_;
    // This and the other factories are each used once, in Initialize, to make the matching
    // controller at the end of the class.
    std::shared_ptr<ResourcesController::Factory> resourceFactory_;
    std::shared_ptr<economy::staff::notification::StaffFiredNotificationController::Factory>
        staffFiredNotificationFactory_;
    std::shared_ptr<economy::ingame_notifications::IngameNotificationController::Factory>
        ingameNotificationFactory_;
    std::shared_ptr<economy::game_time::GameTimeController::Factory> gameTimeFactory_;
    std::shared_ptr<economy::stars::StarsController::Factory> starsFactory_;
    std::shared_ptr<world::power::PowerConsumptionController::Factory> powerConsumptionFactory_;
    std::shared_ptr<instant_cash::InstantCashCharacterBubbleController::Factory> instantCashBubbleFactory_;
    std::shared_ptr<time_skip::TimeSkipBubbleController::Factory> timeSkipBubbleFactory_;
    // Source of the flag behind the alert badge on the build button.
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider_;
    std::shared_ptr<ad_campaign::AdCampaignHudButtonController::Factory> adCampaignHudButtonFactory_;
    // Decides in Initialize whether the savegame button is shown and whether its click is wired.
    std::shared_ptr<outside::debug::IDebugService> debugService_;
    // Used by the click callbacks long after Initialize, so it has to stay held here.
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    // Receives four subscriptions from Initialize, or five in a debug build.
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;

    // The controllers from here on are null until Initialize. They are kept as members so that
    // they live as long as the HUD controller does, even where no method calls them again.
    std::shared_ptr<ResourcesController> resources_;
    std::shared_ptr<economy::staff::notification::StaffFiredNotificationController> staffFiredNotification_;
    std::shared_ptr<economy::ingame_notifications::IngameNotificationController> ingameNotification_;
    // Drives two views, the clock face and the light phase.
    std::shared_ptr<economy::game_time::GameTimeController> gameTime_;
    std::shared_ptr<economy::stars::StarsController> stars_;
    std::shared_ptr<world::power::PowerConsumptionController> powerConsumption_;
    std::shared_ptr<instant_cash::InstantCashCharacterBubbleController> instantCashBubble_;
    std::shared_ptr<time_skip::TimeSkipBubbleController> timeSkipBubble_;
    std::shared_ptr<ad_campaign::AdCampaignHudButtonController> adCampaignHudButton_;
};

}  // namespace corvalla::presentation::hud
