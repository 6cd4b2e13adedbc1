/*
 * Holds which area's components are listed and which one is selected, and publishes both as
 * reactive properties. Listing an area publishes its components, then follows its upgrade
 * percentage and its effects until another area is listed or the model is disposed. Upgrading acts
 * on the selected bundle.
 */
#include "presentation/components/AreaUpgradeTabModel.h"

#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"

namespace corvalla::presentation::components {

AreaUpgradeTabModel::AreaUpgradeTabModel(
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel)
    : panel_(std::move(panel)) {
    // Disposal ends the three properties and whatever subscriptions listedArea_ holds at that
    // time.
    disposer_->Add(selected_.AsDisposable());
    disposer_->Add(components_.AsDisposable());
    disposer_->Add(upgradePercentage_.AsDisposable());
    disposer_->Add(listedArea_);
}

AreaUpgradeTabModel::~AreaUpgradeTabModel() {
    disposer_->Dispose();
}

void AreaUpgradeTabModel::SetSelectedComponent(std::shared_ptr<Bundle> bundle) {
    selected_.SetValueAndForceNotify(std::move(bundle));
}

void AreaUpgradeTabModel::SetAvailableComponentsProvider(
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> collection) {
    platform::core::RequireNotNull(collection, "collection");
    auto group = std::make_shared<platform::rx::CompositeDisposable>();
    // Setting the new group disposes the previous area's, so its later changes no longer reach the
    // percentage or the panel.
    listedArea_->Set(group);

    BundleList list;
    for (const auto& entry : collection->UpgradeableComponents()) {
        list.push_back(entry.second);
    }
    // Listeners run inside this call: the tab controller answers a filled list by selecting its
    // first bundle, so the selection has changed before the percentage and effects below are
    // followed.
    components_.SetValueAndForceNotify(std::move(list));

    group->Add(collection->UpgradePercentage().Subscribe(
        [this](double percentage) { upgradePercentage_.SetValue(percentage); }));

    // One copy of the whole dictionary per change event, and one now.
    const auto* effects = &collection->AreaEffects();
    // The lambda also holds the collection, which keeps the dictionary behind the raw effects
    // pointer alive as long as a subscription does.
    auto forward = [this, effects, collection] {
        world::area_management::IAreaManagementPanelModifier::Effects copy;
        for (const auto& entry : *effects) {
            copy.push_back(entry);
        }
        panel_->SetAreaEffects(copy);
    };
    group->Add(effects->ObserveAdd().Subscribe([forward](const auto&) { forward(); }));
    group->Add(effects->ObserveRemove().Subscribe([forward](const auto&) { forward(); }));
    group->Add(effects->ObserveReplace().Subscribe([forward](const auto&) { forward(); }));
    group->Add(effects->ObserveReset().Subscribe([forward](const auto&) { forward(); }));
    forward();
}

void AreaUpgradeTabModel::UpgradeSelectedComponent() {
    // With nothing selected the request is ignored.
    if (const auto& selected = selected_.Value()) {
        selected->Modifier()->IncrementLevel();
    }
}

}  // namespace corvalla::presentation::components
