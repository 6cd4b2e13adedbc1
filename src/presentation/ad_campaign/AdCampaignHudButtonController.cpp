/*
 * Binds the ad campaign's observable state to a HUD button: boost factor and remaining time are
 * formatted by the localization service and written to the view, and a click opens the campaign
 * panel. Data flows one way, from provider to view, and nothing is cached here.
 */
#include "presentation/ad_campaign/AdCampaignHudButtonController.h"

#include "presentation/ad_campaign/IAdCampaignPanelView.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::ad_campaign {

using shell::services::localization::LocalizationService;

AdCampaignHudButtonController::AdCampaignHudButtonController(
    std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<IAdCampaignHudButtonView> adCampaignHudButtonView)
    : adCampaignProvider_(std::move(adCampaignProvider)),
      openPanelService_(std::move(openPanelService)),
      adCampaignHudButtonView_(std::move(adCampaignHudButtonView)) {}

// The callbacks capture this, so their subscriptions are collected in disposer_ and must be
// released before the controller goes away. Calling this twice would subscribe everything twice,
// and one click would then request the panel two times.
void AdCampaignHudButtonController::Initialize() {
    disposer_->Add(adCampaignProvider_->BoostFactor().Subscribe([this](double factor) {
        adCampaignHudButtonView_->SetFactorText(LocalizationService::CashBoostFactor(factor));
    }));
    // The active flag switches only the time text; the factor text and the click handler work
    // regardless of it.
    disposer_->Add(adCampaignProvider_->IsActive().Subscribe(
        [this](bool active) { adCampaignHudButtonView_->ShowTimeText(active); }));
    disposer_->Add(adCampaignProvider_->TimeRemainingSeconds().Subscribe([this](double seconds) {
        adCampaignHudButtonView_->SetTimeText(LocalizationService::DurationWithOptionals(seconds));
    }));
    disposer_->Add(adCampaignHudButtonView_->OpenButton()->OnButtonClicked().Subscribe(
        [this] { openPanelService_->OpenPanel<IAdCampaignPanelView>(); }));
}

}  // namespace corvalla::presentation::ad_campaign
