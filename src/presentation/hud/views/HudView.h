#pragma once

#include <memory>

#include "economy/game_time/HeadlessGameTimeView.h"
#include "economy/game_time/views/GameTimeView.h"
#include "economy/stars/HeadlessStarsView.h"
#include "economy/stars/views/StarsView.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ad_campaign/views/AdCampaignHudButtonView.h"
#include "presentation/hud/IHudView.h"
#include "presentation/hud/views/IngameNotificationView.h"
#include "presentation/hud/views/PowerConsumptionHudView.h"
#include "presentation/hud/views/ResourcesHudView.h"
#include "presentation/hud/views/StaffFiredNotificationView.h"
#include "presentation/ui_kit/views/BubbleView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::hud::views {

// What the HUD's clock and stars are drawn with; without a layouter or a scene they are headless.
struct HudClockParts {
    std::shared_ptr<platform::render::text::TextLayouter> layouter;
    std::shared_ptr<platform::engine::Scene> scene;
    float lightTransitionDurationSeconds = 0.0f;
};

// The game scene's screen overlay, on a canvas of its own below the panels: the cash display at
// the top left with the boost button under it, settings, feedback and (debug builds) the debug
// savegame button at the top right, the staff-quit notice and the toasts at the top centre, the
// VIP guest's and the night skip's bubbles at the right edge, and the build button with its alert
// badge at the bottom right. The top row's middle holds the clock, the star rating under it and
// the power under the stars.
//
// The clock's view also draws the world's light, so it sits on an object of the game scene. Where
// the process has no text layout (tests of the whole game) the clock and the stars are headless
// views that keep what they were told.
class HudView final : public IHudView {
public:
    static constexpr int kSortOrder = 10;

    HudView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
            std::shared_ptr<platform::tween::TweenRunner> tweens,
            const HudClockParts& clock = HudClockParts());
    ~HudView() override;
    HudView(const HudView&) = delete;
    HudView& operator=(const HudView&) = delete;

    std::shared_ptr<ui_kit::IButton> SettingsButton() const override { return settingsButton_; }
    std::shared_ptr<ui_kit::IButton> FeedbackButton() const override { return feedbackButton_; }
    std::shared_ptr<ui_kit::IButton> CheatSavegamesButton() const override { return cheatSavegamesButton_; }
    std::shared_ptr<ui_kit::IButton> OpenManagementPanelButton() const override {
        return openManagementPanel_;
    }
    void SetDebugEnabled(bool enabled) override { cheatSavegamesButton_->SetActive(enabled); }
    void SetManagementPanelAlert(bool show) override { managementPanelAlertParent_->SetActive(show); }

    std::shared_ptr<IResourcesHudView> ResourcesHudView() const override { return resourcesHudView_; }
    std::shared_ptr<economy::staff::notification::IStaffFiredNotificationView> StaffFiredNotificationView()
        const override {
        return staffFiredNotificationView_;
    }
    std::shared_ptr<economy::ingame_notifications::IIngameNotificationView> IngameNotificationView()
        const override {
        return ingameNotificationView_;
    }
    std::shared_ptr<economy::game_time::IGameTimeClockView> GameTimeClockView() const override;
    std::shared_ptr<economy::game_time::IGameTimePhaseView> GameTimePhaseView() const override;
    std::shared_ptr<economy::stars::IStarsView> StarsView() const override;
    std::shared_ptr<world::power::IPowerConsumptionView> PowerConsumptionView() const override {
        return powerConsumptionView_;
    }
    std::shared_ptr<ui_kit::ISlidingBubbleView> TimeSkipBubbleView() const override {
        return timeSkipBubbleView_;
    }
    std::shared_ptr<ui_kit::ISlidingBubbleView> InstantCashBubbleView() const override {
        return instantCashBubbleView_;
    }
    std::shared_ptr<ad_campaign::IAdCampaignHudButtonView> AdCampaignHudButtonView() const override {
        return adCampaignHudButtonView_;
    }

    // What the HUD is made of, for tests and the other HUD widgets.
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& ManagementPanelButton() const {
        return openManagementPanel_;
    }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& DebugButton() const {
        return cheatSavegamesButton_;
    }
    const std::shared_ptr<platform::ui::Image>& ManagementPanelAlert() const {
        return managementPanelAlertParent_;
    }
    const std::shared_ptr<views::ResourcesHudView>& Resources() const { return resourcesHudView_; }
    const std::shared_ptr<views::StaffFiredNotificationView>& StaffFiredNotice() const {
        return staffFiredNotificationView_;
    }
    const std::shared_ptr<views::IngameNotificationView>& Toasts() const { return ingameNotificationView_; }
    const std::shared_ptr<views::PowerConsumptionHudView>& Power() const { return powerConsumptionView_; }
    const std::shared_ptr<ad_campaign::views::AdCampaignHudButtonView>& AdCampaignButton() const {
        return adCampaignHudButtonView_;
    }
    // The middle of the top row, where the clock, the stars and the power sit.
    const std::shared_ptr<platform::ui::UiElement>& TopCentre() const { return topCentre_; }
    // Drawn (null where headless).
    const std::shared_ptr<economy::game_time::views::GameTimeView>& GameTime() const { return gameTimeView_; }
    const std::shared_ptr<economy::stars::views::StarsView>& Stars() const { return starsView_; }
    // Headless (null where drawn).
    const std::shared_ptr<economy::game_time::HeadlessGameTimeView>& HeadlessGameTime() const {
        return headlessGameTime_;
    }
    const std::shared_ptr<economy::stars::HeadlessStarsView>& HeadlessStars() const { return headlessStars_; }

private:
    void BuildClockAndStars(const HudClockParts& clock);
    std::shared_ptr<ui_kit::views::BubbleView> MakeBubble(const char* name, float anchorY, const char* icon);

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::UiElement> topCentre_;

    std::shared_ptr<platform::ui::Image> managementPanelAlertParent_;
    std::shared_ptr<ui_kit::views::ReactiveButton> settingsButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> feedbackButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> cheatSavegamesButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> openManagementPanel_;
    std::shared_ptr<views::ResourcesHudView> resourcesHudView_;
    std::shared_ptr<views::StaffFiredNotificationView> staffFiredNotificationView_;
    std::shared_ptr<views::IngameNotificationView> ingameNotificationView_;
    std::shared_ptr<views::PowerConsumptionHudView> powerConsumptionView_;
    std::shared_ptr<ui_kit::views::BubbleView> timeSkipBubbleView_;
    std::shared_ptr<ui_kit::views::BubbleView> instantCashBubbleView_;
    std::shared_ptr<ad_campaign::views::AdCampaignHudButtonView> adCampaignHudButtonView_;
    std::shared_ptr<platform::engine::SceneObject> gameTimeObject_;
    std::shared_ptr<economy::game_time::views::GameTimeView> gameTimeView_;
    std::shared_ptr<economy::stars::views::StarsView> starsView_;
    std::shared_ptr<economy::game_time::HeadlessGameTimeView> headlessGameTime_;
    std::shared_ptr<economy::stars::HeadlessStarsView> headlessStars_;
};

}  // namespace corvalla::presentation::hud::views
