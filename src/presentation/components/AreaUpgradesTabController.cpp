/*
 * Connects the upgrades tab's view with the model that holds the list and the selection. A new
 * list fills the item views and selects its first bundle through the modifier; the selection comes
 * back through the provider and sets up the details and the upgrade button. Taps go to the
 * modifier, and the view is redrawn from the reactive properties that change in turn. Two groups
 * keep the subscriptions apart: one lasts as long as the list, the other as long as the selection.
 */
#include "presentation/components/AreaUpgradesTabController.h"

#include "platform/core/Errors.h"
#include "platform/text/Format.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::components {

using shell::services::localization::LocalizationService;

AreaUpgradesTabController::AreaUpgradesTabController(
    std::shared_ptr<IAreaUpgradesTabView> view,
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> provider,
    std::shared_ptr<economy::components::IAreaUpgradeTabModifier> modifier,
    std::shared_ptr<ComponentVisualsConfig> visuals,
    std::shared_ptr<feedback::IFeedbackBannerModifier> banner,
    std::shared_ptr<world::power::IPowerConsumptionProvider> power)
    : view_(platform::core::RequireNotNull(std::move(view), "view")),
      provider_(std::move(provider)),
      modifier_(std::move(modifier)),
      visuals_(std::move(visuals)),
      banner_(std::move(banner)),
      power_(std::move(power)) {
    // Both groups are replaced many times but added once; disposing them ends whatever they hold
    // at that time.
    disposer_->Add(areaGroup_);
    disposer_->Add(selectionGroup_);
    // Subscribing delivers the current value at once, so a tab made after an area was listed is
    // filled straight away. An empty list, such as the model's initial one, is passed over and
    // leaves the view as it is.
    disposer_->Add(provider_->CurrentUpgradeableComponents().Subscribe(
        [this](const economy::components::IAreaUpgradeTabProvider::BundleList& list) {
            if (!list.empty()) {
                SetUpList(list);
            }
        }));
    // Subscribed after the list, so that listed_ is filled before a selection that already exists
    // is set up and the items are coloured.
    disposer_->Add(
        provider_->CurrentSelectedComponent().Subscribe([this](const std::shared_ptr<Bundle>& selected) {
            if (selected) {
                SetUpSelection(selected);
            }
        }));
    // Tapped while interactable: buy; tapped while not: say why.
    auto button = view_->UpgradeComponentButton();
    disposer_->Add(button->OnButtonClicked().Subscribe([this] { modifier_->UpgradeSelectedComponent(); }));
    disposer_->Add(button->OnInactiveButtonClicked().Subscribe([this] {
        if (selected_) {
            banner_->ShowBanner(RefusalText(*selected_->Provider()));
        }
    }));
}

// The subscriptions capture this, so they must end before the members go.
AreaUpgradesTabController::~AreaUpgradesTabController() {
    disposer_->Dispose();
}

// The maximum wins over canUpgrade. Below it, level 3 gives the label for 3, with the upgrade
// sprite in front when canUpgrade is true.
std::string AreaUpgradesTabController::LevelText(int level, bool isMaxed, bool canUpgrade) {
    if (isMaxed) {
        return LocalizationService::MaxLevel();
    }
    return (canUpgrade ? std::string(ui_kit::InLineSprite::Upgrade) : std::string()) +
           LocalizationService::LevelWithLabel(level);
}

// Finds the reason by elimination: at the maximum level neither cash nor power matters, and if the
// cash suffices, power is what is left. When both are short, the text names cash.
std::string AreaUpgradesTabController::RefusalText(
    const economy::components::IUpgradeableComponentProvider& component) {
    if (component.IsMaxLevel().Value()) {
        return LocalizationService::AlreadyMaxLevel();
    }
    if (component.CanAfford().Value()) {
        return LocalizationService::NotEnoughPower();
    }
    return LocalizationService::NotEnoughCash();
}

// Reads a snapshot of the component's values; nothing here subscribes, so the caller must call
// again after a change.
IAreaUpgradesTabView::Details AreaUpgradesTabController::DetailsOf(
    const economy::components::IUpgradeableComponentProvider& component,
    const ComponentVisualsConfig& visuals) {
    IAreaUpgradesTabView::Details details;
    const auto area = component.AreaId();
    const bool isMax = component.IsMaxLevel().Value();
    details.iconSprite = visuals.GetComponentSprite(area, component.ComponentId());
    details.name = LocalizationService::ComponentName(area, component.ComponentId());
    details.level = LocalizationService::LevelWithLabel(component.Level().Value());
    // The label takes the present requirement and the increase, not the next total: with 5 now and
    // 8 at the next level it gets 5 and 3. The main stat below is passed the same way.
    const int power = component.CurrentPowerRequirement().Value();
    details.powerRequirement = LocalizationService::PowerWithLabelAndNextLevel(
        power, component.NextLevelPowerRequirement().Value() - power);
    if (!component.EnoughPowerToUpgrade()) {
        details.powerRequirement += ui_kit::InLineSprite::AttentionRound;
    }
    details.showPowerRequirement = component.RequiresPower();
    const double value = component.CurrentValue().Value();
    details.mainStat =
        LocalizationService::AreaMainStat(area, value, component.NextLevelValue().Value() - value);
    // At the maximum level there is no next purchase, so the text replaces the cost.
    details.upgradeButton = isMax ? LocalizationService::MaxLevel()
                                  : std::string(ui_kit::InLineSprite::Cash) +
                                        LocalizationService::CashAmount(component.UpgradeCost().Value());
    details.description = LocalizationService::AreaComponentDescription(area, details.name);
    return details;
}

