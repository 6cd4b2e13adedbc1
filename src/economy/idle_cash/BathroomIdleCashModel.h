#pragma once

#include <memory>

#include "actors/data/IActorBehaviourData.h"
#include "economy/idle_cash/ICustomerThroughputProvider.h"
#include "economy/idle_cash/IIdleCashPerSecondProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/bathroom/IBathroomProvider.h"

namespace corvalla::economy::idle_cash {

// The restroom's share: groups served per second x the unboosted fee x the chance that a group
// visits the restroom, whether or not the restroom is bought; recomputed when the served rate or
// the restroom's income publishes.
class BathroomIdleCashModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public IIdleCashPerSecondProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashPerSecondProvider>;
    using Dependencies = platform::di::Deps<ICustomerThroughputProvider, world::bathroom::IBathroomProvider,
                                            actors::data::IActorBehaviourData>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    BathroomIdleCashModel(std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider,
                          std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider,
                          std::shared_ptr<actors::data::IActorBehaviourData> actorBehaviourData);
    ~BathroomIdleCashModel() override;

    const platform::rx::IReadOnlyReactiveProperty<double>& IdleCashPerSecond() const override {
        return idleCashPerSecond_;
    }

private:
    void Update();

    std::shared_ptr<ICustomerThroughputProvider> customerThroughputProvider_;
    std::shared_ptr<world::bathroom::IBathroomProvider> bathroomProvider_;
    std::shared_ptr<actors::data::IActorBehaviourData> actorBehaviourData_;
    platform::rx::ReactiveProperty<double> idleCashPerSecond_{0.0};
};

}  // namespace corvalla::economy::idle_cash
