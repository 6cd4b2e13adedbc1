/*
 * Puts the game into a known state for the opening tutorial. Start switches off the systems that
 * would interfere, then resets cash, upgrades, camera, guests and staff in that order, and
 * completes after a short delay. The reset helpers work on live game state through injected
 * modifiers, so running this step discards the player's cash, upgrades and hired staff.
 */
#include "presentation/tutorials/steps/InitStartGameTutorialStep.h"

#include <chrono>
#include <string>
#include <utility>

#include "economy/components/UpgradeableComponentDictionary.h"
#include "platform/core/Errors.h"
#include "presentation/tutorials/steps/StaffBundles.h"
#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::presentation::tutorials::steps {

namespace {

using actors::staff::spawning::IAreaStaffSpawnStrategy;
using economy::staff::StaffType;

// Returns the first strategy for the given role and skips null entries. It runs in the
// constructor's initializer list, so a list without a waiter or a chef strategy makes construction
// throw before Start can change anything.
std::shared_ptr<IAreaStaffSpawnStrategy> FirstOfType(
    const std::vector<std::shared_ptr<IAreaStaffSpawnStrategy>>& strategies, StaffType staffType) {
    for (const auto& strategy : strategies) {
        if (strategy != nullptr && strategy->StaffType() == staffType) {
            return strategy;
        }
    }
    throw platform::core::InvalidOperationError(std::string("The tutorial's set-up needs a ") +
                                                (staffType == StaffType::Waiter ? "waiter" : "chef") +
                                                " spawn strategy");
}

// Resets each component of one area; an area without components is left as it is.
void ResetComponents(const economy::components::IAreaUpgradeableComponentsCollectionProvider& area) {
    for (const auto& [componentId, bundle] : area.UpgradeableComponents()) {
        bundle->Modifier()->Reset();
    }
}

}  // namespace

// The strategy list is needed just for picking the waiter and chef entries, so it is taken by
// const reference and not stored.
InitStartGameTutorialStep::InitStartGameTutorialStep(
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
    const std::vector<std::shared_ptr<IAreaStaffSpawnStrategy>>& staffSpawnStrategies,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : TutorialStepBase(stepIndex),
      restaurantData_(std::move(restaurantData)),
      cashProvider_(std::move(cashProvider)),
      cashModifier_(std::move(cashModifier)),
      tutorialCustomerSpawner_(std::move(tutorialCustomerSpawner)),
      customerSpawnStrategy_(std::move(customerSpawnStrategy)),
      areaStaffCollectionProvider_(std::move(areaStaffCollectionProvider)),
      gameTimeModifier_(std::move(gameTimeModifier)),
      gameCameraModifier_(std::move(gameCameraModifier)),
      idleTimeModifier_(std::move(idleTimeModifier)),
      diningRoomProvider_(std::move(diningRoomProvider)),
      roomCollectionProvider_(std::move(roomCollectionProvider)),
      instantCashActorModifier_(std::move(instantCashActorModifier)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      waiterSpawnStrategy_(FirstOfType(staffSpawnStrategies, StaffType::Waiter)),
      chefSpawnStrategy_(FirstOfType(staffSpawnStrategies, StaffType::Chef)),
      scheduler_(std::move(scheduler)) {}

void InitStartGameTutorialStep::Start() {
    // Time, idle time and instant cash go off before anything is reset, so they are disabled
    // during the changes below. This step does not switch them back on.
    gameTimeModifier_->SetIsEnabled(false);
    idleTimeModifier_->SetIsEnabled(false);
    instantCashActorModifier_->SetIsEnabled(false);
    tutorialArrowModifier_->BlockInput();

    ResetCash();
    ResetUpgrades();

    // User input and focus restore are disabled ahead of the zoom, so the jump to Max happens with
    // both already off.
    gameCameraModifier_->SetIsUserInputEnabled(false);
    gameCameraModifier_->SetIsFocusRestoreEnabled(false);
    gameCameraModifier_->ZoomToInstantly(camera::CameraZoomLevel::Max);

    // Regular guests are stopped before the tutorial's own group is spawned.
    // FollowActorStartGameTutorialStep later asks the same spawner for that group.
    customerSpawnStrategy_->SetIsEnabled(false);
    tutorialCustomerSpawner_->Spawn();

    ResetStaff();

    // The work above is finished when this is scheduled; the delay holds back just the completion.
    // The callback captures this, so its handle goes to disposer_ and is not dropped.
    disposer_->Add(
        scheduler_->Schedule(std::chrono::duration<double>(kDelaySeconds), [this] { Complete(); }));
}

// Brings the balance to zero and then adds the start cash. With start cash 100, a balance of 50
// goes to 0 and then 100, while a balance of -30 is first raised by 30 to 0 and also ends at 100.
void InitStartGameTutorialStep::ResetCash() {
    // TryDeduct takes nothing off a negative balance, so a debt is settled first: the player
    // starts the tutorial with the start cash, not with it minus the debt.
    const double debt = -cashProvider_->Amount().Value();
    if (debt > 0.0) {
        cashModifier_->Add(debt);
    }
    // The amount is read again because settling a debt has changed it; after a debt there is 0
    // left to deduct.
    cashModifier_->TryDeduct(cashProvider_->Amount().Value());
    cashModifier_->Add(restaurantData_->StartCashAmount());
}

// Covers the unlocked tables, the power area and the restroom. Locked tables are passed over and
// keep their component state.
void InitStartGameTutorialStep::ResetUpgrades() {
    for (const auto& table : diningRoomProvider_->TableBundles()) {
        if (table->Provider()->IsUnlocked().Value()) {
            ResetComponents(*table->Components());
        }
    }
    ResetComponents(
        *roomCollectionProvider_->GetAreaUpgradeableComponentsCollectionProvider(world::AreaType::Power));
    // The collection hands out a room provider, so the cast asks whether that room can also be
    // locked and unlocked.
    auto restroom = std::dynamic_pointer_cast<world::rooms::IUnlockableFeatureModifier>(
        roomCollectionProvider_->GetRoomProvider(world::AreaType::Bathroom));
    // Also true when no room came back, since casting a null pointer gives null. The throw leaves
    // Start before the camera, guest and staff changes, with cash and components already reset.
    if (restroom == nullptr) {
        throw platform::core::InvalidOperationError(
            "The restroom cannot be locked again: its room has no unlock switch");
    }
    restroom->SetIsUnlocked(false);
}

// Both spawn strategies stay off until waiters and chefs have all been fired, so neither is
// enabled while the staff is only partly cleared.
void InitStartGameTutorialStep::ResetStaff() {
    waiterSpawnStrategy_->SetIsEnabled(false);
    chefSpawnStrategy_->SetIsEnabled(false);
    StaffBundleOf(*areaStaffCollectionProvider_, StaffType::Waiter)->Modifier()->FireAll();
    StaffBundleOf(*areaStaffCollectionProvider_, StaffType::Chef)->Modifier()->FireAll();
    // Enabled again so that staff hired during the tutorial can be spawned.
    waiterSpawnStrategy_->SetIsEnabled(true);
    chefSpawnStrategy_->SetIsEnabled(true);
}

}  // namespace corvalla::presentation::tutorials::steps
