/*
 * Starts the HUD in one pass: it gets the view, creates the controllers for the view's widgets,
 * then subscribes to the HUD's buttons and to the build alert. After that, control runs through
 * the subscriptions: a click asks the open-panel service for a panel by its interface type, and a
 * CanBuild value goes to the view's alert badge. The disposer holds these subscriptions.
 */
#include "presentation/hud/HudController.h"

#include "platform/di/Context.h"
#include "presentation/cheats/ICheatSavegamesView.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/settings/ISettingsPanelView.h"

namespace corvalla::presentation::hud {

// Only stores its dependencies. The view does not exist yet at this point, so anything that needs
// view_ belongs in Initialize.
HudController::HudController(
    platform::di::Lazy<IHudView> viewFactory, std::shared_ptr<ResourcesController::Factory> resourceFactory,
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
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : viewFactory_(std::move(viewFactory)),
      resourceFactory_(std::move(resourceFactory)),
      staffFiredNotificationFactory_(std::move(staffFiredNotificationFactory)),
      ingameNotificationFactory_(std::move(ingameNotificationFactory)),
      gameTimeFactory_(std::move(gameTimeFactory)),
      starsFactory_(std::move(starsFactory)),
      powerConsumptionFactory_(std::move(powerConsumptionFactory)),
      instantCashBubbleFactory_(std::move(instantCashBubbleFactory)),
      timeSkipBubbleFactory_(std::move(timeSkipBubbleFactory)),
      tablesUnlockProvider_(std::move(tablesUnlockProvider)),
      adCampaignHudButtonFactory_(std::move(adCampaignHudButtonFactory)),
      debugService_(std::move(debugService)),
      openPanelService_(std::move(openPanelService)),
      disposer_(std::move(disposer)) {}

void HudController::Initialize() {
    // Has to come first: every controller below is created with a widget taken from this view, and
    // the subscriptions use it too.
    view_ = viewFactory_.Get();

    // This controller subscribes to the cash in its constructor, so creating it is enough and no
    // Initialize call follows.
    resources_ = resourceFactory_->Create(view_->ResourcesHudView());
    staffFiredNotification_ = staffFiredNotificationFactory_->Create(view_->StaffFiredNotificationView());
    // Starting is a separate step for this controller, and likewise for the toasts, the stars, the
    // power display and the ad campaign button.
    staffFiredNotification_->Initialize();
    ingameNotification_ = ingameNotificationFactory_->Create(view_->IngameNotificationView());
    ingameNotification_->Initialize();
    // One controller gets both views, the clock face and the world's light; the view may return
    // the same object for both.
    gameTime_ = gameTimeFactory_->Create(view_->GameTimeClockView(), view_->GameTimePhaseView());
    stars_ = starsFactory_->Create(view_->StarsView());
    stars_->Initialize();
    powerConsumption_ = powerConsumptionFactory_->Create(view_->PowerConsumptionView());
    powerConsumption_->Initialize();
    instantCashBubble_ = instantCashBubbleFactory_->Create(view_->InstantCashBubbleView());
    timeSkipBubble_ = timeSkipBubbleFactory_->Create(view_->TimeSkipBubbleView());
    adCampaignHudButton_ = adCampaignHudButtonFactory_->Create(view_->AdCampaignHudButtonView());
    adCampaignHudButton_->Initialize();

    // The callbacks capture a bare this, so the disposer must end the subscriptions before this
    // controller is destroyed.
    disposer_->Add(view_->SettingsButton()->OnButtonClicked().Subscribe(
        [this] { openPanelService_->OpenPanel<settings::ISettingsPanelView>(); }));
    // The feedback panel asks first; its Yes opens the support mail.
    disposer_->Add(view_->FeedbackButton()->OnButtonClicked().Subscribe(
        [this] { openPanelService_->OpenPanel<feedback::IFeedbackPanelView>(); }));
    disposer_->Add(view_->OpenManagementPanelButton()->OnButtonClicked().Subscribe(
        [this] { openPanelService_->OpenPanel<management::IManagementPanelView>(); }));
    // A subscription and not a single read, so the badge goes on and off with each value that
    // arrives while the game runs.
    disposer_->Add(tablesUnlockProvider_->CanBuild().Subscribe(
        [this](bool canBuild) { view_->SetManagementPanelAlert(canBuild); }));
    // Called with false as well, so the view is told the state in either kind of build.
    view_->SetDebugEnabled(debugService_->IsDebug());
    // The prepared savegames of debug builds (other builds have neither the button nor the panel).
    if (debugService_->IsDebug()) {
        disposer_->Add(view_->CheatSavegamesButton()->OnButtonClicked().Subscribe(
            [this] { openPanelService_->OpenPanel<cheats::ICheatSavegamesView>(); }));
    }
}

}  // namespace corvalla::presentation::hud
