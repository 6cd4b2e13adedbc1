/*
 * Declares the tip jar's state and the two ways it changes: timed tips that raise the amount and a
 * collection that resets it to 0. Observers see both through the one reactive Amount, so a view
 * needs no other signal. Construction only stores the collaborators and registers the amount for
 * disposal; no tips arrive until Initialize has run.
 */
#pragma once

#include <memory>

#include "economy/cash_gain/ICashGainModifier.h"
#include "economy/collectible_cash/ICollectibleCashData.h"
#include "economy/collectible_cash/ICollectibleCashProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableInteractionResolver.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::economy::collectible_cash {

// The tip jar in the lobby. Every TapJarIntervalSeconds, while the restaurant is open and a table
// is in service, TapJarCashFactor per unlocked table drops in, up to MaxCashAmount. It starts
// empty with every game scene; nothing of it is saved.
class CollectibleCashModel final : public foundation::lifetime::AbstractDisposableFeature,
                                   public ICollectibleCashProvider,
                                   public ICollectibleCashModifier,
                                   public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ICollectibleCashProvider, ICollectibleCashModifier>;
    using Dependencies = platform::di::Deps<ICollectibleCashData, world::restaurant::IRestaurantProvider,
                                            world::dining_room::IDiningRoomProvider,
                                            world::dining_room::ITableInteractionResolver,
                                            cash_gain::ICashGainModifier, platform::rx::IScheduler>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    CollectibleCashModel(
        std::shared_ptr<ICollectibleCashData> collectibleCashData,
        std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
        std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
        std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
        std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier,
        std::shared_ptr<platform::rx::IScheduler> scheduler);
    ~CollectibleCashModel() override;

    // Starts the tip interval.
    void Initialize() override;

    // Returned by reference to a member, so it must not be used after the model is gone; the
    // read-only type keeps writing inside this class.
    const platform::rx::IReadOnlyReactiveProperty<double>& Amount() const override { return amount_; }
    // Pays out the whole jar at the given position; with nothing in it, the call returns without
    // paying.
    void Collect(const platform::core::Vector3& position) override;

private:
    // Adds one tick's tips and does not check the restaurant or the tables in service itself; the
    // interval's callback does that first.
    void AddTips();

    // The interval is read once, in Initialize, while the factor and the cap are read again for
    // every tip.
    std::shared_ptr<ICollectibleCashData> collectibleCashData_;
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider_;
    std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver_;
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    // Written only by AddTips and Collect.
    platform::rx::ReactiveProperty<double> amount_{0.0};
};

}  // namespace corvalla::economy::collectible_cash
