/*
 * Declares the controller for one room item and tells the container how to build it. Each
 * controller is created through Factory with the three objects that belong to its room, while the
 * view, cash, power and icon config are resolved by the container. The disposer is injected after
 * construction, and Initialize relies on it.
 */
#pragma once

#include <memory>

#include "economy/cash/ICashProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/management/BuildItemsConfig.h"
#include "presentation/management/IBuildItemView.h"
#include "presentation/management/IManagerPanelCategoryView.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomProvider.h"
#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::presentation::management {

// One room of the build panel: buys it when the player can afford it and has the power for it,
// and shows it bought (or coming soon).
class BuildItemController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IManagerPanelCategoryView>>,
                                            platform::di::Arg<std::shared_ptr<world::rooms::IRoomProvider>>,
                                            platform::di::Arg<std::shared_ptr<world::rooms::IUnlockableFeatureModifier>>,
                                            IBuildItemView, economy::cash::ICashProvider,
                                            world::power::IPowerConsumptionProvider, BuildItemsConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<BuildItemController, std::shared_ptr<IManagerPanelCategoryView>,
                                          std::shared_ptr<world::rooms::IRoomProvider>,
                                          std::shared_ptr<world::rooms::IUnlockableFeatureModifier>>;

    // The parameters follow the order of Dependencies: first the three factory arguments, then the
    // four resolved types. A change to one list has to be made in the other, and in Factory if it
    // concerns the first three. roomProvider and unlockableFeatureModifier must belong to the same
    // room, because the price comes from the first and the purchase goes to the second.
    // categoryView is used only during construction and is not kept.
    BuildItemController(std::shared_ptr<IManagerPanelCategoryView> categoryView,
                        std::shared_ptr<world::rooms::IRoomProvider> roomProvider,
                        std::shared_ptr<world::rooms::IUnlockableFeatureModifier> unlockableFeatureModifier,
                        std::shared_ptr<IBuildItemView> buildItemView, std::shared_ptr<economy::cash::ICashProvider> cashProvider,
                        std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider,
                        std::shared_ptr<BuildItemsConfig> buildItemsConfig);

    // Call once, after the disposer has been injected.
    void Initialize();

private:
    // Tells whether the button may be pressed; it changes nothing.
    bool CanAffordUnlock() const;

    // Source of the area, price, required power and unlocked state.
    std::shared_ptr<world::rooms::IRoomProvider> roomProvider_;
    std::shared_ptr<world::rooms::IUnlockableFeatureModifier> unlockableFeatureModifier_;
    std::shared_ptr<IBuildItemView> buildItemView_;
    std::shared_ptr<economy::cash::ICashProvider> cashProvider_;
    std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider_;
    std::shared_ptr<BuildItemsConfig> buildItemsConfig_;
};

}  // namespace corvalla::presentation::management
