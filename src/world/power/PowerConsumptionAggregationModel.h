#pragma once

#include <memory>
#include <vector>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "world/power/IPowerConsumptionModifier.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::world::power {

// Keeps the power used equal to the summed needs of the components of every unlocked room. Only
// rooms count: the tables' components are made by the dining room and draw no power.
class PowerConsumptionAggregationModel final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<
        platform::di::List<economy::components::IAreaUpgradeableComponentsCollectionProvider>,
        IPowerConsumptionModifier, rooms::IRoomCollectionProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // Subscribes to every component's need and every room's unlock state; the power used is right
    // before the constructor returns.
    PowerConsumptionAggregationModel(
        std::vector<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>
            collections,
        std::shared_ptr<IPowerConsumptionModifier> powerConsumptionModifier,
        std::shared_ptr<rooms::IRoomCollectionProvider> roomCollection);

private:
    void Recompute();

    std::vector<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>
        collections_;
    std::shared_ptr<IPowerConsumptionModifier> powerConsumptionModifier_;
    std::shared_ptr<rooms::IRoomCollectionProvider> roomCollection_;
};

}  // namespace corvalla::world::power
