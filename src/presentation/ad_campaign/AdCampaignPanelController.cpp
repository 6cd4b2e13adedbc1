/*
 * Feeds the boost panel from the reactive state of the ad campaign provider. InitializeView makes
 * the subscriptions and hands each one to the disposer, and UpdateVisuals redraws the time, the
 * offer and the slider whenever the time left or the factor is published. The video button goes
 * through the provider's command, so whether a video may run is decided there and not here.
 */
#include "presentation/ad_campaign/AdCampaignPanelController.h"

#include "economy/ad_campaign/AdCampaignTexts.h"
#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::ad_campaign {

using economy::ad_campaign::AdCampaignTexts;
using shell::services::localization::LocalizationService;

AdCampaignPanelController::AdCampaignPanelController(
    platform::di::Lazy<IAdCampaignPanelView> view, std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService, std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService), std::move(disposer)),
      adCampaignProvider_(std::move(adCampaignProvider)) {}

void AdCampaignPanelController::InitializeView() {
    const auto& view = View();
    // The published number is ignored: UpdateVisuals reads the current values itself, so either
    // source can trigger the same redraw.
    Disposer().Add(adCampaignProvider_->TimeRemainingSeconds().Subscribe([this](double) { UpdateVisuals(); }));
    Disposer().Add(adCampaignProvider_->BoostFactor().Subscribe([this](double) { UpdateVisuals(); }));
    Disposer().Add(adCampaignProvider_->IsActive().Subscribe([view](bool active) { view->ShowTimerText(active); }));
    // The most a boost can hold, in whole hours and minutes ("Max 4h").
    view->SetMaxTimeText("Max " + AdCampaignTexts::BoostDuration(adCampaignProvider_->MaxBoostTimeSeconds()));

    // The video button follows the boost command: interactable while it can run, a click runs it.
    auto& command = adCampaignProvider_->ShowAdCommand();
    auto button = view->WatchButton();
    Disposer().Add(command.CanExecute().Subscribe([button](bool canRun) { button->SetInteractable(canRun); }));
    // The command is captured by reference, so it has to stay alive as long as this subscription
    // does.
    Disposer().Add(button->OnButtonClicked().Subscribe([&command] { command.Execute(); }));

    // Availability changes only the caption; whether the button reacts comes from CanExecute
    // above.
    Disposer().Add(adCampaignProvider_->IsAdAvailable().Subscribe([view](bool available) {
        view->SetWatchButtonText(available ? LocalizationService::WatchAd() : LocalizationService::Unavailable());
    }));
}

void AdCampaignPanelController::UpdateVisuals() {
    const auto& view = View();
    double remaining = adCampaignProvider_->TimeRemainingSeconds().Value();
    view->SetTimeText(LocalizationService::DurationWithOptionalsWithIcon(remaining));
    // Whole hours and minutes of the boost ("Earn 2x for 1h"), not the minutes of the hour.
    view->SetDescriptionText(
        AdCampaignTexts::BoostDescription(adCampaignProvider_->BoostFactor().Value(), adCampaignProvider_->BoostTimeSeconds()));
    double max = adCampaignProvider_->MaxBoostTimeSeconds();
    // One hour left of a four-hour maximum gives 3600 / 14400 = 0.25. A maximum of zero gives an
    // empty slider instead of a division by zero.
    view->SetSliderValue(max > 0.0 ? static_cast<float>(remaining / max) : 0.0f);
}

}  // namespace corvalla::presentation::ad_campaign
