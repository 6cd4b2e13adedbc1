/*
 * Builds the fixed script of the start-game tutorial and hands it to the base class to run. The
 * constructor picks this tutorial's stored progress out of the collection, Inject supplies the
 * step factories, and Initialize then builds the script and passes it to Setup, so Inject has to
 * come before Initialize. BuildScript draws each step's index from a running counter, which makes
 * the order of its statements the order of play. The steps are owned both by script_ and by the
 * base class's list, and both are emptied when the context ends.
 */
#include "presentation/tutorials/StartGameTutorialModel.h"

#include <utility>

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials {

using world::AreaType;

namespace {

// The component the upgrade steps point at: a table's "Seat", the generator room's first
// "Small Generator".
constexpr int kSeatComponentId = 2;
// Equal to the seat's id in number only: step 18 uses that one on the table and step 40 this one
// in the generator room, so each can change without the other.
constexpr int kSmallGeneratorComponentId = 2;

}  // namespace

// The collection is dereferenced before the base constructor runs, so it must not be null; a null
// item from it is caught by the base class's RequireNotNull.
StartGameTutorialModel::StartGameTutorialModel(
    std::shared_ptr<foundation::logging::ILogger> logger,
    const std::shared_ptr<persistence::ITutorialCollectionPersistence>& persistence,
    std::shared_ptr<economy::staff::IAreaStaffData> areaStaffData)
    : AbstractTutorialModel(std::move(logger), persistence->Item(TutorialType::StartGameTutorial)),
      areaStaffData_(std::move(areaStaffData)) {
    // The script goes with the context; this tutorial may go with it, so nothing follows.
    disposer_->Add(platform::rx::Disposable::Create([this] {
        // Setup was given a copy of this vector, so a step goes only when the base class has let
        // go of it too. The local releases this share at the closing brace, after the last access
        // to script_.
        const auto script = std::move(script_);
        script_.clear();
    }));
}

// The base destructor disposes too, but by then script_ is already destroyed, and the callback
// added in the constructor would touch a dead member. That is why this class disposes first.
StartGameTutorialModel::~StartGameTutorialModel() {
    // Lets the script go while it still exists.
    disposer_->Dispose();
}

// The parameters stand in the order of the PostInject list in the header, so a new factory has to
// be added to both at the same place. BuildScript dereferences the factories without a check.
void StartGameTutorialModel::Inject(
    const Ptr<foundation::lifetime::IDisposer>& disposer, Ptr<steps::DialogTutorialStep::Factory> dialog,
    Ptr<steps::GiveCashTutorialStep::Factory> giveCash,
    Ptr<steps::AwaitEventTutorialStep::Factory> waitForEvent,
    Ptr<steps::FocusAreaTutorialStep::Factory> focusArea,
    Ptr<steps::OpenAreaManagerTutorialStep::Factory> openAreaManager,
    Ptr<steps::CloseAreaManagerTutorialStep::Factory> closeAreaManager,
    Ptr<steps::OpenManagerTutorialStep::Factory> openManager,
    Ptr<steps::CloseManagerTutorialStep::Factory> closeManager,
    Ptr<steps::UpgradeAreaTutorialStep::Factory> upgradeArea,
    Ptr<steps::FireTutorialEventStep::Factory> fireTutorialEvent,
    Ptr<steps::InitStartGameTutorialStep::Factory> init,
    Ptr<steps::FinishStartGameTutorialStep::Factory> finish,
    Ptr<steps::FollowActorStartGameTutorialStep::Factory> followActor,
    Ptr<steps::UnfollowActorStartGameTutorialStep::Factory> unfollowActor,
    Ptr<steps::OpenStaffTabStartGameTutorialStep::Factory> focusStaffTab,
    Ptr<steps::HireChefStartGameTutorialStep::Factory> hireChef,
    Ptr<steps::FocusTableStartGameTutorialStep::Factory> focusTable,
    Ptr<steps::FocusUpgradeItemTutorialStep::Factory> focusUpgradeItem,
    Ptr<steps::UpgradeTableStartGameTutorialStep::Factory> upgradeTable,
    Ptr<steps::HireWaiterStartGameTutorialStep::Factory> hireWaiter,
    Ptr<steps::UnlockBathroomStartGameTutorialStep::Factory> unlockBathroom,
    Ptr<steps::AwaitTableServedStartGameTutorialStep::Factory> awaitTableServed,
    Ptr<steps::ZoomOutStartGameTutorialStep::Factory> zoomOut) {
    // The qualified name is needed because this class's own Inject hides the one of the base
    // class.
    AbstractDisposableFeature::Inject(disposer);
    dialogStepFactory_ = std::move(dialog);
    giveCashStepFactory_ = std::move(giveCash);
    waitForEventStepFactory_ = std::move(waitForEvent);
    focusAreaStepFactory_ = std::move(focusArea);
    openAreaManagerStepFactory_ = std::move(openAreaManager);
    closeAreaManagerStepFactory_ = std::move(closeAreaManager);
    openManagerStepFactory_ = std::move(openManager);
    closeManagerStepFactory_ = std::move(closeManager);
    upgradeAreaStepFactory_ = std::move(upgradeArea);
    fireTutorialEventStepFactory_ = std::move(fireTutorialEvent);
    initStepFactory_ = std::move(init);
    finishStepFactory_ = std::move(finish);
    followActorStepFactory_ = std::move(followActor);
    unfollowActorStepFactory_ = std::move(unfollowActor);
    focusStaffTabStepFactory_ = std::move(focusStaffTab);
    hireChefStepFactory_ = std::move(hireChef);
    focusTableStepFactory_ = std::move(focusTable);
    focusUpgradeItemStepFactory_ = std::move(focusUpgradeItem);
    upgradeTableStepFactory_ = std::move(upgradeTable);
    hireWaiterStepFactory_ = std::move(hireWaiter);
    unlockBathroomStepFactory_ = std::move(unlockBathroom);
    awaitTableServedStepFactory_ = std::move(awaitTableServed);
    zoomOutStepFactory_ = std::move(zoomOut);
}

void StartGameTutorialModel::Initialize() {
    script_ = BuildScript();
    // The flag sends an unfinished tutorial back to state None and position 0 on each start, so a
    // player who left at step 30 begins again at step 0. For a completed tutorial Setup returns
    // before it looks at the flag.
    Setup(script_, true);
}

// Each push_back is a statement of its own, so the AutoIndex calls run in the written order and a
// step's index equals its place in the vector. Inserting or removing a step shifts the index of
// all later ones; the numbers at the line ends and kStepCount have to be changed with it.
std::vector<std::shared_ptr<ITutorialStep>> StartGameTutorialModel::BuildScript() {
    constexpr auto kTutorial = TutorialType::StartGameTutorial;
    // These helpers draw the index when they are called, not where they are defined, so their own
    // order does not matter. The script passes the text numbers 0 to 22, each once and in rising
    // order.
    const auto dialog = [this](std::vector<int> texts) {
        return dialogStepFactory_->Create(AutoIndex(), kTutorial, std::move(texts));
    };
    const auto closeAreaManager = [this] { return closeAreaManagerStepFactory_->Create(AutoIndex()); };
    const auto fire = [this](TutorialEvent event) {
        return fireTutorialEventStepFactory_->Create(AutoIndex(), event);
    };
    const auto focusArea = [this](AreaType area) { return focusAreaStepFactory_->Create(AutoIndex(), area); };
    const auto followActor = [this] { return followActorStepFactory_->Create(AutoIndex()); };
    const auto unfollowActor = [this] { return unfollowActorStepFactory_->Create(AutoIndex()); };

    std::vector<std::shared_ptr<ITutorialStep>> script;
    script.reserve(kStepCount);
    // The guests arrive and are seated.
    script.push_back(initStepFactory_->Create(AutoIndex()));  // 0
    script.push_back(focusArea(AreaType::Lobby));             // 1
    script.push_back(dialog({0, 1}));                         // 2
    script.push_back(followActor());                          // 3
    script.push_back(dialog({2}));                            // 4
    script.push_back(
        waitForEventStepFactory_->Create(AutoIndex(), TutorialEvent::CustomerThroughLobby));          // 5
    script.push_back(dialog({3}));                                                                    // 6
    script.push_back(waitForEventStepFactory_->Create(AutoIndex(), TutorialEvent::CustomerAtTable));  // 7
    // A chef for the kitchen, with the tutorial's cash.
    script.push_back(dialog({4}));  // 8
    // HiringCost is called while the script is being built, before step 0 starts, and not when
    // step 9 is reached.
    script.push_back(giveCashStepFactory_->Create(
        AutoIndex(), areaStaffData_->HiringCost(economy::staff::StaffType::Chef)));         // 9
    // Ends the follow of step 3, as step 28 ends that of step 23; a follow step added to the
    // script needs its own unfollow.
    script.push_back(unfollowActor());                                                      // 10
    script.push_back(openAreaManagerStepFactory_->Create(AutoIndex(), AreaType::Kitchen));  // 11
    script.push_back(focusStaffTabStepFactory_->Create(AutoIndex()));                       // 12
    script.push_back(hireChefStepFactory_->Create(AutoIndex()));                            // 13
    script.push_back(closeAreaManager());                                                   // 14
    // The event is a step of its own after the closing one, so it is not fired until that step has
    // reported done. Steps 21, 36 and 43 follow a closing step in the same way.
    script.push_back(fire(TutorialEvent::HireChef));                                        // 15
    // The seat of the guests' table.
    script.push_back(dialog({5, 6, 7, 8, 9}));                                              // 16
    script.push_back(focusTableStepFactory_->Create(AutoIndex()));                          // 17
    script.push_back(focusUpgradeItemStepFactory_->Create(AutoIndex(), kSeatComponentId));  // 18
    script.push_back(upgradeTableStepFactory_->Create(AutoIndex()));                        // 19
    script.push_back(closeAreaManager());                                                   // 20
    script.push_back(fire(TutorialEvent::UpgradeTable));                                    // 21
    // A waiter serves the meal.
    script.push_back(dialog({10}));                                       // 22
    script.push_back(followActor());                                      // 23
    script.push_back(hireWaiterStepFactory_->Create(AutoIndex()));        // 24
    script.push_back(dialog({11}));                                       // 25
    script.push_back(awaitTableServedStepFactory_->Create(AutoIndex()));  // 26
    script.push_back(dialog({12}));                                       // 27
    script.push_back(unfollowActor());                                    // 28
    // The restroom, built from the office.
    script.push_back(focusArea(AreaType::Bathroom));                                   // 29
    script.push_back(dialog({13}));                                                    // 30
    script.push_back(focusArea(AreaType::Office));                                     // 31
    script.push_back(dialog({14}));                                                    // 32
    // The office uses openManager and closeManager, a different pair from the area manager steps,
    // so step 35 must not be swapped for the closeAreaManager helper.
    script.push_back(openManagerStepFactory_->Create(AutoIndex(), AreaType::Office));  // 33
    script.push_back(unlockBathroomStepFactory_->Create(AutoIndex()));                 // 34
    script.push_back(closeManagerStepFactory_->Create(AutoIndex()));                   // 35
    script.push_back(fire(TutorialEvent::UnlockBathroom));                             // 36
    // More power from the generator room.
    script.push_back(focusArea(AreaType::Bathroom));                                                  // 37
    script.push_back(dialog({15, 16, 17}));                                                           // 38
    script.push_back(openAreaManagerStepFactory_->Create(AutoIndex(), AreaType::Power));              // 39
    // The item is focused before the step that upgrades it, the same order as steps 18 and 19 for
    // the table.
    script.push_back(focusUpgradeItemStepFactory_->Create(AutoIndex(), kSmallGeneratorComponentId));  // 40
    script.push_back(upgradeAreaStepFactory_->Create(AutoIndex(), AreaType::Power));                  // 41
    script.push_back(closeAreaManager());                                                             // 42
    script.push_back(fire(TutorialEvent::UpgradePower));                                              // 43
    // The whole restaurant, and the normal game.
    script.push_back(zoomOutStepFactory_->Create(AutoIndex()));  // 44
    script.push_back(dialog({18, 19, 20, 21, 22}));              // 45
    // Fired while the state is still Running: the tutorial becomes Completed only when step 47
    // reports done, so a listener that reads IsCompleted at this event still gets false.
    script.push_back(fire(TutorialEvent::TutorialComplete));     // 46
    script.push_back(finishStepFactory_->Create(AutoIndex()));   // 47
    return script;
}

}  // namespace corvalla::presentation::tutorials
