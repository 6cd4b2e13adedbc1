#pragma once

#include <memory>

#include "economy/game_time/IGameTimeClockView.h"
#include "economy/game_time/IGameTimePhaseView.h"
#include "economy/ingame_notifications/IIngameNotificationView.h"
#include "economy/staff/notification/IStaffFiredNotificationView.h"
#include "economy/stars/IStarsView.h"
#include "presentation/ad_campaign/IAdCampaignHudButtonView.h"
#include "presentation/hud/IResourcesHudView.h"
#include "presentation/ui_kit/IButton.h"
#include "presentation/ui_kit/ISlidingBubbleView.h"
#include "world/power/IPowerConsumptionView.h"

namespace corvalla::presentation::hud {

// The game scene's screen overlay: its own buttons and the widget view it holds for each feature.
class IHudView {
public:
    virtual ~IHudView() = default;

    virtual std::shared_ptr<ui_kit::IButton> SettingsButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> FeedbackButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> CheatSavegamesButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> OpenManagementPanelButton() const = 0;
    // Shows the debug savegame button.
    virtual void SetDebugEnabled(bool enabled) = 0;
    // Shows the alert badge on the build button.
    virtual void SetManagementPanelAlert(bool show) = 0;

    virtual std::shared_ptr<IResourcesHudView> ResourcesHudView() const = 0;
    virtual std::shared_ptr<economy::staff::notification::IStaffFiredNotificationView>
    StaffFiredNotificationView() const = 0;
    virtual std::shared_ptr<economy::ingame_notifications::IIngameNotificationView> IngameNotificationView()
        const = 0;
    virtual std::shared_ptr<economy::game_time::IGameTimeClockView> GameTimeClockView() const = 0;
    // The world's light, which the clock's view drives as well.
    virtual std::shared_ptr<economy::game_time::IGameTimePhaseView> GameTimePhaseView() const = 0;
    virtual std::shared_ptr<economy::stars::IStarsView> StarsView() const = 0;
    virtual std::shared_ptr<world::power::IPowerConsumptionView> PowerConsumptionView() const = 0;
    virtual std::shared_ptr<ui_kit::ISlidingBubbleView> TimeSkipBubbleView() const = 0;
    virtual std::shared_ptr<ui_kit::ISlidingBubbleView> InstantCashBubbleView() const = 0;
    virtual std::shared_ptr<ad_campaign::IAdCampaignHudButtonView> AdCampaignHudButtonView() const = 0;
};

}  // namespace corvalla::presentation::hud
