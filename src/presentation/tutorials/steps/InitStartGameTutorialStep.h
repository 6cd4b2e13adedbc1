/*
 * Brings the game to a known starting state, so that the steps that follow do not depend on how
 * far the restaurant had got. A caller gives the step index through Factory and the container
 * supplies the collaborators, from whose staff strategies the constructor keeps one for waiters
 * and one for chefs. Start does the work, with the cash, upgrade and staff resets split off into
 * private methods. The step ends through TutorialStepBase, which holds its one pending wait and
 * reports completion a single time.
 */
#pragma once

#include <memory>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/special/spawning/ITutorialCustomerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/idle_cash/IIdleTimeModifier.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/IScheduler.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::presentation::tutorials::steps {

// The start-game tutorial's set-up: it switches off the clock, idle time, the VIP guest, guest
// spawning and the player's camera, blocks input outside the arrow, puts the restaurant back to
// its start (the design start cash, the unlocked tables' and the generator room's components at
// their start levels, the restroom locked, no waiter or chef), spawns the tutorial's guest group
// and is done 1.5 s later. A negative cash is lifted to 0 before the reset.
class InitStartGameTutorialStep final : public TutorialStepBase {
public:
    // Counted in seconds, so 1.5 is 1500 ms between the set-up and the step's completion. As a
    // public compile-time constant it can be read without an instance of the step.
    static constexpr double kDelaySeconds = 1.5;

    using Dependencies = platform::di::Deps<
        platform::di::Arg<int>, world::restaurant::IRestaurantData, economy::cash::ICashProvider,
        economy::cash::ICashModifier, actors::special::spawning::ITutorialCustomerSpawner,
        actors::customers::spawning::ICustomerSpawnStrategy, economy::staff::IAreaStaffCollectionProvider,
        economy::game_time::IGameTimeModifier, camera::IGameCameraModifier,
        economy::idle_cash::IIdleTimeModifier, world::dining_room::IDiningRoomProvider,
        world::rooms::IRoomCollectionProvider, economy::instant_cash::IInstantCashActorModifier,
        arrow::ITutorialArrowModifier, platform::di::List<actors::staff::spawning::IAreaStaffSpawnStrategy>,
        platform::rx::IScheduler>;
    using Factory = platform::di::Factory<InitStartGameTutorialStep, int>;

    // InvalidOperationError when no waiter or no chef spawn strategy is among the staff's.
    InitStartGameTutorialStep(
        int stepIndex, std::shared_ptr<world::restaurant::IRestaurantData> restaurantData,
        std::shared_ptr<economy::cash::ICashProvider> cashProvider,
        std::shared_ptr<economy::cash::ICashModifier> cashModifier,
        std::shared_ptr<actors::special::spawning::ITutorialCustomerSpawner> tutorialCustomerSpawner,
        std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawnStrategy,
        std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider,
        std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier,
        std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
        std::shared_ptr<economy::idle_cash::IIdleTimeModifier> idleTimeModifier,
        std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
        std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider,
        std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        const std::vector<std::shared_ptr<actors::staff::spawning::IAreaStaffSpawnStrategy>>&
            staffSpawnStrategies,
        std::shared_ptr<platform::rx::IScheduler> scheduler);

    // Relies on the constructor having found a waiter and a chef strategy. Because a gap there
    // throws at construction, that failure comes before the clock, the cash or the staff have been
    // touched.
    void Start() override;

private:
    // Works in two stages when the cash is below zero: a balance of -20 goes to 0 first and from
    // there to the design start cash. A balance of 0 or more needs no lifting.
    void ResetCash();
    // Concerns components of unlocked tables and of the generator room. Locked tables are outside
    // its scope, so do not count on this reset for their levels.
    void ResetUpgrades();
    // Leaves neither waiters nor chefs behind, the same two staff types whose spawn strategies are
    // kept below.
    void ResetStaff();

    // The collaborators are held as shared pointers, so they live at least as long as the step,
    // also through the delay before it completes. C++ initialises the fields in the order of
    // declaration, whatever order the constructor's initialiser list uses.
    std::shared_ptr<world::restaurant::IRestaurantData> restaurantData_;
    // Reading and changing the cash go through separate interfaces: this one tells the balance,
    // the next one alters it.
    std::shared_ptr<economy::cash::ICashProvider> cashProvider_;
    std::shared_ptr<economy::cash::ICashModifier> cashModifier_;
    // Separate from the regular guest spawning in the next field, because the step stops that
    // spawning and still needs the tutorial's own group to appear.
    std::shared_ptr<actors::special::spawning::ITutorialCustomerSpawner> tutorialCustomerSpawner_;
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawnStrategy_;
    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> areaStaffCollectionProvider_;
    std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier_;
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
    std::shared_ptr<economy::idle_cash::IIdleTimeModifier> idleTimeModifier_;
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider_;
    std::shared_ptr<world::rooms::IRoomCollectionProvider> roomCollectionProvider_;
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier_;
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    // Taken from the constructor's list of staff strategies instead of being injected by itself.
    // Construction fails without it, so a finished object has one.
    std::shared_ptr<actors::staff::spawning::IAreaStaffSpawnStrategy> waiterSpawnStrategy_;
    // Chosen from the same list and under the same guarantee as the waiter's strategy.
    std::shared_ptr<actors::staff::spawning::IAreaStaffSpawnStrategy> chefSpawnStrategy_;
    // Time source for the wait of kDelaySeconds.
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::presentation::tutorials::steps
