/*
 * Declares the timed source of guest group sizes and its two ways of weighting them. The base
 * holds the timer, the gate, the draw and the subject that listeners subscribe to; a subclass
 * fills spawnWeights_ and writes its own debug text. The weights are ready after construction, but
 * ticks begin only with Initialize.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "actors/customers/data/ICustomerSpawnerData.h"
#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Subject.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::actors::customers::spawning {

// What both strategies share: every SpawnIntervalSeconds from the scene's start, a tick spawns
// while the strategy is enabled, the restaurant open and able to receive guests (dropped ticks
// are not made up); the group size comes from a draw over the table types' weights.
class CustomerSpawningStrategy : public foundation::lifetime::AbstractDisposableFeature,
                                 public ICustomerSpawnStrategy,
                                 public IDebugCustomerSpawnStrategy,
                                 public platform::di::IInitializable {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    // Listeners receive a number of persons, not a table type; ticks and direct Spawn calls both
    // publish here.
    platform::rx::Observable<int> OnSpawnEntityCount() const override { return onSpawnEntityCount_.AsObservable(); }
    // The stored weight, not a probability; 0 for a type without an entry.
    double GetWeight(world::dining_room::TableType tableType) const override;
    // Publishes at once, even while the strategy is disabled or the restaurant is closed.
    void Spawn(world::dining_room::TableType tableType) override;
    // Gates the ticks only: the timer keeps running while disabled, and Spawn still publishes.
    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    // Each call adds another timer subscription, so a second call would double the spawn rate.
    void Initialize() override;

protected:
    // Only stores the dependencies; spawnWeights_ stays empty until the subclass constructor fills
    // it.
    CustomerSpawningStrategy(std::shared_ptr<data::ICustomerSpawnerData> data,
                             std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
                             std::shared_ptr<shell::services::random::IRandomNumberService> random,
                             std::shared_ptr<platform::rx::IScheduler> scheduler);

    bool CanSpawn() const;
    // Draws a table type but returns its group size, looked up in data_ at the time of the call.
    int GetRandomEntityCount();
    // The part of the debug text that both subclasses append to their own header lines.
    std::string GroupReport() const;

    std::shared_ptr<data::ICustomerSpawnerData> data_;
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    // Only the ratio between the weights matters to the draw: 0.75 and 0.25 act like 3 and 1.
    std::map<world::dining_room::TableType, double> spawnWeights_;
    // Starts as true, so ticks can spawn without a prior SetIsEnabled call.
    bool isEnabled_ = true;

private:
    // Private, so a subclass cannot publish a size of its own except through Spawn.
    platform::rx::Subject<int> onSpawnEntityCount_;
};

// Fixed weights per table type.
class StaticCustomerSpawningStrategy final : public CustomerSpawningStrategy {
public:
    using Interfaces = platform::di::Interfaces<ICustomerSpawnStrategy, IDebugCustomerSpawnStrategy,
                                                foundation::extensions::ITogglableFeature>;
    using Dependencies =
        platform::di::Deps<data::IStaticCustomerSpawnerData, world::restaurant::IRestaurantProvider,
                           shell::services::random::IRandomNumberService, platform::rx::IScheduler>;
    // Reads the weights once, and they stay the same for the object's lifetime. A table type
    // without a weight row makes construction fail with KeyNotFoundError.
    StaticCustomerSpawningStrategy(std::shared_ptr<data::IStaticCustomerSpawnerData> data,
                                   std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
                                   std::shared_ptr<shell::services::random::IRandomNumberService> random,
                                   std::shared_ptr<platform::rx::IScheduler> scheduler);

    std::string LogDebugInfo() const override;
};

// Weights that follow the share of unlocked tables of each type, never below MinWeight; with no
// unlocked table at all, every type weighs MinWeight.
class DynamicCustomerSpawningStrategy final : public CustomerSpawningStrategy {
public:
    using Interfaces = platform::di::Interfaces<ICustomerSpawnStrategy, IDebugCustomerSpawnStrategy,
                                                foundation::extensions::ITogglableFeature>;
    using Dependencies =
        platform::di::Deps<data::IDynamicCustomerSpawnerData, world::restaurant::IRestaurantProvider,
                           shell::services::random::IRandomNumberService, platform::rx::IScheduler,
                           world::dining_room::IDiningRoomProvider>;
    DynamicCustomerSpawningStrategy(std::shared_ptr<data::IDynamicCustomerSpawnerData> data,
                                    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurant,
                                    std::shared_ptr<shell::services::random::IRandomNumberService> random,
                                    std::shared_ptr<platform::rx::IScheduler> scheduler,
                                    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoom);

    // Starts the base timer, then adds one subscription per table bundle to keep the weights
    // current.
    void Initialize() override;
    std::string LogDebugInfo() const override;

private:
    // Rebuilds the whole map instead of adjusting one entry, since one more unlocked table shifts
    // the share of every type.
    void UpdateSpawnWeights();

    // The same object as data_, kept under the interface that offers MinWeight.
    std::shared_ptr<data::IDynamicCustomerSpawnerData> dynamicData_;
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoom_;
};

}  // namespace corvalla::actors::customers::spawning
