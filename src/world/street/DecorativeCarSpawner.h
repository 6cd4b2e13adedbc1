/*
 * Holds the street's traffic: two lanes, each with its own ends, timer and pool of cars, fed by
 * one shared design resolver. Initialize has to run before any car can appear, since it fills in
 * the lane ends and timers. From then on Schedule and Spawn work on one lane at a time, and
 * disposing the object stops both.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/SerialDisposable.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/street/CarSpriteResolver.h"
#include "world/street/DecorativeCarController.h"
#include "world/street/DecorativeCarModel.h"
#include "world/street/IStreetLanes.h"

namespace corvalla::world::street {

// Sends cars along both lanes of the street, each lane on its own chain of random intervals
// (scaled time). A lane reuses a car that finished its drive and makes a new one only while all
// of its cars are still driving.
class DecorativeCarSpawner final : public foundation::lifetime::AbstractDisposableFeature,
                                   public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<DecorativeCarModel::Factory, DecorativeCarController::Factory,
                                            DecorativeCarsConfig, CarSpriteResolver, IStreetLanes,
                                            shell::services::random::IRandomNumberService,
                                            platform::rx::IScheduler, foundation::logging::ILogger>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // Only stores what it is given; no lane is read and nothing is scheduled until Initialize.
    DecorativeCarSpawner(std::shared_ptr<DecorativeCarModel::Factory> modelFactory,
                         std::shared_ptr<DecorativeCarController::Factory> controllerFactory,
                         std::shared_ptr<DecorativeCarsConfig> config,
                         std::shared_ptr<CarSpriteResolver> spriteResolver,
                         std::shared_ptr<IStreetLanes> lanes,
                         std::shared_ptr<shell::services::random::IRandomNumberService> random,
                         std::shared_ptr<platform::rx::IScheduler> scheduler,
                         std::shared_ptr<foundation::logging::ILogger> logger);
    ~DecorativeCarSpawner() override;

    // Reads the lane ends once, and cars keep the ends they were made with. When no design is
    // configured it logs an error and leaves both lanes idle.
    void Initialize() override;

    // The cars made for a lane so far: 0 the left lane, 1 the right one.
    std::size_t PoolSize(int lane) const { return lanes_.at(static_cast<std::size_t>(lane)).cars.size(); }

private:
    // The two are kept together because the controller moves the view: a model without its
    // controller would be marked active and never be freed.
    struct Car {
        std::shared_ptr<DecorativeCarModel> model;
        std::shared_ptr<DecorativeCarController> controller;
    };
    struct Lane {
        StreetLane street;
        // Holds the lane's pending wait. Null until Initialize, and it stays null when no design
        // is configured.
        std::shared_ptr<platform::rx::SerialDisposable> timer;
        // Never shrinks. With a car every 2 seconds and drives of 5 seconds, the spawns at 2, 4
        // and 6 each add a car; at 8 the first, done at 7, is used again, so the pool stays at 3.
        std::vector<Car> cars;
    };

    // Puts a new random wait into the lane's timer. The callback calls it again after each spawn,
    // so the chain runs until the timer is disposed.
    void Schedule(Lane& lane);
    // Starts a free car or adds one to the lane; does nothing when the resolver has no design to
    // give.
    void Spawn(Lane& lane);

    std::shared_ptr<DecorativeCarModel::Factory> modelFactory_;
    std::shared_ptr<DecorativeCarController::Factory> controllerFactory_;
    std::shared_ptr<DecorativeCarsConfig> config_;
    std::shared_ptr<CarSpriteResolver> spriteResolver_;
    std::shared_ptr<IStreetLanes> streetLanes_;
    std::shared_ptr<shell::services::random::IRandomNumberService> random_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    // The size must stay fixed after Initialize, because the timer callbacks hold references to
    // the elements.
    std::array<Lane, 2> lanes_;
};

}  // namespace corvalla::world::street