// Expects a non-empty list of one area's components: the first bundle is selected, and its area is
// used to find the sprite of each item.
void AreaUpgradesTabController::SetUpList(
    const economy::components::IAreaUpgradeTabProvider::BundleList& list) {
    auto group = std::make_shared<platform::rx::CompositeDisposable>();
    // The old selection's subscriptions go before the old list's, so neither reacts while the
    // items are hidden and filled again.
    selectionGroup_->Clear();
    areaGroup_->Set(group);
    // Must be set before the selection below, which recolours the items by walking listed_.
    listed_ = list;
    view_->HideAllComponents();
    for (const auto& bundle : list) {
        const auto& component = *bundle->Provider();
        auto item = view_->GetComponentItemView(component.ComponentId());
        group->Add(item->SelectButton()->OnButtonClicked().Subscribe(
            [this, bundle] { modifier_->SetSelectedComponent(bundle); }));
        // CanUpgrade delivers its present value on subscribing, so this also draws the item's
        // first state. The unlock subscription skips that first value, as the selection below
        // colours the whole list.
        group->Add(component.CanUpgrade().Subscribe([this, bundle](bool) { UpdateState(*bundle); }));
        // Bought for the first time: the item's colours turn to the owned ones at once.
        group->Add(component.IsUnlocked().Skip(1).Subscribe([this, bundle](bool) { UpdateColors(*bundle); }));
        item->Show(true);
    }
    // Runs SetUpSelection before it returns if the selection is already subscribed; during
    // construction, that later subscription picks the bundle up instead.
    modifier_->SetSelectedComponent(list.front());
    const auto area = list.front()->Provider()->AreaId();
    for (const auto& bundle : list) {
        const auto& component = *bundle->Provider();
        auto item = view_->GetComponentItemView(component.ComponentId());
        item->SetIcon(visuals_->GetComponentSprite(area, component.ComponentId()));
        item->SetLevelText(LevelText(component.Level().Value(), component.IsMaxLevel().Value(),
                                     component.CanUpgrade().Value()));
    }
}

// Redraws the parts of an item that depend on its level and on whether it can be upgraded; colours
// that depend on selection are left to UpdateColors.
void AreaUpgradesTabController::UpdateState(const Bundle& bundle) {
    const auto& component = *bundle.Provider();
    auto item = view_->GetComponentItemView(component.ComponentId());
    const bool canUpgrade = component.CanUpgrade().Value();
    const bool isMax = component.IsMaxLevel().Value();
    // Marked as unlockable only at level 0 or below; an owned component that can be upgraded shows
    // it through the level text and its background instead.
    item->SetCanUnlock(component.Level().Value() <= 0 && canUpgrade);
    item->SetLevelBackgroundColor(visuals_->GetLevelBackgroundColor(canUpgrade));
    item->SetLevelText(LevelText(component.Level().Value(), isMax, canUpgrade));
}

void AreaUpgradesTabController::UpdateColors(const Bundle& bundle) {
    const auto& component = *bundle.Provider();
    // Compares the address of the bundle, not the component's id, so the selected bundle must be
    // the very object in the list.
    const bool isSelected = selected_ != nullptr && selected_.get() == &bundle;
    const bool isUnlocked = component.IsUnlocked().Value();
    view_->GetComponentItemView(component.ComponentId())
        ->UpdateColors(visuals_->GetBackgroundColor(isSelected, isUnlocked),
                       visuals_->GetIconColor(isSelected, isUnlocked));
}

void AreaUpgradesTabController::SetUpSelection(const std::shared_ptr<Bundle>& selected) {
    auto group = std::make_shared<platform::rx::CompositeDisposable>();
    // Ends the previous selection's subscriptions; otherwise the old component would go on
    // changing the details and the shared upgrade button.
    selectionGroup_->Set(group);
    selected_ = selected;
    // The whole list is recoloured after selected_ changes, so the item selected before loses its
    // highlight too.
    for (const auto& bundle : listed_) {
        UpdateColors(*bundle);
    }
    const auto& component = *selected->Provider();
    auto refreshDetails = [this, selected] {
        view_->ShowCurrentSelectedComponent(DetailsOf(*selected->Provider(), *visuals_));
    };
    auto refreshLevel = [this, selected] { UpdateState(*selected); };
    // The power totals are merged in because EnoughPowerToUpgrade is a plain call that announces
    // nothing itself. Each merged property delivers its value on subscribing, so the details are
    // drawn at once.
    group->Add(component.Level()
                   .AsUnit()
                   .Merge(component.IsMaxLevel().AsUnit(), component.CurrentPowerRequirement().AsUnit(),
                          component.NextLevelPowerRequirement().AsUnit(), power_->PowerConsumption().AsUnit(),
                          power_->MaxPowerConsumption().AsUnit(), component.UpgradeCost().AsUnit())
                   .Subscribe([refreshDetails](platform::rx::Unit) { refreshDetails(); }));
    group->Add(component.CanAfford().Subscribe([refreshLevel](bool) { refreshLevel(); }));
    // Level and IsMaxLevel each deliver their present value on subscribing, and Skip(2) drops
    // those two; the CanAfford subscription above has already refreshed the item.
    group->Add(component.Level()
                   .AsUnit()
                   .Merge(component.IsMaxLevel().AsUnit())
                   .Skip(2)
                   .Subscribe([refreshLevel](platform::rx::Unit) { refreshLevel(); }));
    // One button serves each selection in turn, and the present CanUpgrade value sets it at once.
    // While it is not interactable, a tap goes to the banner with the refusal text.
    auto button = view_->UpgradeComponentButton();
    group->Add(
        component.CanUpgrade().Subscribe([button](bool canUpgrade) { button->SetInteractable(canUpgrade); }));
}

}  // namespace corvalla::presentation::components
