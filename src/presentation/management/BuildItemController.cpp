/*
 * Connects one room to its item in the build panel. The constructor places the item in its
 * category, and Initialize then fills in its texts and icon and subscribes to clicks, cash, power
 * and the unlocked state. A click leads to Unlock, and the resulting state comes back through the
 * room provider's IsUnlocked stream, so the item is not marked as bought by the click itself. The
 * subscriptions capture this and are handed to disposer_, which ends them.
 */
#include "presentation/management/BuildItemController.h"

#include "economy/staff/AreaTypeExtensions.h"
#include "platform/core/Errors.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::management {

using shell::services::localization::LocalizationService;

BuildItemController::BuildItemController(std::shared_ptr<IManagerPanelCategoryView> categoryView,
                                         std::shared_ptr<world::rooms::IRoomProvider> roomProvider,
                                         std::shared_ptr<world::rooms::IUnlockableFeatureModifier> unlockableFeatureModifier,
                                         std::shared_ptr<IBuildItemView> buildItemView,
                                         std::shared_ptr<economy::cash::ICashProvider> cashProvider,
                                         std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider,
                                         std::shared_ptr<BuildItemsConfig> buildItemsConfig)
    : roomProvider_(platform::core::RequireNotNull(std::move(roomProvider), "roomProvider")),
      unlockableFeatureModifier_(platform::core::RequireNotNull(std::move(unlockableFeatureModifier), "unlockableFeatureModifier")),
      buildItemView_(std::move(buildItemView)),
      cashProvider_(std::move(cashProvider)),
      powerConsumptionProvider_(std::move(powerConsumptionProvider)),
      buildItemsConfig_(std::move(buildItemsConfig)) {
    // The item joins the category here, before Initialize has filled it. The area is read from
    // roomProvider_ because the parameter has already been moved from.
    platform::core::RequireNotNull(categoryView, "categoryView")->AddBuildItem(roomProvider_->AreaType(), buildItemView_);
}

// Needs disposer_, which is injected after construction, so it cannot be run from the constructor.
// One call per controller is expected, as a second would subscribe everything again.
void BuildItemController::Initialize() {
    const world::AreaType area = roomProvider_->AreaType();
    // The handler does not check the price or the power itself; the button's interactable state,
    // kept up to date below, is what holds back a click here.
    disposer_->Add(buildItemView_->PurchaseButton()->OnButtonClicked().Subscribe([this] { unlockableFeatureModifier_->Unlock(); }));
    buildItemView_->SetTitle(LocalizationService::AreaName(area));
    buildItemView_->SetCost(LocalizationService::CashAmountWithIcon(roomProvider_->Cost(), false));
    buildItemView_->SetButtonCaption(LocalizationService::Build());
    // The price and the power that is left decide: the cash, the maximum power and the power
    // already used change them.
    disposer_->Add(cashProvider_->Amount()
                       .AsUnit()
                       .Merge(powerConsumptionProvider_->MaxPowerConsumption().AsUnit(),
                              powerConsumptionProvider_->PowerConsumption().AsUnit())
                       .Subscribe([this] { buildItemView_->PurchaseButton()->SetInteractable(CanAffordUnlock()); }));
    buildItemView_->SetFlavour(LocalizationService::AreaFlavourText(area));
    buildItemView_->SetIcon(buildItemsConfig_->GetAreaIconSprite(area));
    buildItemView_->SetRequiredPower(LocalizationService::NeedsPowerAmount(roomProvider_->RequiredPower()));
    bool comingSoon = economy::staff::AreaTypeExtensions::IsComingSoon(area);
    // Set in both cases, so an ordinary room has the coming soon visuals turned off explicitly.
    buildItemView_->SetComingSoonVisualsVisible(comingSoon);
    // A coming soon room never follows IsUnlocked, so this controller never sets its bought state.
    if (comingSoon) {
        return;
    }
    disposer_->Add(roomProvider_->IsUnlocked().Subscribe([this](bool unlocked) { buildItemView_->SetMaxStateVisible(unlocked); }));
}

// Both conditions must hold: a room costing 500 stays locked with 600 cash if the power left does
// not cover its need. Cost and required power are read on each call.
bool BuildItemController::CanAffordUnlock() const {
    return cashProvider_->CanAfford(roomProvider_->Cost()) &&
           powerConsumptionProvider_->EnoughPowerLeft(roomProvider_->RequiredPower());
}

}  // namespace corvalla::presentation::management
