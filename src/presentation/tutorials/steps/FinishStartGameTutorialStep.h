/*
 * Declares the closing step of the start-game tutorial, which holds seven collaborators and
 * returns them to normal running in a single Start call. It has no state beyond those pointers and
 * opens no subscription, so it leaves nothing to wait for or to end.
 */
#pragma once

#include <memory>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/special/spawning/IInstantCashSpawner.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/idle_cash/IIdleTimeModifier.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Hands the restaurant back to the game at the end of the start-game tutorial: the clock, guest
// spawning, the VIP guest's spawner, the player's camera with its focus return, idle time and
// the VIP guest run again, the arrow is hidden and input is free; done at once.
class FinishStartGameTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, actors::customers::spawning::ICustomerSpawnStrategy,
                           actors::special::spawning::IInstantCashSpawner,
                           economy::game_time::IGameTimeModifier, camera::IGameCameraModifier,
                           arrow::ITutorialArrowModifier, economy::idle_cash::IIdleTimeModifier,
                           economy::instant_cash::IInstantCashActorModifier>;
    using Factory = platform::di::Factory<FinishStartGameTutorialStep, int>;

    // The parameters stand in the same order as the entries of Dependencies, with the step index
    // first; a new collaborator has to be added to both at the same place. Start uses all seven
    // pointers without a null test, so each must be given.
    FinishStartGameTutorialStep(
        int stepIndex,
        std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawnStrategy,
        std::shared_ptr<actors::special::spawning::IInstantCashSpawner> instantCashSpawner,
        std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier,
        std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
        std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
        std::shared_ptr<economy::idle_cash::IIdleTimeModifier> idleTimeModifier,
        std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier);

    // Makes every switch before it reports completion, and both happen before it returns.
    void Start() override;

private:
    std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawnStrategy_;
    // Goes with instantCashActorModifier_: one switches the VIP guest's spawner, the other the
    // guest, and Start enables both.
    std::shared_ptr<actors::special::spawning::IInstantCashSpawner> instantCashSpawner_;
    std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier_;
    // Gets two calls in Start, one for the player's input and one for the focus return.
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier_;
    // The one collaborator without an enable switch in Start: it is told to hide the arrows and
    // then to allow input.
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier_;
    std::shared_ptr<economy::idle_cash::IIdleTimeModifier> idleTimeModifier_;
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
