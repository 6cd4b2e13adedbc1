/*
 * Keeps the upgrades tab's state apart from its drawing. Callers write through the modifier
 * interface, and the tab controller follows the changes through the read-only properties of the
 * provider interface. The selection is stored independently of the list, so whoever lists an area
 * must also choose the new selection.
 */
#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabModifier.h"
#include "economy/components/IAreaUpgradeTabProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "world/area_management/IAreaManagementPanelModifier.h"

namespace corvalla::presentation::components {

// The upgrades tab's state for the game scene: the area listed last, its components and the
// selection, kept while the panel is closed. Listing an area also mirrors its upgrade progress
// and forwards a copy of its effect lines to the panel on every change.
class AreaUpgradeTabModel final : public foundation::lifetime::AbstractDisposableFeature,
                                  public economy::components::IAreaUpgradeTabProvider,
                                  public economy::components::IAreaUpgradeTabModifier {
public:
    using Bundle = economy::components::UpgradeableComponentBundle;
    using Interfaces = platform::di::Interfaces<economy::components::IAreaUpgradeTabProvider,
                                                economy::components::IAreaUpgradeTabModifier>;
    using Dependencies = platform::di::Deps<world::area_management::IAreaManagementPanelModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    explicit AreaUpgradeTabModel(std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel);
    // Disposes the subscriptions, whose callbacks capture this, before the members they use are
    // gone.
    ~AreaUpgradeTabModel() override;

    // Holds null until a first bundle is selected, so subscribers must expect it.
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<Bundle>>& CurrentSelectedComponent()
        const override {
        return selected_;
    }
    const platform::rx::IReadOnlyReactiveProperty<BundleList>& CurrentUpgradeableComponents() const override {
        return components_;
    }
    // Mirrors the percentage of the area listed last; 0 before one is listed.
    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const override {
        return upgradePercentage_;
    }

    // Notifies even when the same bundle is selected again, so listeners rebuild what they show
    // for it. Null is accepted and clears the selection.
    void SetSelectedComponent(std::shared_ptr<Bundle> bundle) override;
    // Throws on a null collection before the previous area is let go. The same collection may be
    // listed again: its subscriptions are renewed and the list is announced once more.
    void SetAvailableComponentsProvider(
        std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider> collection)
        override;
    // Raises the level through the bundle's modifier without checking cost or power here; the
    // tab's button calls it only while interactable.
    void UpgradeSelectedComponent() override;

private:
    std::shared_ptr<world::area_management::IAreaManagementPanelModifier> panel_;
    platform::rx::ReactiveProperty<std::shared_ptr<Bundle>> selected_{std::shared_ptr<Bundle>{}};
    platform::rx::ReactiveProperty<BundleList> components_{BundleList{}};
    platform::rx::ReactiveProperty<double> upgradePercentage_{0.0};
    // Holds one group of subscriptions, that of the area listed last; setting another disposes it.
    std::shared_ptr<platform::rx::SerialDisposable> listedArea_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::presentation::components
