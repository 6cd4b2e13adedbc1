/*
 * Keeps one chain of timers running per lane. Initialize reads the lanes and starts the chains;
 * each timer's callback spawns a car and schedules the next wait. Spawn takes a design from the
 * resolver shared by both lanes, finds or makes a car and starts it through its model, whose event
 * sets the controller moving.
 */
#include "world/street/DecorativeCarSpawner.h"

#include <chrono>

#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::world::street {

DecorativeCarSpawner::DecorativeCarSpawner(
    std::shared_ptr<DecorativeCarModel::Factory> modelFactory,
    std::shared_ptr<DecorativeCarController::Factory> controllerFactory,
    std::shared_ptr<DecorativeCarsConfig> config, std::shared_ptr<CarSpriteResolver> spriteResolver,
    std::shared_ptr<IStreetLanes> lanes,
    std::shared_ptr<shell::services::random::IRandomNumberService> random,
    std::shared_ptr<platform::rx::IScheduler> scheduler, std::shared_ptr<foundation::logging::ILogger> logger)
    : modelFactory_(std::move(modelFactory)),
      controllerFactory_(std::move(controllerFactory)),
      config_(std::move(config)),
      spriteResolver_(std::move(spriteResolver)),
      streetLanes_(std::move(lanes)),
      random_(std::move(random)),
      scheduler_(std::move(scheduler)),
      logger_(std::move(logger)) {}

DecorativeCarSpawner::~DecorativeCarSpawner() {
    // Pending timer callbacks capture this, so they are cancelled before the members are
    // destroyed.
    disposer_->Dispose();
}

void DecorativeCarSpawner::Initialize() {
    if (config_->CarSprites.empty()) {
        foundation::logging::LoggerExtensions::Error(
            *logger_, "No car sprite is configured (DecorativeCarsConfig.CarSprites): no car drives by");
        return;
    }
    lanes_[0].street = streetLanes_->LeftStreet();
    lanes_[1].street = streetLanes_->RightStreet();
    for (auto& lane : lanes_) {
        // One replaceable slot per lane: added to the disposer once, it covers each later timer
        // put into it.
        lane.timer = std::make_shared<platform::rx::SerialDisposable>();
        disposer_->Add(lane.timer);
        Schedule(lane);
    }
}

void DecorativeCarSpawner::Schedule(Lane& lane) {
    const float seconds = random_->Range(config_->MinSpawnIntervalSeconds, config_->MaxSpawnIntervalSeconds);
    // Capturing lane by reference works because lanes_ is a fixed array inside this object, so its
    // elements do not move.
    lane.timer->Set(scheduler_->Schedule(std::chrono::duration<double>(seconds), [this, &lane] {
        Spawn(lane);
        Schedule(lane);
    }));
}

void DecorativeCarSpawner::Spawn(Lane& lane) {
    const auto design = spriteResolver_->GetRandom();
    if (!design) {
        return;
    }
    DecorativeCarModel* free = nullptr;
    for (const auto& car : lane.cars) {
        if (!car.model->IsActive()) {
            free = car.model.get();
            break;
        }
    }
    if (!free) {
        auto model = modelFactory_->Create(lane.street.StartAt, lane.street.EndAt);
        // The model serves as both provider and modifier. The controller has to be made before the
        // Spawn below; otherwise it would miss the event, and the car would stay active without
        // ever driving.
        auto controller = controllerFactory_->Create(model, model);
        // Points at the model, not at the list entry, so it stays valid through the move and when
        // cars grows.
        free = model.get();
        lane.cars.push_back({std::move(model), std::move(controller)});
    }
    // For example, "car/van" on a lane from x 10 to x -10 becomes "car/van_left".
    free->Spawn(DecorativeCarsConfig::SpriteFacing(*design, lane.street.DrivesLeft()));
}

}  // namespace corvalla::world::street
