/*
 * Declares the scripted first tutorial, a concrete model on top of the step runner in
 * AbstractTutorialModel. The three type lists name what the class needs: Interfaces what it is
 * offered as, Dependencies the constructor's arguments and PostInject those of Inject.
 * Construction comes first, then Inject, then Initialize, which turns the injected factories into
 * the list of steps and starts it. From there on the base class drives the steps, and this class
 * only keeps its own share of them for Script.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/staff/IAreaStaffData.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/di/Hooks.h"
#include "presentation/tutorials/AbstractTutorialModel.h"
#include "presentation/tutorials/persistence/ITutorialCollectionPersistence.h"
#include "presentation/tutorials/steps/ActionTutorialSteps.h"
#include "presentation/tutorials/steps/AwaitEventTutorialStep.h"
#include "presentation/tutorials/steps/AwaitTableServedStartGameTutorialStep.h"
#include "presentation/tutorials/steps/DialogTutorialStep.h"
#include "presentation/tutorials/steps/FireTutorialEventStep.h"
#include "presentation/tutorials/steps/GiveCashTutorialStep.h"

namespace corvalla::presentation::tutorials {

// The start-game tutorial: one scripted guest group arrives and is seated, the player hires a
// chef with cash the tutorial gives, upgrades a table's seat, watches a waiter the tutorial hires
// serve, builds the restroom from the office's build panel and upgrades the generator room; then
// the normal game begins. Its start hook builds the 48 steps and runs them from step 0 on every
// start of the game scene until the tutorial has once been completed.
class StartGameTutorialModel final : public AbstractTutorialModel, public platform::di::IInitializable {
public:
    // BuildScript reserves room with this number, and the last index is one less, 47. The base
    // class finds the last step from the size of the list and not from here, so this constant has
    // to be kept in step with the script by hand.
    static constexpr int kStepCount = 48;

    using Interfaces = platform::di::Interfaces<ITutorialProvider>;
    using Dependencies =
        platform::di::Deps<foundation::logging::ILogger, persistence::ITutorialCollectionPersistence,
                           economy::staff::IAreaStaffData>;
    using PostInject = platform::di::Deps<
        foundation::lifetime::IDisposer, steps::DialogTutorialStep::Factory,
        steps::GiveCashTutorialStep::Factory, steps::AwaitEventTutorialStep::Factory,
        steps::FocusAreaTutorialStep::Factory, steps::OpenAreaManagerTutorialStep::Factory,
        steps::CloseAreaManagerTutorialStep::Factory, steps::OpenManagerTutorialStep::Factory,
        steps::CloseManagerTutorialStep::Factory, steps::UpgradeAreaTutorialStep::Factory,
        steps::FireTutorialEventStep::Factory, steps::InitStartGameTutorialStep::Factory,
        steps::FinishStartGameTutorialStep::Factory, steps::FollowActorStartGameTutorialStep::Factory,
        steps::UnfollowActorStartGameTutorialStep::Factory, steps::OpenStaffTabStartGameTutorialStep::Factory,
        steps::HireChefStartGameTutorialStep::Factory, steps::FocusTableStartGameTutorialStep::Factory,
        steps::FocusUpgradeItemTutorialStep::Factory, steps::UpgradeTableStartGameTutorialStep::Factory,
        steps::HireWaiterStartGameTutorialStep::Factory, steps::UnlockBathroomStartGameTutorialStep::Factory,
        steps::AwaitTableServedStartGameTutorialStep::Factory, steps::ZoomOutStartGameTutorialStep::Factory>;
    // The arguments follow the order of Dependencies. The collection comes by reference because
    // just one item is taken from it and the collection itself is not kept.
    StartGameTutorialModel(std::shared_ptr<foundation::logging::ILogger> logger,
                           const std::shared_ptr<persistence::ITutorialCollectionPersistence>& persistence,
                           std::shared_ptr<economy::staff::IAreaStaffData> areaStaffData);
    // Disposes before the members go, since the clean-up callback from the constructor works on
    // script_.
    ~StartGameTutorialModel() override;

    // Declared ahead of Inject and the fields, which both spell their factory types with it.
    template <class P>
    using Ptr = std::shared_ptr<P>;
    // Joins the scene's bag and takes the step factories.
    void Inject(const Ptr<foundation::lifetime::IDisposer>& disposer,
                Ptr<steps::DialogTutorialStep::Factory> dialog,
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
                Ptr<steps::ZoomOutStartGameTutorialStep::Factory> zoomOut);

    // Builds the script (also for a completed tutorial, which then runs none of it) and starts it
    // from step 0.
    void Initialize() override;

    // The script's steps in index order, once Initialize has built them.
    const std::vector<std::shared_ptr<ITutorialStep>>& Script() const { return script_; }

private:
    // Returns the counter and then raises it: the first call gives 0 and the 48th gives 47. Call
    // it exactly once for each step. A number drawn and not used leaves a gap that Validate
    // accepts, and from there on a step's index is one more than its stored position.
    int AutoIndex() { return index_++; }
    // Needs the factories from Inject and is not const, because every step it creates moves index_
    // on.
    std::vector<std::shared_ptr<ITutorialStep>> BuildScript();

    // Read in BuildScript for the chef's hiring cost, which sets the cash given in step 9.
    std::shared_ptr<economy::staff::IAreaStaffData> areaStaffData_;
    // This and the other factories are null until Inject has run. One factory can serve many
    // steps: this one makes twelve of the 48.
    Ptr<steps::DialogTutorialStep::Factory> dialogStepFactory_;
    Ptr<steps::GiveCashTutorialStep::Factory> giveCashStepFactory_;
    Ptr<steps::AwaitEventTutorialStep::Factory> waitForEventStepFactory_;
    Ptr<steps::FocusAreaTutorialStep::Factory> focusAreaStepFactory_;
    // Opens the kitchen in step 11 and the generator room in step 39.
    Ptr<steps::OpenAreaManagerTutorialStep::Factory> openAreaManagerStepFactory_;
    // Closes after the chef, the table and the generator room, in steps 14, 20 and 42, so it is
    // used once more often than the opening factory above.
    Ptr<steps::CloseAreaManagerTutorialStep::Factory> closeAreaManagerStepFactory_;
    // Makes step 33 for the office; its counterpart is closeManagerStepFactory_ in step 35.
    Ptr<steps::OpenManagerTutorialStep::Factory> openManagerStepFactory_;
    Ptr<steps::CloseManagerTutorialStep::Factory> closeManagerStepFactory_;
    Ptr<steps::UpgradeAreaTutorialStep::Factory> upgradeAreaStepFactory_;
    // Makes the five steps that announce progress to the world: 15, 21, 36, 43 and 46.
    Ptr<steps::FireTutorialEventStep::Factory> fireTutorialEventStepFactory_;
    Ptr<steps::InitStartGameTutorialStep::Factory> initStepFactory_;
    // Makes step 47, whose report moves the tutorial to Completed.
    Ptr<steps::FinishStartGameTutorialStep::Factory> finishStepFactory_;
    Ptr<steps::FollowActorStartGameTutorialStep::Factory> followActorStepFactory_;
    Ptr<steps::UnfollowActorStartGameTutorialStep::Factory> unfollowActorStepFactory_;
    Ptr<steps::OpenStaffTabStartGameTutorialStep::Factory> focusStaffTabStepFactory_;
    Ptr<steps::HireChefStartGameTutorialStep::Factory> hireChefStepFactory_;
    Ptr<steps::FocusTableStartGameTutorialStep::Factory> focusTableStepFactory_;
    // Shared by the table's seat in step 18 and the generator in step 40, told apart by the
    // component id.
    Ptr<steps::FocusUpgradeItemTutorialStep::Factory> focusUpgradeItemStepFactory_;
    Ptr<steps::UpgradeTableStartGameTutorialStep::Factory> upgradeTableStepFactory_;
    Ptr<steps::HireWaiterStartGameTutorialStep::Factory> hireWaiterStepFactory_;
    Ptr<steps::UnlockBathroomStartGameTutorialStep::Factory> unlockBathroomStepFactory_;
    Ptr<steps::AwaitTableServedStartGameTutorialStep::Factory> awaitTableServedStepFactory_;
    Ptr<steps::ZoomOutStartGameTutorialStep::Factory> zoomOutStepFactory_;
    // The index of the next step, 48 once the script is built. It is not set back, so a second
    // BuildScript would number its steps from 48, and Validate would refuse a list that does not
    // start at 0.
    int index_ = 0;
    // Filled by Initialize before Setup is called, so Script already returns the whole list when
    // step 0 starts. It is emptied when the context ends, and Script then returns an empty list.
    std::vector<std::shared_ptr<ITutorialStep>> script_;
};

}  // namespace corvalla::presentation::tutorials
