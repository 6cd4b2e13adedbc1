/*
 * Declares the controller that joins one upgrades tab view to the tab model, taking the view as
 * its single factory argument and the other five collaborators as injected dependencies. Its
 * static functions derive display texts from the values passed to them, so they can be called
 * without a controller. The private methods act on shared state: the listed bundles, the selected
 * bundle and two serial disposables that exist before the constructor body runs.
 */
#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeTabModifier.h"
#include "economy/components/IAreaUpgradeTabProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/components/ComponentVisualsConfig.h"
#include "presentation/components/IAreaUpgradesTabView.h"
#include "presentation/feedback/IFeedbackBannerModifier.h"
#include "world/power/IPowerConsumptionProvider.h"

namespace corvalla::presentation::components {

// Fills the upgrades tab from the tab model: one item per listed component, the selected
// component's details and the upgrade button, which answers a refused tap with a banner.
class AreaUpgradesTabController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Bundle = economy::components::UpgradeableComponentBundle;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IAreaUpgradesTabView>>,
                           economy::components::IAreaUpgradeTabProvider,
                           economy::components::IAreaUpgradeTabModifier, ComponentVisualsConfig,
                           feedback::IFeedbackBannerModifier, world::power::IPowerConsumptionProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<AreaUpgradesTabController, std::shared_ptr<IAreaUpgradesTabView>>;

    // The parameters follow the order of Dependencies, with the view first as its Arg; a new
    // collaborator has to be added at the same place in both lists.
    AreaUpgradesTabController(std::shared_ptr<IAreaUpgradesTabView> view,
                              std::shared_ptr<economy::components::IAreaUpgradeTabProvider> provider,
                              std::shared_ptr<economy::components::IAreaUpgradeTabModifier> modifier,
                              std::shared_ptr<ComponentVisualsConfig> visuals,
                              std::shared_ptr<feedback::IFeedbackBannerModifier> banner,
                              std::shared_ptr<world::power::IPowerConsumptionProvider> power);
    ~AreaUpgradesTabController() override;

    // The texts of a component's details, as the tab shows them.
    static IAreaUpgradesTabView::Details DetailsOf(
        const economy::components::IUpgradeableComponentProvider& component,
        const ComponentVisualsConfig& visuals);
    // Needs just the level and the two flags, so a text can be worked out without a component at
    // hand.
    static std::string LevelText(int level, bool isMaxed, bool canUpgrade);
    // The banner for a tap on the inactive upgrade button.
    static std::string RefusalText(const economy::components::IUpgradeableComponentProvider& component);

private:
    void SetUpList(const economy::components::IAreaUpgradeTabProvider::BundleList& list);
    // Takes a pointer, which can be null, whereas UpdateState and UpdateColors take references and
    // so need a bundle that exists.
    void SetUpSelection(const std::shared_ptr<Bundle>& selected);
    void UpdateState(const Bundle& bundle);
    void UpdateColors(const Bundle& bundle);

    std::shared_ptr<IAreaUpgradesTabView> view_;
    std::shared_ptr<economy::components::IAreaUpgradeTabProvider> provider_;
    std::shared_ptr<economy::components::IAreaUpgradeTabModifier> modifier_;
    std::shared_ptr<ComponentVisualsConfig> visuals_;
    std::shared_ptr<feedback::IFeedbackBannerModifier> banner_;
    std::shared_ptr<world::power::IPowerConsumptionProvider> power_;
    economy::components::IAreaUpgradeTabProvider::BundleList listed_;
    // Shared ownership keeps this bundle alive while it is held here, even if the model lets go of
    // it.
    std::shared_ptr<Bundle> selected_;
    // A serial disposable holds one inner disposable at a time: setting the next one disposes the
    // one before, so old subscriptions do not pile up.
    std::shared_ptr<platform::rx::SerialDisposable> areaGroup_ =
        std::make_shared<platform::rx::SerialDisposable>();
    // Separate from areaGroup_, so that either can be replaced without ending what the other
    // holds.
    std::shared_ptr<platform::rx::SerialDisposable> selectionGroup_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::presentation::components
